// The Raize edits: TRzCustomEdit takes typing one character at a time,
// so that its owner can follow the user; TRzNumericEdit takes numbers only and shows its value through
// a display format. RegisterRzEditClasses() makes them known to the form-file reader.
#pragma once

#include "platform/vcl/Focus.h"
#include "platform/vcl/StdCtrls.h"

class TRzCustomEdit : public TCustomEdit, public TMessageTarget {
  VX_CLASS(TRzCustomEdit, TCustomEdit)
public:
  explicit TRzCustomEdit(TComponent* owner);

  // A text the user typed in the widget: the edit has the focus, the caret is at the end. A text the
  // edit would not take from typing is refused, and the widget shows the edit's text again.
  void UpdateTextFromPeer(const UnicodeString& text) override;
  // The same with the caret and selection the widget shows after the typing.
  void UpdateTextFromPeer(const UnicodeString& text, int selStart, int selLength) override;

  // The user types one character (VK_BACK removes one): it replaces the selection, the caret follows it
  // and the change events run. Refused, and nothing changes, while read-only, beyond MaxLength, or when
  // the edit does not accept the character there; returns whether it was taken.
  bool TypeChar(wchar_t c);

  TColor ReadOnlyColor() const { return FReadOnlyColor; }
  void SetReadOnlyColor(TColor value);
  bool ReadOnlyColorOnFocus() const { return FReadOnlyColorOnFocus; }
  void SetReadOnlyColorOnFocus(bool value);
  // The face the edit shows: the read-only colour while read-only (while it has the focus only when
  // ReadOnlyColorOnFocus says so), else Color.
  TColor ShownColor(bool focused) const;
  // Enter moves the focus to the next control (unless the form's default button takes it first).
  bool TabOnEnter() const { return FTabOnEnter; }
  void SetTabOnEnter(bool value) { FTabOnEnter = value; }

  void WndProc(TMessage& message) override;
  static void DeclareProperties(TPropertyList& properties);

protected:
  // Whether the text the character would give is one the edit takes.
  virtual bool Accepts(const UnicodeString& text) const { return true; }

private:
  TColor FReadOnlyColor = clBtnFace;
  bool FReadOnlyColorOnFocus = false;
  bool FTabOnEnter = false;
};

class TRzEdit : public TRzCustomEdit {
  VX_CLASS(TRzEdit, TRzCustomEdit)
public:
  using TRzCustomEdit::TRzCustomEdit;
  static void DeclareProperties(TPropertyList& properties);
};

class TRzNumericEdit : public TRzEdit {
  VX_CLASS(TRzNumericEdit, TRzEdit)
public:
  explicit TRzNumericEdit(TComponent* owner);

  // The number the text holds; 0 when it holds none.
  double Value() const;
  // Shows the value through the display format (rounded to a whole number when IntegersOnly).
  void SetValue(double value);
  // The value truncated toward zero, within the range of int.
  int IntValue() const;
  void SetIntValue(int value) { SetValue(value); }

  bool IntegersOnly() const { return FIntegersOnly; }
  void SetIntegersOnly(bool value) { FIntegersOnly = value; }
  UnicodeString DisplayFormat() const { return FDisplayFormat; }
  // Shows the value in the new format at once unless the user is typing in the edit.
  void SetDisplayFormat(const UnicodeString& format);
  // The range the edit brings a typed value into when the user leaves it; none while Min >= Max.
  // A value set by code is shown as it is.
  double Min() const { return FMin; }
  void SetMin(double value) { FMin = value; }
  double Max() const { return FMax; }
  void SetMax(double value) { FMax = value; }

  void DoExit() override;
  static void DeclareProperties(TPropertyList& properties);

protected:
  // Digits; a '-' first when the range allows negative values; one '.' unless IntegersOnly.
  bool Accepts(const UnicodeString& text) const override;

private:
  void Reformat(double value);
  bool FIntegersOnly = true;
  UnicodeString FDisplayFormat = L"0";
  double FMin = 0;
  double FMax = 0;
};

void RegisterRzEditClasses();
