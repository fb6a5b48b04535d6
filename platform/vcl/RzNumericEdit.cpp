/*
 * Implements the Raize edits. TRzCustomEdit checks every new text against ReadOnly, MaxLength and
 * the virtual Accepts, whether the text comes from TypeChar or from the widget, and a refused text
 * from the widget is sent back so the widget shows the edit's text again. TRzNumericEdit overrides
 * Accepts to allow only number characters. It stores no number apart from its text: Value parses
 * the text with TryStrToFloat, and SetValue, SetDisplayFormat and DoExit all write the text
 * through Reformat and FormatFloat. RegisterRzEditClasses registers the three classes.
 */
#include "platform/vcl/RzNumericEdit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/SysUtils.h"

VX_IMPLEMENT_CLASS(TRzCustomEdit, TCustomEdit)
VX_IMPLEMENT_CLASS(TRzEdit, TRzCustomEdit)
VX_IMPLEMENT_CLASS(TRzNumericEdit, TRzEdit)

// ---- TRzCustomEdit ----

TRzCustomEdit::TRzCustomEdit(TComponent* owner) : TCustomEdit(owner) {}

// The widget is told the colour changed so that it repaints with ShownColor.
void TRzCustomEdit::SetReadOnlyColor(TColor value) {
  FReadOnlyColor = value;
  NotifyPeer(TPeerChange::Color);
}

void TRzCustomEdit::SetReadOnlyColorOnFocus(bool value) {
  FReadOnlyColorOnFocus = value;
  NotifyPeer(TPeerChange::Color);
}

// Example: with ReadOnly true and ReadOnlyColorOnFocus false, an unfocused edit shows
// FReadOnlyColor and a focused one shows Color(). With ReadOnlyColorOnFocus true, both show
// FReadOnlyColor. An edit that is not read-only always shows Color().
TColor TRzCustomEdit::ShownColor(bool focused) const {
  return ReadOnly() && (FReadOnlyColorOnFocus || !focused) ? FReadOnlyColor : Color();
}

// The single-text form puts the caret at the end of the new text with nothing selected.
void TRzCustomEdit::UpdateTextFromPeer(const UnicodeString& text) { UpdateTextFromPeer(text, text.Length(), 0); }

void TRzCustomEdit::UpdateTextFromPeer(const UnicodeString& text, int selStart, int selLength) {
  // The widget knows nothing of what the edit takes: a text it refuses goes back to the widget.
  if (ReadOnly() || (MaxLength() > 0 && text.Length() > MaxLength()) || !Accepts(text)) {
    // The refused text is not stored. Notifying Text makes the widget show the edit's current text
    // again, so the widget and the edit agree, and the selection is left as it was.
    NotifyPeer(TPeerChange::Text);
    return;
  }
  // Typing reaches only the widget that has the focus.
  if (FocusedControl(this) != this) FocusControl(this);
  // The base call places the caret and selection before the text and its change events go through.
  TCustomEdit::UpdateTextFromPeer(text, selStart, selLength);
}

// All edits work on local copies of the text and the caret, so a refused character returns before
// any field changes. Delete and Insert count from 1, hence start + 1.
bool TRzCustomEdit::TypeChar(wchar_t c) {
  if (ReadOnly()) return false;
  UnicodeString text = Text();
  int start = FSelStart, length = FSelLength;
  if (c == VK_BACK) {
    if (length == 0) {
      if (start == 0) return false;
      // Example: with "12" and the caret at 2, backspace turns into deleting the selection start
      // 1, length 1, which leaves "1" with the caret at 1.
      --start;
      length = 1;
    }
    text.Delete(start + 1, length);
  } else {
    // Typing replaces the selection. Example: with "12" fully selected (start 0, length 2), typing
    // '5' deletes both characters, inserts "5" at 1 and moves the caret to 1.
    text.Delete(start + 1, length);
    text.Insert(UnicodeString(c), start + 1);
    ++start;
    // The checks run on the whole text the character would give, not on the character alone.
    if (MaxLength() > 0 && text.Length() > MaxLength()) return false;
    if (!Accepts(text)) return false;
  }
  // The caret is in place before the change events run, as they may look at it.
  FSelStart = start;
  FSelLength = 0;
  // ChangeText is used instead of SetText because SetText would put the caret back at 0.
  ChangeText(text);
  return true;
}

void TRzCustomEdit::WndProc(TMessage& message) {
  // With TabOnEnter, Enter moves the focus on through SelectNext on the parent form, and the key
  // never reaches DefaultWndProc.
  if (message.Msg == WM_KEYDOWN && message.WParam == VK_RETURN && FTabOnEnter) {
    SelectNext(GetParentForm(this), true);
    return;
  }
  DefaultWndProc(this, message);
}

