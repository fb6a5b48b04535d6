/*
 * Implements the standard controls: labels, edits, memos, list and combo boxes, buttons, check
 * boxes, radio buttons, group boxes and static text. Setters store a value and tell the widget
 * through NotifyPeer which aspect changed. Changes made in the widget come back through the
 * UpdateXFromPeer methods, which clamp what they receive. While a control is loading from a form
 * file (csLoading), labels keep their width, list indices are checked only in Loaded, and OnChange
 * and Click do not run. Each DeclareProperties lists the properties form files store, with their
 * defaults.
 */
#include "platform/vcl/StdCtrls.h"

#include <algorithm>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/FileCtrl.h"
#include "platform/vcl/Forms.h"

VX_IMPLEMENT_CLASS(TGraphicControl, TControl)
VX_IMPLEMENT_CLASS(TCustomLabel, TGraphicControl)
VX_IMPLEMENT_CLASS(TLabel, TCustomLabel)
VX_IMPLEMENT_CLASS(TCustomEdit, TWinControl)
VX_IMPLEMENT_CLASS(TEdit, TCustomEdit)
VX_IMPLEMENT_CLASS(TCustomMemo, TCustomEdit)
VX_IMPLEMENT_CLASS(TMemo, TCustomMemo)
VX_IMPLEMENT_CLASS(TCustomListControl, TWinControl)
VX_IMPLEMENT_CLASS(TCustomListBox, TCustomListControl)
VX_IMPLEMENT_CLASS(TListBox, TCustomListBox)
VX_IMPLEMENT_CLASS(TCheckListBox, TCustomListBox)
VX_IMPLEMENT_CLASS(TCustomComboBox, TCustomListControl)
VX_IMPLEMENT_CLASS(TComboBox, TCustomComboBox)
VX_IMPLEMENT_CLASS(TButtonControl, TWinControl)
VX_IMPLEMENT_CLASS(TButton, TButtonControl)
VX_IMPLEMENT_CLASS(TCheckBox, TButtonControl)
VX_IMPLEMENT_CLASS(TRadioButton, TButtonControl)
VX_IMPLEMENT_CLASS(TCustomGroupBox, TWinControl)
VX_IMPLEMENT_CLASS(TGroupBox, TCustomGroupBox)
VX_IMPLEMENT_CLASS(TCustomStaticText, TWinControl)
VX_IMPLEMENT_CLASS(TStaticText, TCustomStaticText)

void DeclareCaption(TPropertyList& p) { p.String(L"Caption", &TControl::Caption, &TControl::SetCaption); }

namespace {
// These are the names the ScrollBars property is stored under in form files.
const TEnumInfo& ScrollStyleIdents() {
  static const TEnumInfo names{L"ssNone", L"ssHorizontal", L"ssVertical", L"ssBoth"};
  return names;
}
}  // namespace

// ---- labels ----

TCustomLabel::TCustomLabel(TComponent* owner) : TGraphicControl(owner) {
  // This is the size a label starts with, before AutoSize fits its width to the caption.
  FWidth = 65;
  FHeight = 17;
}

void TCustomLabel::SetAutoSize(bool value) {
  FAutoSize = value;
  AdjustBounds();
}

// A font change can change the caption's width, so the label is measured again.
void TCustomLabel::FontChanged() {
  TGraphicControl::FontChanged();
  AdjustBounds();
}

// The width becomes that of the caption's widest line in the label's font, and the height is kept.
// A wrapping label keeps its width, because the wrapping depends on it.
void TCustomLabel::AdjustBounds() {
  // A label read from a form file (or part of a control read from one) keeps the width it was given.
  const auto loading = [](const TComponent* c) { return c && c->ComponentState().Contains(csLoading); };
  if (!FAutoSize || FWordWrap || loading(this) || loading(Parent())) return;
  TStringList lines;
  lines.SetText(Caption());
  int width = 0;
  for (int i = 0; i < lines.Count(); ++i) width = std::max(width, TextWidth(*Font(), lines.Get(i)));
  // A right-justified label keeps its right edge. Example: left 10 and width 65 with a new width
  // of 40 gives left 35.
  const int left = FAlignment == taRightJustify ? FLeft + FWidth - width : FLeft;
  SetBounds(left, FTop, width, FHeight);
}

