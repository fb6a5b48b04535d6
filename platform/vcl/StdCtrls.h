// Standard controls: labels, edits, memos, list and combo boxes, buttons, check boxes, radio
// buttons, group boxes and static texts, with the class chains that the form files and the
// translation units expect (TButton, TCheckBox and TRadioButton under TButtonControl; TCheckListBox
// beside TListBox).
#pragma once

#include <memory>

#include "platform/rtl/Strings.h"
#include "platform/vcl/Controls.h"

// A control without a window of its own (labels).
class TGraphicControl : public TControl {
  VX_CLASS(TGraphicControl, TControl)
public:
  using TControl::TControl;
};

enum TTextLayout { tlTop, tlCenter, tlBottom };

class TCustomLabel : public TGraphicControl {
  VX_CLASS(TCustomLabel, TGraphicControl)
public:
  explicit TCustomLabel(TComponent* owner);
  // An auto-sized label that does not wrap takes the width of its text (its longest line) whenever its
  // text or font changes once it is loaded, its right edge staying where it is aligned right.
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool value);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool value);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value) { FTransparent = value; }
  TTextLayout Layout() const { return FLayout; }
  void SetLayout(TTextLayout value) { FLayout = value; }
  TWinControl* FocusControl() const { return FFocusControl; }
  void SetFocusControl(TWinControl* control) { FFocusControl = control; }
  void Notification(TComponent* component, TOperation operation) override;
  static void DeclareProperties(TPropertyList& properties);

protected:
  void TextChanged() override { AdjustBounds(); }
  void FontChanged() override;

private:
  void AdjustBounds();
  bool FAutoSize = true;
  TAlignment FAlignment = taLeftJustify;
  bool FWordWrap = false;
  bool FTransparent = false;
  TTextLayout FLayout = tlTop;
  TWinControl* FFocusControl = nullptr;
};

class TLabel : public TCustomLabel {
  VX_CLASS(TLabel, TCustomLabel)
public:
  using TCustomLabel::TCustomLabel;
  static void DeclareProperties(TPropertyList& properties);
};

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

// An edit keeps its caret and selection, which it shares with its widget: the user's moves reach the
// edit, and the edit's (entering selects all of the text) show in the widget.
class TCustomEdit : public TWinControl, public TFocusTarget {
  VX_CLASS(TCustomEdit, TWinControl)
public:
  explicit TCustomEdit(TComponent* owner);
  // The caret (characters before it) and the selected characters from there; a text set by code puts
  // the caret at the start with nothing selected.
  int SelStart() const { return FSelStart; }
  void SetSelStart(int position);
  int SelLength() const { return FSelLength; }
  void SetSelLength(int length);
  void SelectAll();
  // Whether entering the edit selects all of its text.
  bool AutoSelect() const { return FAutoSelect; }
  void SetAutoSelect(bool value) { FAutoSelect = value; }
  void DoEnter() override;
  // The caret or selection the user moved in the widget, taken without echoing it back.
  void UpdateSelectionFromPeer(int selStart, int selLength);
  using TWinControl::UpdateTextFromPeer;
  // A text the user typed, with the caret and selection the widget shows after the typing.
  virtual void UpdateTextFromPeer(const UnicodeString& text, int selStart, int selLength);
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool value);
  int MaxLength() const { return FMaxLength; }
  void SetMaxLength(int value) { FMaxLength = value; }
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool value) { FAutoSize = value; }
  TEditCharCase CharCase() const { return FCharCase; }
  void SetCharCase(TEditCharCase value);
  // Shown in place of every character typed (a password field); 0 shows the text itself.
  wchar_t PasswordChar() const { return FPasswordChar; }
  void SetPasswordChar(wchar_t value);
  void Clear() { SetText(UnicodeString()); }
  void SetText(const UnicodeString& text) override;

  TNotifyEvent OnChange;
  static void DeclareProperties(TPropertyList& properties);

protected:
  void TextChanged() override;
  // Sets the text in the edit's letter case, leaving the caret and selection to the caller.
  void ChangeText(const UnicodeString& text);
  int FSelStart = 0;
  int FSelLength = 0;

private:
  UnicodeString PasswordCharText() const { return FPasswordChar ? UnicodeString(FPasswordChar) : UnicodeString(); }
  void SetPasswordCharText(const UnicodeString& value) { SetPasswordChar(value.IsEmpty() ? L'\0' : value[1]); }

  wchar_t FPasswordChar = 0;
  bool FAutoSelect = true;
  bool FReadOnly = false;
  int FMaxLength = 0;
  bool FAutoSize = true;
  TEditCharCase FCharCase = ecNormal;
};

