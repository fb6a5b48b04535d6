// Panels and radio groups.
#pragma once

#include <memory>

#include "platform/vcl/RadioGroupChoice.h"
#include "platform/vcl/StdCtrls.h"

// Each value's position is matched by the identifier table in BevelCutIdents.
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
const TEnumInfo& BevelCutIdents();

class TCustomPanel : public TWinControl {
  VX_CLASS(TCustomPanel, TWinControl)
public:
  explicit TCustomPanel(TComponent* owner);
  TBevelCut BevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut value);
  TBevelCut BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut value);
  int BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int value) { FBevelWidth = value; }
  int BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int value) { FBorderWidth = value; }
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  bool ParentBackground() const { return FParentBackground; }
  void SetParentBackground(bool value) { FParentBackground = value; }
  static void DeclareProperties(TPropertyList& properties);

private:
  // These initial values are the defaults DeclareProperties declares, and the two must agree.
  TBevelCut FBevelInner = bvNone;
  TBevelCut FBevelOuter = bvRaised;
  int FBevelWidth = 1;
  int FBorderWidth = 0;
  TAlignment FAlignment = taCenter;
  bool FParentBackground = true;
};

class TPanel : public TCustomPanel {
  VX_CLASS(TPanel, TCustomPanel)
public:
  using TCustomPanel::TCustomPanel;
};

// A group box of radio buttons made from its Items, one of which (ItemIndex) is chosen.
class TCustomRadioGroup : public TCustomGroupBox {
  VX_CLASS(TCustomRadioGroup, TCustomGroupBox)
public:
  explicit TCustomRadioGroup(TComponent* owner);
  TStrings* Items() const { return FChoice.Items(); }
  // The items are copied in with Assign, not adopted; items must not be null.
  void SetItems(TStrings* items) { FChoice.Items()->Assign(*items); }
  int ItemIndex() const { return FChoice.Index(); }
  // A change made after reading, by code or by the user, is told by OnChange.
  void SetItemIndex(int index);
  int Columns() const { return FColumns; }
  void SetColumns(int value);
  // Fires from SetItemIndex when FChoice reports a change.
  TNotifyEvent OnChange;
  void Loaded() override;
  static void DeclareProperties(TPropertyList& properties);

private:
  // The choice is built with a reference to this group and keeps the items and the chosen index.
  TRadioGroupChoice FChoice{*this};
  // SetColumns keeps this at 1 or more.
  int FColumns = 1;
};

class TRadioGroup : public TCustomRadioGroup {
  VX_CLASS(TRadioGroup, TCustomRadioGroup)
public:
  using TCustomRadioGroup::TCustomRadioGroup;
  static void DeclareProperties(TPropertyList& properties);
};

// The label of a labeled edit: part of the edit, placed beside it on the same parent.
class TBoundLabel : public TCustomLabel {
  VX_CLASS(TBoundLabel, TCustomLabel)
public:
  explicit TBoundLabel(TComponent* owner) : TCustomLabel(owner) {}
  static void DeclareProperties(TPropertyList& properties);
};

enum TLabelPosition { lpAbove, lpBelow, lpLeft, lpRight };

class TCustomLabeledEdit : public TCustomEdit {
  VX_CLASS(TCustomLabeledEdit, TCustomEdit)
public:
  explicit TCustomLabeledEdit(TComponent* owner);
  ~TCustomLabeledEdit() override;
  // The pointer stays owned by the edit and is valid while the edit lives.
  TBoundLabel* EditLabel() const { return FEditLabel.get(); }
  TLabelPosition LabelPosition() const { return FLabelPosition; }
  void SetLabelPosition(TLabelPosition value);
  int LabelSpacing() const { return FLabelSpacing; }
  void SetLabelSpacing(int value);
  void SetParent(TWinControl* parent) override;
  void SetBounds(int left, int top, int width, int height) override;
  static void DeclareProperties(TPropertyList& properties);

private:
  // PlaceLabel moves the label next to the edit according to FLabelPosition and FLabelSpacing.
  void PlaceLabel();
  // Created in the constructor and owned only by this edit.
  std::unique_ptr<TBoundLabel> FEditLabel;
  TLabelPosition FLabelPosition = lpAbove;
  // The gap between edit and label, in the same units as the bounds; the default 3 matches
  // DeclareProperties.
  int FLabelSpacing = 3;
};

class TLabeledEdit : public TCustomLabeledEdit {
  VX_CLASS(TLabeledEdit, TCustomLabeledEdit)
public:
  using TCustomLabeledEdit::TCustomLabeledEdit;
  static void DeclareProperties(TPropertyList& properties);
};

// Order must match the identifier table in TBevel::DeclareProperties.
enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };

class TBevel : public TGraphicControl {
  VX_CLASS(TBevel, TGraphicControl)
public:
  explicit TBevel(TComponent* owner);
  TBevelShape Shape() const { return FShape; }
  void SetShape(TBevelShape value) { FShape = value; }
  static void DeclareProperties(TPropertyList& properties);

private:
  // Stored only, with no notice to any peer.
  TBevelShape FShape = bsBox;
};
