// Components of the third-party packs the stored forms use, under their own class names and
// ancestor chains, since the translation units recognise components by class name: Raize panels,
// group boxes, radio and check groups, buttons, tab controls, combo and list boxes, group bars and
// groups, dialog-button panels and tool buttons; DevExpress grid columns; the report pack's page
// and label. Each carries the properties the translation entries read and set.
#pragma once

#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ExtCtrls.h"

// ---- Raize ----

class TRzCustomPanel : public TCustomPanel {
  VX_CLASS(TRzCustomPanel, TCustomPanel)
public:
  using TCustomPanel::TCustomPanel;
};

class TRzPanel : public TRzCustomPanel {
  VX_CLASS(TRzPanel, TRzCustomPanel)
public:
  using TRzCustomPanel::TRzCustomPanel;
};

class TRzSizePanel : public TRzCustomPanel {
  VX_CLASS(TRzSizePanel, TRzCustomPanel)
public:
  using TRzCustomPanel::TRzCustomPanel;
};

class TRzCustomGroupBox : public TCustomGroupBox {
  VX_CLASS(TRzCustomGroupBox, TCustomGroupBox)
public:
  using TCustomGroupBox::TCustomGroupBox;
  static void DeclareProperties(TPropertyList& properties);
};

class TRzGroupBox : public TRzCustomGroupBox {
  VX_CLASS(TRzGroupBox, TRzCustomGroupBox)
public:
  using TRzCustomGroupBox::TRzCustomGroupBox;
};

// Asked before the chosen item changes, with the new index; clearing allowChange keeps the old one.
using TRzRadioGroupChangingEvent = std::function<void(TObject* sender, int newIndex, bool& allowChange)>;

// Items shown as radio buttons in columns, one chosen.
class TRzCustomRadioGroup : public TRzCustomGroupBox {
  VX_CLASS(TRzCustomRadioGroup, TRzCustomGroupBox)
public:
  explicit TRzCustomRadioGroup(TComponent* owner);
  TStrings* Items() const { return FChoice.Items(); }
  int ItemIndex() const { return FChoice.Index(); }
  // A change made after reading, by code or by the user, asks OnChanging first and is told by OnChange.
  void SetItemIndex(int index);
  int Columns() const { return FColumns; }
  void SetColumns(int value);
  TRzRadioGroupChangingEvent OnChanging;
  TNotifyEvent OnChange;
  void Loaded() override;
  static void DeclareProperties(TPropertyList& properties);

private:
  TRadioGroupChoice FChoice{*this};
  int FColumns = 1;
};

class TRzRadioGroup : public TRzCustomRadioGroup {
  VX_CLASS(TRzRadioGroup, TRzCustomRadioGroup)
public:
  using TRzCustomRadioGroup::TRzCustomRadioGroup;
};

// Items shown as check boxes, each checked or not.
class TRzCustomCheckGroup : public TRzCustomGroupBox {
  VX_CLASS(TRzCustomCheckGroup, TRzCustomGroupBox)
public:
  explicit TRzCustomCheckGroup(TComponent* owner);
  TStrings* Items() const { return FItems.get(); }
  bool ItemChecked(int index) const;
  void SetItemChecked(int index, bool checked);
  static void DeclareProperties(TPropertyList& properties);

private:
  std::unique_ptr<TControlItems> FItems;
  std::vector<bool> FChecked;
};

class TRzCheckGroup : public TRzCustomCheckGroup {
  VX_CLASS(TRzCheckGroup, TRzCustomCheckGroup)
public:
  using TRzCustomCheckGroup::TRzCustomCheckGroup;
};

class TRzCustomButton : public TCustomControl {
  VX_CLASS(TRzCustomButton, TCustomControl)
public:
  explicit TRzCustomButton(TComponent* owner);
  static void DeclareProperties(TPropertyList& properties);
};

class TRzButton : public TRzCustomButton, public TPushButtonKeys {
  VX_CLASS(TRzButton, TRzCustomButton)
public:
  using TRzCustomButton::TRzCustomButton;
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult value) { FModalResult = value; }
  void Click() override;
  static void DeclareProperties(TPropertyList& properties);

private:
  TModalResult FModalResult = mrNone;
};