class TEdit : public TCustomEdit {
  VX_CLASS(TEdit, TCustomEdit)
public:
  using TCustomEdit::TCustomEdit;
  static void DeclareProperties(TPropertyList& properties);
};

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// The lines of a memo: every change reaches the memo's text and its peer.
class TMemoStrings : public TStringList {
public:
  explicit TMemoStrings(std::function<void()> changed) { OnChange = std::move(changed); }
};

class TCustomMemo : public TCustomEdit {
  VX_CLASS(TCustomMemo, TCustomEdit)
public:
  explicit TCustomMemo(TComponent* owner);
  TStrings* Lines() const { return FLines.get(); }
  // The lines joined by CR LF, without a line break after the last.
  void SetText(const UnicodeString& text) override;
  void UpdateTextFromPeer(const UnicodeString& text) override;
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle value);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool value);
  bool WantReturns() const { return FWantReturns; }
  void SetWantReturns(bool value) { FWantReturns = value; }
  bool WantTabs() const { return FWantTabs; }
  void SetWantTabs(bool value) { FWantTabs = value; }
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  // Entering a memo leaves its caret where it was.
  void DoEnter() override {}
  static void DeclareProperties(TPropertyList& properties);

private:
  void LinesChanged();
  std::unique_ptr<TMemoStrings> FLines;
  bool FUpdatingLines = false;
  TScrollStyle FScrollBars = ssNone;
  bool FWordWrap = true;
  bool FWantReturns = true;
  bool FWantTabs = false;
  TAlignment FAlignment = taLeftJustify;
};

class TMemo : public TCustomMemo {
  VX_CLASS(TMemo, TCustomMemo)
public:
  using TCustomMemo::TCustomMemo;
};

// Items of list-like controls: every change reaches the control's peer.
class TControlItems : public TStringList {
public:
  explicit TControlItems(std::function<void()> changed) { OnChange = std::move(changed); }
};

// The index when it names one of count items, else -1 (nothing chosen).
inline int ItemIndexInRange(int index, int count) { return index >= 0 && index < count ? index : -1; }

// What list boxes and combo boxes share: items, the selected one, and a white face.
class TCustomListControl : public TWinControl {
  VX_CLASS(TCustomListControl, TWinControl)
public:
  explicit TCustomListControl(TComponent* owner);
  TStrings* Items() const { return FItems.get(); }
  void SetItems(TStrings* items) { FItems->Assign(*items); }
  // -1 when nothing is selected; an index out of range selects nothing.
  int ItemIndex() const { return FItemIndex; }
  virtual void SetItemIndex(int index);
  // The selection the user made, taken without echoing it back.
  virtual void UpdateItemIndexFromPeer(int index);
  bool Sorted() const { return FItems->Sorted(); }
  void SetSorted(bool value) { FItems->SetSorted(value); }
  int Count() const { return FItems->Count(); }
  void Clear() { FItems->Clear(); }
  void Loaded() override;

protected:
  virtual void ItemsChanged();
  std::unique_ptr<TControlItems> FItems;
  int FItemIndex = -1;
};

class TCustomListBox : public TCustomListControl {
  VX_CLASS(TCustomListBox, TCustomListControl)
public:
  explicit TCustomListBox(TComponent* owner);
  int ItemHeight() const { return FItemHeight; }
  void SetItemHeight(int value) { FItemHeight = value; }
  bool MultiSelect() const { return FMultiSelect; }
  void SetMultiSelect(bool value) { FMultiSelect = value; }
  int Columns() const { return FColumns; }
  void SetColumns(int value) { FColumns = value; }
  static void DeclareProperties(TPropertyList& properties);

private:
  int FItemHeight = 13;
  bool FMultiSelect = false;
  int FColumns = 0;
};

class TListBox : public TCustomListBox {
  VX_CLASS(TListBox, TCustomListBox)
public:
  using TCustomListBox::TCustomListBox;
};

// A list box with a check box per item; beside TListBox, not a kind of it, as the code that tells
// list boxes by their class expects.
class TCheckListBox : public TCustomListBox {
  VX_CLASS(TCheckListBox, TCustomListBox)
public:
  using TCustomListBox::TCustomListBox;
  bool Checked(int index) const;
  void SetChecked(int index, bool checked);
  TNotifyEvent OnClickCheck;
  static void DeclareProperties(TPropertyList& properties);

protected:
  void ItemsChanged() override;

private:
  std::vector<bool> FChecked;
};

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

