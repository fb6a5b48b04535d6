// The smallest and largest size a control may take (0: no limit), as a control's Constraints.
#pragma once

#include <functional>

#include "platform/vcl/Classes.h"

class TSizeConstraints : public TPersistent {
  VX_CLASS(TSizeConstraints, TPersistent)
public:
  int MinWidth() const { return FMinWidth; }
  void SetMinWidth(int value) { Set(FMinWidth, value); }
  int MaxWidth() const { return FMaxWidth; }
  void SetMaxWidth(int value) { Set(FMaxWidth, value); }
  int MinHeight() const { return FMinHeight; }
  void SetMinHeight(int value) { Set(FMinHeight, value); }
  int MaxHeight() const { return FMaxHeight; }
  void SetMaxHeight(int value) { Set(FMaxHeight, value); }

  // The size brought within the limits; a maximum below the minimum gives way to the minimum.
  void Constrain(int& width, int& height) const;
  // The same for a window on a screen whose work area is areaWidth x areaHeight: a minimum larger than
  // the area gives way to the area, so that the window can still be brought onto the screen.
  void ConstrainOnScreen(int& width, int& height, int areaWidth, int areaHeight) const;
  // The smallest width and height on such a screen (0: no limit).
  int MinWidthOnScreen(int areaWidth) const { return LimitToArea(FMinWidth, areaWidth); }
  int MinHeightOnScreen(int areaHeight) const { return LimitToArea(FMinHeight, areaHeight); }
  void Assign(const TPersistent* source) override;
  TPersistent* GetOwner() const override { return FOwner; }
  void SetOwner(TPersistent* owner) { FOwner = owner; }
  // Runs when a limit changes, so that the control takes it at once.
  std::function<void()> OnChange;
  static void DeclareProperties(TPropertyList& properties);

private:
  static int LimitToArea(int minimum, int area) { return minimum > 0 && area > 0 && minimum > area ? area : minimum; }
  void Set(int& field, int value);
  int FMinWidth = 0, FMaxWidth = 0, FMinHeight = 0, FMaxHeight = 0;
  TPersistent* FOwner = nullptr;
};
