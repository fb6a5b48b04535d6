#include "platform/vcl/ExtCtrls.h"

VX_IMPLEMENT_CLASS(TCustomPanel, TWinControl)
VX_IMPLEMENT_CLASS(TPanel, TCustomPanel)
VX_IMPLEMENT_CLASS(TCustomRadioGroup, TCustomGroupBox)
VX_IMPLEMENT_CLASS(TRadioGroup, TCustomRadioGroup)

TCustomPanel::TCustomPanel(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 185, 41); }

void TCustomPanel::SetBevelInner(TBevelCut value) {
  FBevelInner = value;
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
  static const TEnumInfo cuts{L"bvNone", L"bvLowered", L"bvRaised", L"bvSpace"};
  DeclareCaption(p);
  p.Enum(L"Alignment", &TCustomPanel::Alignment, &TCustomPanel::SetAlignment, AlignmentIdents())
      .DefaultValue(static_cast<long long>(taCenter));
  p.Enum(L"BevelInner", &TCustomPanel::BevelInner, &TCustomPanel::SetBevelInner, cuts)
      .DefaultValue(static_cast<long long>(bvNone));
  p.Enum(L"BevelOuter", &TCustomPanel::BevelOuter, &TCustomPanel::SetBevelOuter, cuts)
      .DefaultValue(static_cast<long long>(bvRaised));
  p.Integer(L"BevelWidth", &TCustomPanel::BevelWidth, &TCustomPanel::SetBevelWidth).DefaultValue(1LL);
  p.Integer(L"BorderWidth", &TCustomPanel::BorderWidth, &TCustomPanel::SetBorderWidth).DefaultValue(0LL);
  p.Boolean(L"ParentBackground", &TCustomPanel::ParentBackground, &TCustomPanel::SetParentBackground)
      .DefaultValue(1LL);
}

TCustomRadioGroup::TCustomRadioGroup(TComponent* owner)
    : TCustomGroupBox(owner), FItems(std::make_unique<TControlItems>([this] {
        if (FItemIndex >= FItems->Count()) FItemIndex = -1;
        NotifyPeer(TPeerChange::Items);
      })) {
  SetBounds(0, 0, 185, 105);
}

void TCustomRadioGroup::SetItemIndex(int index) {
  // While loading the items may come after the index: keep it as read.
  if (!ComponentState().Contains(csLoading) && (index < -1 || index >= FItems->Count())) index = -1;
  if (index == FItemIndex) return;
  FItemIndex = index;
  NotifyPeer(TPeerChange::ItemIndex);
  if (OnChange && !ComponentState().Contains(csLoading)) OnChange(this);
}

void TCustomRadioGroup::SetColumns(int value) {
  FColumns = value < 1 ? 1 : value;
  NotifyPeer(TPeerChange::Items);
}

void TCustomRadioGroup::DeclareProperties(TPropertyList& p) {
  p.Integer(L"Columns", &TCustomRadioGroup::Columns, &TCustomRadioGroup::SetColumns).DefaultValue(1LL);
  p.Integer(L"ItemIndex", &TCustomRadioGroup::ItemIndex, &TCustomRadioGroup::SetItemIndex).DefaultValue(-1LL);
  p.Strings(L"Items", &TCustomRadioGroup::Items);
}

void TRadioGroup::DeclareProperties(TPropertyList& p) {
  DeclareCaption(p);
  p.Event(L"OnClick", &TControl::OnClick);
}