void TCustomLabel::SetAlignment(TAlignment value) {
  FAlignment = value;
  NotifyPeer(TPeerChange::Alignment);
}

void TCustomLabel::SetWordWrap(bool value) {
  FWordWrap = value;
  NotifyPeer(TPeerChange::WordWrap);
}

void TCustomLabel::Notification(TComponent* component, TOperation operation) {
  TGraphicControl::Notification(component, operation);
  // The reference is cleared when the focus control is removed, so the label never keeps a pointer
  // to it.
  if (operation == opRemove && component == FFocusControl) FFocusControl = nullptr;
}

void TCustomLabel::DeclareProperties(TPropertyList& p) {
  static const TEnumInfo layouts{L"tlTop", L"tlCenter", L"tlBottom"};
  p.Enum(L"Alignment", &TCustomLabel::Alignment, &TCustomLabel::SetAlignment, AlignmentIdents())
      .DefaultValue(static_cast<long long>(taLeftJustify));
  p.Boolean(L"AutoSize", &TCustomLabel::AutoSize, &TCustomLabel::SetAutoSize).DefaultValue(1LL);
  p.Component(L"FocusControl", &TCustomLabel::FocusControl, &TCustomLabel::SetFocusControl);
  p.Enum(L"Layout", &TCustomLabel::Layout, &TCustomLabel::SetLayout, layouts).DefaultValue(static_cast<long long>(tlTop));
  p.Boolean(L"Transparent", &TCustomLabel::Transparent, &TCustomLabel::SetTransparent).DefaultValue(0LL);
  p.Boolean(L"WordWrap", &TCustomLabel::WordWrap, &TCustomLabel::SetWordWrap).DefaultValue(0LL);
}

void TLabel::DeclareProperties(TPropertyList& p) { DeclareCaption(p); }

// ---- edits ----

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner) {
  FWidth = 121;
  FHeight = 21;
  // Edits start in clWindow and do not take their parent's colour.
  FDefaultColor = clWindow;
  FDefaultParentColor = false;
  SetColor(clWindow);
  InitTabStop(true);
}

void TCustomEdit::SetReadOnly(bool value) {
  FReadOnly = value;
  NotifyPeer(TPeerChange::ReadOnly);
}

// Setting the case runs the current text through ChangeText again, so "Abc" becomes "ABC". This
// also puts the caret at 0. Going back to ecNormal does not bring back the earlier case.
void TCustomEdit::SetCharCase(TEditCharCase value) {
  FCharCase = value;
  SetText(FText);
}

// The start is kept within 0..length and any selection is dropped.
void TCustomEdit::SetSelStart(int position) {
  FSelStart = std::clamp(position, 0, Text().Length());
  FSelLength = 0;
  NotifyPeer(TPeerChange::Selection);
}

// The length can reach no further than the end of the text. Example: with "hello" and the start at
// 3, a length of 10 becomes 2.
void TCustomEdit::SetSelLength(int length) {
  FSelLength = std::clamp(length, 0, Text().Length() - FSelStart);
  NotifyPeer(TPeerChange::Selection);
}

void TCustomEdit::SelectAll() {
  FSelStart = 0;
  FSelLength = Text().Length();
  NotifyPeer(TPeerChange::Selection);
}

// With AutoSelect, entering the edit selects its whole text.
void TCustomEdit::DoEnter() {
  if (FAutoSelect) SelectAll();
}

