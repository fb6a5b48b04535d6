/*
 * Implements panels, radio groups, labeled edits and bevels. Constructors set default sizes, some
 * setters store a value and tell the peer what changed, and each DeclareProperties lists
 * properties whose defaults match the field initializers in the header. The labeled edit owns its
 * bound label and repositions it whenever its parent, bounds, label position or spacing change.
 * The radio group leaves its items and chosen index to a TRadioGroupChoice.
 */
#include "platform/vcl/ExtCtrls.h"

VX_IMPLEMENT_CLASS(TCustomPanel, TWinControl)
VX_IMPLEMENT_CLASS(TPanel, TCustomPanel)
VX_IMPLEMENT_CLASS(TCustomRadioGroup, TCustomGroupBox)
VX_IMPLEMENT_CLASS(TRadioGroup, TCustomRadioGroup)
VX_IMPLEMENT_CLASS(TBoundLabel, TCustomLabel)
VX_IMPLEMENT_CLASS(TCustomLabeledEdit, TCustomEdit)
VX_IMPLEMENT_CLASS(TLabeledEdit, TCustomLabeledEdit)
VX_IMPLEMENT_CLASS(TBevel, TGraphicControl)

const TEnumInfo& BevelCutIdents() {
  // Identifier order must follow TBevelCut, since each identifier's position is its enum value;
  // the table is shared by BevelInner and BevelOuter.
  static const TEnumInfo cuts{L"bvNone", L"bvLowered", L"bvRaised", L"bvSpace"};
  return cuts;
}

// A new panel starts 185 wide and 41 high at the origin.
TCustomPanel::TCustomPanel(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 185, 41); }

void TCustomPanel::SetBevelInner(TBevelCut value) {
  FBevelInner = value;
  // The peer hears of a style change. BevelWidth, BorderWidth and ParentBackground are stored by
  // their header setters without any notice.
  NotifyPeer(TPeerChange::Style);
}

void TCustomPanel::SetBevelOuter(TBevelCut value) {
  FBevelOuter = value;
  NotifyPeer(TPeerChange::Style);
}

void TCustomPanel::SetAlignment(TAlignment value) {
  FAlignment = value;
  NotifyPeer(TPeerChange::Alignment);
}

void TCustomPanel::DeclareProperties(TPropertyList& p) {
  DeclareCaption(p);
  // These defaults repeat the header's initializers, taCenter, bvNone, bvRaised, 1, 0 and true,
  // and must change together with them.
  p.Enum(L"Alignment", &TCustomPanel::Alignment, &TCustomPanel::SetAlignment, AlignmentIdents())
      .DefaultValue(static_cast<long long>(taCenter));
  p.Enum(L"BevelInner", &TCustomPanel::BevelInner, &TCustomPanel::SetBevelInner, BevelCutIdents())
      .DefaultValue(static_cast<long long>(bvNone));
  p.Enum(L"BevelOuter", &TCustomPanel::BevelOuter, &TCustomPanel::SetBevelOuter, BevelCutIdents())
      .DefaultValue(static_cast<long long>(bvRaised));
  p.Integer(L"BevelWidth", &TCustomPanel::BevelWidth, &TCustomPanel::SetBevelWidth).DefaultValue(1LL);
  p.Integer(L"BorderWidth", &TCustomPanel::BorderWidth, &TCustomPanel::SetBorderWidth).DefaultValue(0LL);
  p.Boolean(L"ParentBackground", &TCustomPanel::ParentBackground, &TCustomPanel::SetParentBackground)
      .DefaultValue(1LL);
}

TCustomRadioGroup::TCustomRadioGroup(TComponent* owner) : TCustomGroupBox(owner) {
  // A new radio group starts 185 wide and 105 high.
  SetBounds(0, 0, 185, 105);
  // The keyboard reaches the group's buttons through it: Tab to the chosen one, arrows between them.
  InitTabStop(true);
}

void TCustomRadioGroup::SetItemIndex(int index) {
  // OnChange fires only when FChoice.Choose returns true and a handler is set.
  if (FChoice.Choose(index) && OnChange) OnChange(this);
}

void TCustomRadioGroup::Loaded() {
  // The base class finishes loading before the choice does its own loading step.
  TCustomGroupBox::Loaded();
  FChoice.Loaded();
}

void TCustomRadioGroup::SetColumns(int value) {
  // Columns is kept at 1 or more: 0 or -3 both become 1.
  FColumns = value < 1 ? 1 : value;
  NotifyPeer(TPeerChange::Items);
}