void TRzCustomEdit::DeclareProperties(TPropertyList& p) {
  // AutoSelect is declared here because TCustomEdit's own property list does not include it.
  p.Boolean(L"AutoSelect", &TCustomEdit::AutoSelect, &TCustomEdit::SetAutoSelect).DefaultValue(1LL);
  p.Integer(L"ReadOnlyColor", &TRzCustomEdit::ReadOnlyColor, &TRzCustomEdit::SetReadOnlyColor, &ColorIdents())
      .DefaultValue(static_cast<long long>(clBtnFace));
  p.Boolean(L"ReadOnlyColorOnFocus", &TRzCustomEdit::ReadOnlyColorOnFocus, &TRzCustomEdit::SetReadOnlyColorOnFocus)
      .DefaultValue(0LL);
  p.Boolean(L"TabOnEnter", &TRzCustomEdit::TabOnEnter, &TRzCustomEdit::SetTabOnEnter).DefaultValue(0LL);
}

void TRzEdit::DeclareProperties(TPropertyList& p) { p.String(L"Text", &TControl::Text, &TControl::SetText); }

// ---- TRzNumericEdit ----

TRzNumericEdit::TRzNumericEdit(TComponent* owner) : TRzEdit(owner) { SetValue(0); }

// Example: "", "-" and "." are not numbers, so an edit the user has just cleared or started a
// negative number in reports 0.
double TRzNumericEdit::Value() const {
  double value = 0;
  return TryStrToFloat(Text(), value) ? value : 0;
}

// Example: with IntegersOnly and format "0", 2.5 is rounded by std::round (halves away from zero)
// to 3 and shown as "3".
void TRzNumericEdit::Reformat(double value) {
  SetText(FormatFloat(FDisplayFormat, FIntegersOnly ? std::round(value) : value));
}

void TRzNumericEdit::SetValue(double value) {
  // An infinity or NaN raises EConvertError and leaves the text unchanged.
  if (!std::isfinite(value)) throw EConvertError(L"A numeric edit cannot show a value that is not a finite number");
  Reformat(value);
}

// Truncation goes toward zero, so -2.7 gives -2. The clamp runs before the cast so that, for
// example, 3e10 gives 2147483647 instead of a cast out of range.
int TRzNumericEdit::IntValue() const {
  double value = std::trunc(Value());
  return static_cast<int>(std::clamp(value, static_cast<double>(std::numeric_limits<int>::min()),
                                     static_cast<double>(std::numeric_limits<int>::max())));
}

void TRzNumericEdit::SetDisplayFormat(const UnicodeString& format) {
  FDisplayFormat = format;
  double value = 0;
  // While the edit has the focus the text is left as the user typed it. A text that is not a
  // number, such as "", is also left alone.
  if (FocusedControl(this) != this && TryStrToFloat(Text(), value)) Reformat(value);
}

// A text that is not a number is left as typed. Otherwise the value is clamped and reformatted.
// Example: with Min 0 and Max 100, a typed 250 becomes "100". With the default Min and Max both 0,
// no clamp is applied.
void TRzNumericEdit::DoExit() {
  double value = 0;
  if (!TryStrToFloat(Text(), value)) return;
  if (FMin < FMax) value = std::clamp(value, FMin, FMax);
  Reformat(value);
}

// Example: with Min -10 and IntegersOnly false, "-3.5" passes, "3-" fails because '-' is only
// allowed at position 1, and "1.2.3" fails at the second '.'. The empty text passes, so the user
// can clear the edit.
bool TRzNumericEdit::Accepts(const UnicodeString& text) const {
  bool point = false;
  for (int i = 1; i <= text.Length(); ++i) {
    wchar_t c = text[i];
    if (c >= L'0' && c <= L'9') continue;
    if (c == L'-' && i == 1 && FMin < 0) continue;
    if (c == L'.' && !FIntegersOnly && !point) {
      point = true;
      continue;
    }
    return false;
  }
  return true;
}

// The defaults here, "0" and IntegersOnly true, match the field initialisers, so a new edit's
// values are not written to form files.
void TRzNumericEdit::DeclareProperties(TPropertyList& p) {
  p.String(L"DisplayFormat", &TRzNumericEdit::DisplayFormat, &TRzNumericEdit::SetDisplayFormat)
      .DefaultValue(UnicodeString(L"0"));
  p.Boolean(L"IntegersOnly", &TRzNumericEdit::IntegersOnly, &TRzNumericEdit::SetIntegersOnly).DefaultValue(1LL);
  p.Float(L"Max", &TRzNumericEdit::Max, &TRzNumericEdit::SetMax).DefaultValue(0.0);
  p.Float(L"Min", &TRzNumericEdit::Min, &TRzNumericEdit::SetMin).DefaultValue(0.0);
  p.Float(L"Value", &TRzNumericEdit::Value, &TRzNumericEdit::SetValue).DefaultValue(0.0);
}

// Registers the three classes so the form-file reader can create them by name.
void RegisterRzEditClasses() { RegisterClasses<TRzCustomEdit, TRzEdit, TRzNumericEdit>(); }
