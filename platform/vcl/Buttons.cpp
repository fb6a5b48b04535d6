/*
 * Gives speed buttons and bitmap buttons their form-file properties; setting a bitmap button's
 * kind also sets its modal result, except while the button is being loaded.
 */
#include "platform/vcl/Buttons.h"

VX_IMPLEMENT_CLASS(TSpeedButton, TGraphicControl)
VX_IMPLEMENT_CLASS(TBitBtn, TButton)

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 23, 22); }

void TSpeedButton::DeclareProperties(TPropertyList& p) {
  DeclareCaption(p);
  p.Boolean(L"Down", &TSpeedButton::Down, &TSpeedButton::SetDown).DefaultValue(0LL);
  p.Boolean(L"Flat", &TSpeedButton::Flat, &TSpeedButton::SetFlat).DefaultValue(0LL);
  p.Integer(L"GroupIndex", &TSpeedButton::GroupIndex, &TSpeedButton::SetGroupIndex).DefaultValue(0LL);
}

void TBitBtn::SetKind(TBitBtnKind kind) {
  FKind = kind;
  // A kind brings its result, as the platform's kinds do (the caption stays as set).
  static const TModalResult results[] = {mrNone, mrOk, mrCancel, mrNone, mrYes, mrNo, mrNone, mrAbort, mrRetry, mrIgnore, mrAll};
  // The table follows TBitBtnKind's order: bkYes, at index 4, gives mrYes. During loading, and for
  // bkCustom, the modal result is left as it is.
  if (!ComponentState().Contains(csLoading) && kind != bkCustom) SetModalResult(results[kind]);
}

void TBitBtn::DeclareProperties(TPropertyList& p) {
  static const TEnumInfo kinds{L"bkCustom", L"bkOK", L"bkCancel", L"bkHelp", L"bkYes", L"bkNo",
                               L"bkClose",  L"bkAbort", L"bkRetry", L"bkIgnore", L"bkAll"};
  // Kind is stored only when it is not bkCustom, which matches FKind's initial value.
  p.Enum(L"Kind", &TBitBtn::Kind, &TBitBtn::SetKind, kinds).DefaultValue(static_cast<long long>(bkCustom));
}