void TCustomRadioGroup::DeclareProperties(TPropertyList& p) {
  p.Integer(L"Columns", &TCustomRadioGroup::Columns, &TCustomRadioGroup::SetColumns).DefaultValue(1LL);
  // A default of -1 matches a group with no button chosen.
  p.Integer(L"ItemIndex", &TCustomRadioGroup::ItemIndex, &TCustomRadioGroup::SetItemIndex).DefaultValue(-1LL);
  p.Strings(L"Items", &TCustomRadioGroup::Items);
}

void TRadioGroup::DeclareProperties(TPropertyList& p) {
  DeclareCaption(p);
  // OnClick is declared only for TRadioGroup, not for TCustomRadioGroup.
  p.Event(L"OnClick", &TControl::OnClick);
}

void TBoundLabel::DeclareProperties(TPropertyList& p) {
  DeclareCaption(p);
  // Its place follows the edit's.
  auto never = [](const TObject&) { return false; };
  // Left and Top are never written, because PlaceLabel recomputes them from the edit's bounds.
  p.Integer(L"Left", &TControl::Left, &TControl::SetLeft).StoredWhen(never);
  p.Integer(L"Top", &TControl::Top, &TControl::SetTop).StoredWhen(never);
}

TCustomLabeledEdit::TCustomLabeledEdit(TComponent* owner)
    : TCustomEdit(owner), FEditLabel(std::make_unique<TBoundLabel>(nullptr)) {
  FEditLabel->SetSubComponent(true);
}

// The label is detached from its parent before the unique_ptr destroys it.
TCustomLabeledEdit::~TCustomLabeledEdit() { FEditLabel->SetParent(nullptr); }

void TCustomLabeledEdit::SetParent(TWinControl* parent) {
  TCustomEdit::SetParent(parent);
  // The label always joins the edit's parent, then is placed beside the edit.
  FEditLabel->SetParent(parent);
  PlaceLabel();
}

void TCustomLabeledEdit::SetBounds(int left, int top, int width, int height) {
  TCustomEdit::SetBounds(left, top, width, height);
  PlaceLabel();
}

void TCustomLabeledEdit::SetLabelPosition(TLabelPosition value) {
  FLabelPosition = value;
  PlaceLabel();
}

void TCustomLabeledEdit::SetLabelSpacing(int value) {
  FLabelSpacing = value;
  PlaceLabel();
}

void TCustomLabeledEdit::PlaceLabel() {
  // Nothing is placed while no label is held.
  if (!FEditLabel) return;
  TBoundLabel& l = *FEditLabel;
  switch (FLabelPosition) {
    // The label keeps its own size and only moves. For an edit at Top 100 with a label 13 high and
    // a spacing of 3, lpAbove puts the label at Top 84, left-aligned with the edit.
    case lpAbove: l.SetBounds(Left(), Top() - l.Height() - FLabelSpacing, l.Width(), l.Height()); break;
    case lpBelow: l.SetBounds(Left(), Top() + Height() + FLabelSpacing, l.Width(), l.Height()); break;
    // lpLeft and lpRight align the label's top with the edit's top, the spacing being the gap
    // between them.
    case lpLeft: l.SetBounds(Left() - l.Width() - FLabelSpacing, Top(), l.Width(), l.Height()); break;
    case lpRight: l.SetBounds(Left() + Width() + FLabelSpacing, Top(), l.Width(), l.Height()); break;
  }
}

void TCustomLabeledEdit::DeclareProperties(TPropertyList& p) {
  // Identifier order must follow TLabelPosition.
  static const TEnumInfo positions{L"lpAbove", L"lpBelow", L"lpLeft", L"lpRight"};
  p.Object(L"EditLabel", &TCustomLabeledEdit::EditLabel);
  p.Enum(L"LabelPosition", &TCustomLabeledEdit::LabelPosition, &TCustomLabeledEdit::SetLabelPosition, positions)
      .DefaultValue(static_cast<long long>(lpAbove));
  p.Integer(L"LabelSpacing", &TCustomLabeledEdit::LabelSpacing, &TCustomLabeledEdit::SetLabelSpacing)
      .DefaultValue(3LL);
}

// Only TLabeledEdit declares Text.
void TLabeledEdit::DeclareProperties(TPropertyList& p) { p.String(L"Text", &TControl::Text, &TControl::SetText); }

// A new bevel starts 50 by 50 at the origin.
TBevel::TBevel(TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 50, 50); }

void TBevel::DeclareProperties(TPropertyList& p) {
  // Identifier order must follow TBevelShape.
  static const TEnumInfo shapes{L"bsBox", L"bsFrame", L"bsTopLine", L"bsBottomLine", L"bsLeftLine", L"bsRightLine",
                                L"bsSpacer"};
  p.Enum(L"Shape", &TBevel::Shape, &TBevel::SetShape, shapes).DefaultValue(static_cast<long long>(bsBox));
}
