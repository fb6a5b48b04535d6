// The image control: shows the picture it owns, at its own size or scaled into its bounds.
#pragma once

#include <memory>

#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/Picture.h"

class TImage : public TGraphicControl {
  VX_CLASS(TImage, TGraphicControl)
public:
  explicit TImage(TComponent* owner);
  ~TImage() override;

  TPicture* Picture() const { return FPicture.get(); }
  // Centred in the bounds (when not stretched to them).
  bool Center() const { return FCenter; }
  void SetCenter(bool value);
  // Shrunk or grown to the bounds, keeping its proportions (with Stretch, or when too large).
  bool Proportional() const { return FProportional; }
  void SetProportional(bool value);
  bool Stretch() const { return FStretch; }
  void SetStretch(bool value);

  // Where the picture goes inside the control's client area, by the three settings above.
  struct TPlacement {
    int Left = 0, Top = 0, Width = 0, Height = 0;
  };
  TPlacement PicturePlacement() const;

  static void DeclareProperties(TPropertyList& properties);

private:
  void PictureChanged();

  std::unique_ptr<TPicture> FPicture;
  bool FCenter = false;
  bool FProportional = false;
  bool FStretch = false;
};