// Values from the widget are only clamped and stored. The widget is not notified, because it
// already shows them.
void TCustomEdit::UpdateSelectionFromPeer(int selStart, int selLength) {
  FSelStart = std::clamp(selStart, 0, Text().Length());
  FSelLength = std::clamp(selLength, 0, Text().Length() - FSelStart);
}

void TCustomEdit::UpdateTextFromPeer(const UnicodeString& text, int selStart, int selLength) {
  // The caret is in place before the change events run, as they may look at it.
  FSelStart = std::clamp(selStart, 0, text.Length());
  // The clamps use the new text's length, not the old one.
  FSelLength = std::clamp(selLength, 0, text.Length() - FSelStart);
  TWinControl::UpdateTextFromPeer(text);
}

// Text set by code puts the caret at 0. ChangeText, which keeps the caret, is the path TypeChar
// uses.
void TCustomEdit::SetText(const UnicodeString& text) {
  FSelStart = 0;
  FSelLength = 0;
  ChangeText(text);
}

void TCustomEdit::ChangeText(const UnicodeString& text) {
  if (FCharCase == ecUpperCase) TWinControl::SetText(UpperCase(text));
  else if (FCharCase == ecLowerCase) TWinControl::SetText(LowerCase(text));
  else TWinControl::SetText(text);
}

// OnChange does not run while the edit is loading from a form file.
void TCustomEdit::TextChanged() {
  if (OnChange && !ComponentState().Contains(csLoading)) OnChange(this);
}