class TCustomComboBox : public TCustomListControl {
  VX_CLASS(TCustomComboBox, TCustomListControl)
public:
  explicit TCustomComboBox(TComponent* owner);
  // The text follows the item chosen.
  void SetItemIndex(int index) override;
  void UpdateItemIndexFromPeer(int index) override;
  void Loaded() override;
  TComboBoxStyle Style() const { return FStyle; }
  void SetStyle(TComboBoxStyle value);
  int DropDownCount() const { return FDropDownCount; }
  void SetDropDownCount(int value) { FDropDownCount = value; }
  TNotifyEvent OnChange;
  static void DeclareProperties(TPropertyList& properties);

protected:
  void TextChanged() override;

private:
  TComboBoxStyle FStyle = csDropDown;
  int FDropDownCount = 8;
};

class TComboBox : public TCustomComboBox {
  VX_CLASS(TComboBox, TCustomComboBox)
public:
  using TCustomComboBox::TCustomComboBox;
};

class TButtonControl : public TWinControl {
  VX_CLASS(TButtonControl, TWinControl)
public:
  explicit TButtonControl(TComponent* owner);
  static void DeclareProperties(TPropertyList& properties);
};

// A push button of any maker as its form's keyboard knows it: Enter clicks the default button (or
// the push button that has the focus), Escape the cancel button.
class TPushButtonKeys {
public:
  virtual ~TPushButtonKeys() = default;
  bool Default() const { return FDefault; }
  void SetDefault(bool value) { FDefault = value; }
  bool Cancel() const { return FCancel; }
  void SetCancel(bool value) { FCancel = value; }
  // Cancel and Default as form files keep them.
  static void DeclareKeys(TPropertyList& properties);

private:
  bool FDefault = false;
  bool FCancel = false;
};

class TButton : public TButtonControl, public TPushButtonKeys {
  VX_CLASS(TButton, TButtonControl)
public:
  explicit TButton(TComponent* owner) : TButtonControl(owner) {}
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult value) { FModalResult = value; }
  // OnClick, then the button's ModalResult reaches its form.
  void Click() override;
  static void DeclareProperties(TPropertyList& properties);

private:
  TModalResult FModalResult = mrNone;
};

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCheckBox : public TButtonControl {
  VX_CLASS(TCheckBox, TButtonControl)
public:
  explicit TCheckBox(TComponent* owner) : TButtonControl(owner) {}
  bool Checked() const { return FState == cbChecked; }
  void SetChecked(bool value) { SetState(value ? cbChecked : cbUnchecked); }
  TCheckBoxState State() const { return FState; }
  void SetState(TCheckBoxState state);
  // A click by the user: toggles, then OnClick.
  void Toggle();
  bool AllowGrayed() const { return FAllowGrayed; }
  void SetAllowGrayed(bool value) { FAllowGrayed = value; }
  static void DeclareProperties(TPropertyList& properties);

private:
  TCheckBoxState FState = cbUnchecked;
  bool FAllowGrayed = false;
};

class TRadioButton : public TButtonControl {
  VX_CLASS(TRadioButton, TButtonControl)
public:
  explicit TRadioButton(TComponent* owner) : TButtonControl(owner) {}
  bool Checked() const { return FChecked; }
  // Checking one radio button unchecks its siblings.
  void SetChecked(bool value);
  static void DeclareProperties(TPropertyList& properties);

private:
  bool FChecked = false;
};

class TCustomGroupBox : public TWinControl {
  VX_CLASS(TCustomGroupBox, TWinControl)
public:
  using TWinControl::TWinControl;
};

class TGroupBox : public TCustomGroupBox {
  VX_CLASS(TGroupBox, TCustomGroupBox)
public:
  using TCustomGroupBox::TCustomGroupBox;
  static void DeclareProperties(TPropertyList& properties);
};

class TCustomStaticText : public TWinControl {
  VX_CLASS(TCustomStaticText, TWinControl)
public:
  using TWinControl::TWinControl;
};

class TStaticText : public TCustomStaticText {
  VX_CLASS(TStaticText, TCustomStaticText)
public:
  using TCustomStaticText::TCustomStaticText;
  static void DeclareProperties(TPropertyList& properties);
};

// The Caption property, for the classes that publish it.
void DeclareCaption(TPropertyList& properties);
// A button's ModalResult reaching the form it sits on (nothing for mrNone).
void PassModalResult(TControl* button, TModalResult result);