class TRzBitBtn : public TRzButton {
  VX_CLASS(TRzBitBtn, TRzButton)
public:
  using TRzButton::TRzButton;
};

class TRzTabCollectionItem : public TCollectionItem {
  VX_CLASS(TRzTabCollectionItem, TCollectionItem)
public:
  using TCollectionItem::TCollectionItem;
  UnicodeString Caption() const { return FCaption; }
  void SetCaption(const UnicodeString& caption);
  UnicodeString Hint() const { return FHint; }
  void SetHint(const UnicodeString& hint) { FHint = hint; }
  void Assign(const TPersistent* source) override;
  static void DeclareProperties(TPropertyList& properties);

private:
  UnicodeString FCaption;
  UnicodeString FHint;
};

class TRzCustomTabControl : public TCustomControl {
  VX_CLASS(TRzCustomTabControl, TCustomControl)
public:
  explicit TRzCustomTabControl(TComponent* owner);
};

class TRzTabControl : public TRzCustomTabControl {
  VX_CLASS(TRzTabControl, TRzCustomTabControl)
public:
  explicit TRzTabControl(TComponent* owner);
  TOwnedCollection<TRzTabCollectionItem>* Tabs() const { return FTabs.get(); }
  int TabIndex() const { return FTabIndex; }
  // A change made in code runs OnChange too, as a click on a tab does (not while the form loads).
  void SetTabIndex(int index);
  // The focus shows on the chosen tab.
  bool ShowsFocus() const override { return FTabs->Count() > 0; }
  TNotifyEvent OnChange;
  static void DeclareProperties(TPropertyList& properties);

protected:
  void AdjustClientRect(int& left, int& top, int& right, int& bottom) const override {
    TabDisplayRect(FTabs->Count() > 0, left, top, right, bottom);
  }

private:
  std::unique_ptr<TOwnedCollection<TRzTabCollectionItem>> FTabs;
  int FTabIndex = 0;
};

class TRzTabSheet : public TCustomControl {
  VX_CLASS(TRzTabSheet, TCustomControl)
public:
  using TCustomControl::TCustomControl;
  bool TabVisible() const { return FTabVisible; }
  void SetTabVisible(bool value) { FTabVisible = value; }
  static void DeclareProperties(TPropertyList& properties);

private:
  bool FTabVisible = true;
};

// Its sheets are its child controls; only the active one shows. With every tab hidden the pages are
// switched by code alone.
class TRzPageControl : public TRzCustomTabControl {
  VX_CLASS(TRzPageControl, TRzCustomTabControl)
public:
  using TRzCustomTabControl::TRzCustomTabControl;
  TRzTabSheet* ActivePage() const { return FActivePage; }
  void SetActivePage(TRzTabSheet* page);
  // Hides or shows the tab of every sheet.
  void SetTabsVisible(bool visible);
  // The focus shows on the active sheet's tab.
  bool ShowsFocus() const override;

private:
  TRzTabSheet* FActivePage = nullptr;
};

class TRzCustomComboBox : public TCustomComboBox {
  VX_CLASS(TRzCustomComboBox, TCustomComboBox)
public:
  using TCustomComboBox::TCustomComboBox;
};

class TRzComboBox : public TRzCustomComboBox {
  VX_CLASS(TRzComboBox, TRzCustomComboBox)
public:
  using TRzCustomComboBox::TRzCustomComboBox;
};

class TRzCustomListBox : public TCustomListBox {
  VX_CLASS(TRzCustomListBox, TCustomListBox)
public:
  using TCustomListBox::TCustomListBox;
};

class TRzListBox : public TRzCustomListBox {
  VX_CLASS(TRzListBox, TRzCustomListBox)
public:
  using TRzCustomListBox::TRzCustomListBox;
};

class TRzTabbedListBox : public TRzListBox {
  VX_CLASS(TRzTabbedListBox, TRzListBox)
public:
  using TRzListBox::TRzListBox;
};

class TRzGroupBar : public TCustomControl {
  VX_CLASS(TRzGroupBar, TCustomControl)
public:
  explicit TRzGroupBar(TComponent* owner);
  static void DeclareProperties(TPropertyList& properties);
};