void TCustomEdit::DeclareProperties(TPropertyList& p) {
  static const TEnumInfo charCases{L"ecNormal", L"ecUpperCase", L"ecLowerCase"};
  p.Boolean(L"AutoSize", &TCustomEdit::AutoSize, &TCustomEdit::SetAutoSize).DefaultValue(1LL);
  p.Enum(L"CharCase", &TCustomEdit::CharCase, &TCustomEdit::SetCharCase, charCases)
      .DefaultValue(static_cast<long long>(ecNormal));
  p.Integer(L"MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength).DefaultValue(0LL);
  // The password character is stored in form files as a string.
  p.String(L"PasswordChar", &TCustomEdit::PasswordCharText, &TCustomEdit::SetPasswordCharText)
      .DefaultValue(UnicodeString());
  p.Boolean(L"ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly).DefaultValue(0LL);
  p.Event(L"OnChange", &TCustomEdit::OnChange);
}

void TCustomEdit::SetPasswordChar(wchar_t value) {
  FPasswordChar = value;
  NotifyPeer(TPeerChange::Style);
}

void TEdit::DeclareProperties(TPropertyList& p) {
  p.Boolean(L"AutoSelect", &TCustomEdit::AutoSelect, &TCustomEdit::SetAutoSelect).DefaultValue(1LL);
  p.String(L"Text", &TControl::Text, &TControl::SetText);
}

// ---- memos ----

TCustomMemo::TCustomMemo(TComponent* owner)
    : TCustomEdit(owner), FLines(std::make_unique<TMemoStrings>([this] { LinesChanged(); })) {
  FWidth = 185;
  FHeight = 89;
}

// Joins the lines with CRLF, so the lines "a" and "b" give "a\r\nb". FUpdatingLines makes the
// change callbacks from SetText and UpdateTextFromPeer do nothing while they fill the lines.
void TCustomMemo::LinesChanged() {
  if (FUpdatingLines) return;
  UnicodeString text;
  for (int i = 0; i < FLines->Count(); ++i) {
    if (i) text += L"\r\n";
    text += FLines->Get(i);
  }
  TCustomEdit::SetText(text);
}

// The stored text is rebuilt from the lines once they are filled, so it has the lines' CRLF
// separators.
void TCustomMemo::SetText(const UnicodeString& text) {
  FUpdatingLines = true;
  FLines->SetText(text);
  FUpdatingLines = false;
  LinesChanged();
}

// A text from the widget updates the lines under the same guard, and then the text goes to the
// base as the widget sent it, not rebuilt.
void TCustomMemo::UpdateTextFromPeer(const UnicodeString& text) {
  FUpdatingLines = true;
  FLines->SetText(text);
  FUpdatingLines = false;
  TCustomEdit::UpdateTextFromPeer(text);
}

void TCustomMemo::SetScrollBars(TScrollStyle value) {
  FScrollBars = value;
  NotifyPeer(TPeerChange::ScrollBars);
}

void TCustomMemo::SetWordWrap(bool value) {
  FWordWrap = value;
  NotifyPeer(TPeerChange::WordWrap);
}

void TCustomMemo::SetAlignment(TAlignment value) {
  FAlignment = value;
  NotifyPeer(TPeerChange::Alignment);
}

void TCustomMemo::DeclareProperties(TPropertyList& p) {
  p.Enum(L"Alignment", &TCustomMemo::Alignment, &TCustomMemo::SetAlignment, AlignmentIdents())
      .DefaultValue(static_cast<long long>(taLeftJustify));
  p.Strings(L"Lines", &TCustomMemo::Lines);
  p.Enum(L"ScrollBars", &TCustomMemo::ScrollBars, &TCustomMemo::SetScrollBars, ScrollStyleIdents())
      .DefaultValue(static_cast<long long>(ssNone));
  p.Boolean(L"WantReturns", &TCustomMemo::WantReturns, &TCustomMemo::SetWantReturns).DefaultValue(1LL);
  p.Boolean(L"WantTabs", &TCustomMemo::WantTabs, &TCustomMemo::SetWantTabs).DefaultValue(0LL);
  p.Boolean(L"WordWrap", &TCustomMemo::WordWrap, &TCustomMemo::SetWordWrap).DefaultValue(1LL);
}

// ---- list boxes and combo boxes ----

TCustomListControl::TCustomListControl(TComponent* owner)
    : TWinControl(owner), FItems(std::make_unique<TControlItems>([this] { ItemsChanged(); })) {
  FDefaultColor = clWindow;
  FDefaultParentColor = false;
  SetColor(clWindow);
  InitTabStop(true);
}

// Example: with three items and index 2, clearing the items resets the index to -1. While loading,
// the index is kept, because items are read after it.
void TCustomListControl::ItemsChanged() {
  if (!ComponentState().Contains(csLoading) && FItemIndex >= FItems->Count()) FItemIndex = -1;
  NotifyPeer(TPeerChange::Items);
}

void TCustomListControl::SetItemIndex(int index) {
  // A form file stores the index before the items: keep it as read until loading ends.
  if (!ComponentState().Contains(csLoading)) index = ItemIndexInRange(index, FItems->Count());
  // Setting the same index again does not notify the widget.
  if (index == FItemIndex) return;
  FItemIndex = index;
  NotifyPeer(TPeerChange::ItemIndex);
}

void TCustomListControl::UpdateItemIndexFromPeer(int index) { FItemIndex = ItemIndexInRange(index, FItems->Count()); }

// The index kept unchecked during loading is brought into range once the items are in, and the
// widget is told.
void TCustomListControl::Loaded() {
  TWinControl::Loaded();
  FItemIndex = ItemIndexInRange(FItemIndex, FItems->Count());
  NotifyPeer(TPeerChange::ItemIndex);
}

TCustomListBox::TCustomListBox(TComponent* owner) : TCustomListControl(owner) { SetBounds(0, 0, 121, 97); }

void TCustomListBox::DeclareProperties(TPropertyList& p) {
  p.Integer(L"Columns", &TCustomListBox::Columns, &TCustomListBox::SetColumns).DefaultValue(0LL);
  p.Integer(L"ItemHeight", &TCustomListBox::ItemHeight, &TCustomListBox::SetItemHeight);
  p.Integer(L"ItemIndex", &TCustomListBox::ItemIndex, &TCustomListBox::SetItemIndex).DefaultValue(-1LL);
  p.Strings(L"Items", &TCustomListBox::Items);
  p.Boolean(L"MultiSelect", &TCustomListBox::MultiSelect, &TCustomListBox::SetMultiSelect).DefaultValue(0LL);
  p.Boolean(L"Sorted", &TCustomListBox::Sorted, &TCustomListBox::SetSorted).DefaultValue(0LL);
}

void TCheckListBox::ItemsChanged() {
  // Keeps one flag per item, with new items unchecked. The flags go by position, not by item text.
  FChecked.resize(static_cast<size_t>(Items()->Count()), false);
  TCustomListBox::ItemsChanged();
}

bool TCheckListBox::Checked(int index) const {
  // Get is called only for its range check on the index.
  Items()->Get(index);  // raises for an index out of range
  return index < static_cast<int>(FChecked.size()) && FChecked[static_cast<size_t>(index)];
}

void TCheckListBox::SetChecked(int index, bool checked) {
  Items()->Get(index);
  // The flags are resized before writing, so an index that is valid in Items is also valid in
  // FChecked.
  FChecked.resize(static_cast<size_t>(Items()->Count()), false);
  FChecked[static_cast<size_t>(index)] = checked;
  NotifyPeer(TPeerChange::Checked);
}

void TCheckListBox::DeclareProperties(TPropertyList& p) { p.Event(L"OnClickCheck", &TCheckListBox::OnClickCheck); }

// ---- combo boxes ----

TCustomComboBox::TCustomComboBox(TComponent* owner) : TCustomListControl(owner) { SetBounds(0, 0, 145, 21); }

void TCustomComboBox::SetItemIndex(int index) {
  TCustomListControl::SetItemIndex(index);
  // The combo's text follows the selected item. An index of -1 leaves the text as it was.
  if (ItemIndexInRange(FItemIndex, FItems->Count()) >= 0) FText = FItems->Get(FItemIndex);
}

void TCustomComboBox::Loaded() {
  TCustomListControl::Loaded();
  // Once loading has checked the index, the text is taken from the selected item.
  if (FItemIndex >= 0) FText = FItems->Get(FItemIndex);
}

void TCustomComboBox::UpdateItemIndexFromPeer(int index) {
  TCustomListControl::UpdateItemIndexFromPeer(index);
  if (FItemIndex >= 0) FText = FItems->Get(FItemIndex);
  // A choice made in the widget runs OnChange, while an index set by code through SetItemIndex
  // does not.
  if (OnChange) OnChange(this);
}

void TCustomComboBox::SetStyle(TComboBoxStyle value) {
  FStyle = value;
  NotifyPeer(TPeerChange::Style);
}

void TCustomComboBox::TextChanged() {
  if (OnChange && !ComponentState().Contains(csLoading)) OnChange(this);
}

void TCustomComboBox::DeclareProperties(TPropertyList& p) {
  static const TEnumInfo styles{L"csDropDown", L"csSimple", L"csDropDownList", L"csOwnerDrawFixed",
                                L"csOwnerDrawVariable"};
  p.Enum(L"Style", &TCustomComboBox::Style, &TCustomComboBox::SetStyle, styles)
      .DefaultValue(static_cast<long long>(csDropDown));
  p.Integer(L"DropDownCount", &TCustomComboBox::DropDownCount, &TCustomComboBox::SetDropDownCount).DefaultValue(8LL);
  p.Integer(L"ItemIndex", &TCustomComboBox::ItemIndex, &TCustomComboBox::SetItemIndex).DefaultValue(-1LL);
  p.Boolean(L"Sorted", &TCustomComboBox::Sorted, &TCustomComboBox::SetSorted).DefaultValue(0LL);
  p.String(L"Text", &TControl::Text, &TControl::SetText);
  p.Strings(L"Items", &TCustomComboBox::Items);
  p.Event(L"OnChange", &TCustomComboBox::OnChange);
}

// ---- buttons ----

TButtonControl::TButtonControl(TComponent* owner) : TWinControl(owner) {
  FWidth = 75;
  FHeight = 25;
  InitTabStop(true);
}

void TButtonControl::DeclareProperties(TPropertyList& p) { DeclareCaption(p); }

// mrNone, or a button with no parent form, passes nothing on.
void PassModalResult(TControl* button, TModalResult result) {
  if (result != mrNone)
    if (TCustomForm* form = GetParentForm(button)) form->SetModalResult(result);
}

void TButton::Click() {
  // The form learns the result first, so that OnClick may still change it.
  PassModalResult(this, FModalResult);
  TButtonControl::Click();
}

void TPushButtonKeys::DeclareKeys(TPropertyList& p) {
  p.Boolean(L"Cancel", &TPushButtonKeys::Cancel, &TPushButtonKeys::SetCancel).DefaultValue(0LL);
  p.Boolean(L"Default", &TPushButtonKeys::Default, &TPushButtonKeys::SetDefault).DefaultValue(0LL);
}

void TButton::DeclareProperties(TPropertyList& p) {
  DeclareKeys(p);
  p.Integer(L"ModalResult", &TButton::ModalResult, &TButton::SetModalResult, &ModalResultIdents())
      .DefaultValue(static_cast<long long>(mrNone));
}

// Setting the same state does nothing. Any real change from code also runs Click, except while
// loading.
void TCheckBox::SetState(TCheckBoxState state) {
  if (state == FState) return;
  FState = state;
  NotifyPeer(TPeerChange::Checked);
  if (!ComponentState().Contains(csLoading)) Click();
}

// The cycle is unchecked, then grayed (only with AllowGrayed), then checked, then unchecked.
// Without AllowGrayed, the box just switches between unchecked and checked.
void TCheckBox::Toggle() {
  switch (FState) {
    case cbUnchecked: SetState(FAllowGrayed ? cbGrayed : cbChecked); break;
    case cbGrayed: SetState(cbChecked); break;
    case cbChecked: SetState(cbUnchecked); break;
  }
}

void TCheckBox::DeclareProperties(TPropertyList& p) {
  static const TEnumInfo states{L"cbUnchecked", L"cbChecked", L"cbGrayed"};
  p.Boolean(L"AllowGrayed", &TCheckBox::AllowGrayed, &TCheckBox::SetAllowGrayed).DefaultValue(0LL);
  p.Boolean(L"Checked", &TCheckBox::Checked, &TCheckBox::SetChecked).DefaultValue(0LL);
  // State is stored only when grayed, since Checked already records the other two states.
  p.Enum(L"State", &TCheckBox::State, &TCheckBox::SetState, states)
      .DefaultValue(static_cast<long long>(cbUnchecked))
      .StoredWhen([](const TObject& o) { return static_cast<const TCheckBox&>(o).State() == cbGrayed; });
}

void TRadioButton::SetChecked(bool value) {
  if (value == FChecked) return;
  FChecked = value;
  NotifyPeer(TPeerChange::Checked);
  if (!value) return;
  // Checking a button unchecks every other TRadioButton with the same parent. The recursion stops
  // because unchecking returns early, before the sibling loop.
  if (Parent())
    for (int i = 0; i < Parent()->ControlCount(); ++i)
      if (auto* sibling = dynamic_cast<TRadioButton*>(Parent()->Controls(i)); sibling && sibling != this)
        sibling->SetChecked(false);
  // Only the button being checked runs Click. Unchecked buttons return before this line.
  if (!ComponentState().Contains(csLoading)) Click();
}

void TRadioButton::DeclareProperties(TPropertyList& p) {
  p.Boolean(L"Checked", &TRadioButton::Checked, &TRadioButton::SetChecked).DefaultValue(0LL);
}

void TGroupBox::DeclareProperties(TPropertyList& p) { DeclareCaption(p); }
void TStaticText::DeclareProperties(TPropertyList& p) { DeclareCaption(p); }