class TRzGroupItem : public TCollectionItem {
  VX_CLASS(TRzGroupItem, TCollectionItem)
public:
  using TCollectionItem::TCollectionItem;
  UnicodeString Caption() const { return FCaption; }
  void SetCaption(const UnicodeString& caption);
  void Assign(const TPersistent* source) override;
  static void DeclareProperties(TPropertyList& properties);

private:
  UnicodeString FCaption;
};

// A group of a group bar: a caption, items, and the height it has when opened.
class TRzGroup : public TCustomControl {
  VX_CLASS(TRzGroup, TCustomControl)
public:
  explicit TRzGroup(TComponent* owner);
  TOwnedCollection<TRzGroupItem>* Items() const { return FItems.get(); }
  int OpenedHeight() const { return FOpenedHeight; }
  void SetOpenedHeight(int value) { FOpenedHeight = value; }
  static void DeclareProperties(TPropertyList& properties);

private:
  std::unique_ptr<TOwnedCollection<TRzGroupItem>> FItems;
  int FOpenedHeight = 0;
};

// A panel carrying OK, Cancel and Help buttons; buttons are numbered 1 (OK), 2 (Cancel), 3 (Help).
class TRzDialogButtons : public TRzCustomPanel {
  VX_CLASS(TRzDialogButtons, TRzCustomPanel)
public:
  explicit TRzDialogButtons(TComponent* owner);
  // An index outside 1..3 reads as empty or 0 and sets nothing.
  UnicodeString ButtonCaption(int index) const;
  void SetButtonCaption(int index, const UnicodeString& caption);
  int ButtonWidth(int index) const;
  void SetButtonWidth(int index, int width);
  bool ButtonShown(int index) const;
  void SetButtonShown(int index, bool shown);

  UnicodeString CaptionOk() const { return ButtonCaption(1); }
  void SetCaptionOk(const UnicodeString& c) { SetButtonCaption(1, c); }
  UnicodeString CaptionCancel() const { return ButtonCaption(2); }
  void SetCaptionCancel(const UnicodeString& c) { SetButtonCaption(2, c); }
  UnicodeString CaptionHelp() const { return ButtonCaption(3); }
  void SetCaptionHelp(const UnicodeString& c) { SetButtonCaption(3, c); }
  int WidthOk() const { return ButtonWidth(1); }
  void SetWidthOk(int w) { SetButtonWidth(1, w); }
  int WidthCancel() const { return ButtonWidth(2); }
  void SetWidthCancel(int w) { SetButtonWidth(2, w); }
  int WidthHelp() const { return ButtonWidth(3); }
  void SetWidthHelp(int w) { SetButtonWidth(3, w); }
  bool ShowOKButton() const { return ButtonShown(1); }
  void SetShowOKButton(bool v) { SetButtonShown(1, v); }
  bool ShowCancelButton() const { return ButtonShown(2); }
  void SetShowCancelButton(bool v) { SetButtonShown(2, v); }
  bool ShowHelpButton() const { return ButtonShown(3); }
  void SetShowHelpButton(bool v) { SetButtonShown(3, v); }
  TModalResult ModalResultOk() const { return FResults[0]; }
  void SetModalResultOk(TModalResult v) { FResults[0] = v; }
  TModalResult ModalResultCancel() const { return FResults[1]; }
  void SetModalResultCancel(TModalResult v) { FResults[1] = v; }
  TModalResult ModalResultHelp() const { return FResults[2]; }
  void SetModalResultHelp(TModalResult v) { FResults[2] = v; }

  // A click on button 1, 2 or 3: its modal result reaches the form, then its event runs.
  void ClickButton(int index);
  TNotifyEvent OnClickOk;
  TNotifyEvent OnClickCancel;
  TNotifyEvent OnClickHelp;
  static void DeclareProperties(TPropertyList& properties);

private:
  TModalResult FResults[3] = {mrOk, mrCancel, mrNone};
  UnicodeString FCaptions[3] = {L"OK", L"Cancel", L"&Help"};
  int FWidths[3] = {75, 75, 75};
  bool FShown[3] = {true, true, false};
};

class TRzToolButton : public TGraphicControl {
  VX_CLASS(TRzToolButton, TGraphicControl)
public:
  explicit TRzToolButton(TComponent* owner);
  static void DeclareProperties(TPropertyList& properties);
};

// ---- DevExpress grid ----

class TcxComponent : public TComponent {
  VX_CLASS(TcxComponent, TComponent)
public:
  using TComponent::TComponent;
};

class TcxControl : public TCustomControl {
  VX_CLASS(TcxControl, TCustomControl)
public:
  using TCustomControl::TCustomControl;
};

class TcxGrid : public TcxControl {
  VX_CLASS(TcxGrid, TcxControl)
public:
  using TcxControl::TcxControl;
  // Its views, then its controls.
  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;
};

class TcxCustomGridTableItem;

class TcxCustomGridView : public TcxComponent {
  VX_CLASS(TcxCustomGridView, TcxComponent)
public:
  using TcxComponent::TcxComponent;
  ~TcxCustomGridView() override;
  int ItemCount() const { return static_cast<int>(FItems.size()); }
  TcxCustomGridTableItem* Items(int index) const { return FItems.at(static_cast<size_t>(index)); }
  // Inside its grid's block of a form file, or the form's own when it has no grid.
  bool HasParent() const override { return FGrid != nullptr; }
  TComponent* GetParentComponent() const override { return FGrid; }
  void SetParentComponent(TComponent* parent) override { FGrid = dynamic_cast<TcxGrid*>(parent); }
  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;

private:
  friend class TcxCustomGridTableItem;
  TcxGrid* FGrid = nullptr;
  std::vector<TcxCustomGridTableItem*> FItems;  // not owned: the form owns the columns
};

class TcxGridTableView : public TcxCustomGridView {
  VX_CLASS(TcxGridTableView, TcxCustomGridView)
public:
  using TcxCustomGridView::TcxCustomGridView;
};

class TcxGridDBTableView : public TcxGridTableView {
  VX_CLASS(TcxGridDBTableView, TcxGridTableView)
public:
  using TcxGridTableView::TcxGridTableView;
};

class TcxCustomGridTableItem : public TcxComponent {
  VX_CLASS(TcxCustomGridTableItem, TcxComponent)
public:
  using TcxComponent::TcxComponent;
  ~TcxCustomGridTableItem() override;
  UnicodeString Caption() const { return FCaption; }
  void SetCaption(const UnicodeString& caption) { FCaption = caption; }
  int Width() const { return FWidth; }
  void SetWidth(int width) { FWidth = width; }
  bool Visible() const { return FVisible; }
  void SetVisible(bool value) { FVisible = value; }
  TcxCustomGridView* GridView() const { return FView; }
  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override { return FView; }
  void SetParentComponent(TComponent* parent) override;
  static void DeclareProperties(TPropertyList& properties);

private:
  friend class TcxCustomGridView;
  UnicodeString FCaption;
  int FWidth = 64;
  bool FVisible = true;
  TcxCustomGridView* FView = nullptr;
};

class TcxGridColumn : public TcxCustomGridTableItem {
  VX_CLASS(TcxGridColumn, TcxCustomGridTableItem)
public:
  using TcxCustomGridTableItem::TcxCustomGridTableItem;
};

class TcxGridDBColumn : public TcxGridColumn {
  VX_CLASS(TcxGridDBColumn, TcxGridColumn)
public:
  using TcxGridColumn::TcxGridColumn;
};

// ---- report pack ----

class TCustomQuickRep : public TCustomPanel {
  VX_CLASS(TCustomQuickRep, TCustomPanel)
public:
  using TCustomPanel::TCustomPanel;
};

class TQuickRep : public TCustomQuickRep {
  VX_CLASS(TQuickRep, TCustomQuickRep)
public:
  using TCustomQuickRep::TCustomQuickRep;
};

class TQRPrintable : public TCustomPanel {
  VX_CLASS(TQRPrintable, TCustomPanel)
public:
  using TCustomPanel::TCustomPanel;
};

class TQRCustomLabel : public TQRPrintable {
  VX_CLASS(TQRCustomLabel, TQRPrintable)
public:
  using TQRPrintable::TQRPrintable;
};

class TQRLabel : public TQRCustomLabel {
  VX_CLASS(TQRLabel, TQRCustomLabel)
public:
  using TQRCustomLabel::TQRCustomLabel;
};
