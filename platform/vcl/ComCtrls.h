// Common controls: tab controls and page controls with their sheets, status bars with panels, and
// tool bars with their buttons.
#pragma once

#include <memory>

#include "platform/vcl/Collection.h"
#include "platform/vcl/StdCtrls.h"

// A windowed control that paints itself (the base of many third-party controls).
class TCustomControl : public TWinControl {
  VX_CLASS(TCustomControl, TWinControl)
public:
  using TWinControl::TWinControl;
};

// Height of the row of tabs along the top of a tab or page control.
constexpr int TabRowHeight = 24;
// The room a tab control gives its children: inside its frame, below the row of tabs when it shows one.
void TabDisplayRect(bool hasTabs, int& left, int& top, int& right, int& bottom);

class TCustomTabControl : public TWinControl {
  VX_CLASS(TCustomTabControl, TWinControl)
public:
  explicit TCustomTabControl(TComponent* owner);
  // The focus shows on the chosen tab.
  bool ShowsFocus() const override { return HasTabs(); }

protected:
  // Whether a row of tabs shows above the children.
  virtual bool HasTabs() const { return true; }
  void AdjustClientRect(int& left, int& top, int& right, int& bottom) const override {
    TabDisplayRect(HasTabs(), left, top, right, bottom);
  }
};

class TTabControl : public TCustomTabControl {
  VX_CLASS(TTabControl, TCustomTabControl)
public:
  explicit TTabControl(TComponent* owner);
  TStrings* Tabs() const { return FTabs.get(); }
  int TabIndex() const { return FTabIndex; }
  void SetTabIndex(int index);
  TNotifyEvent OnChange;
  void Loaded() override;
  static void DeclareProperties(TPropertyList& properties);

protected:
  bool HasTabs() const override { return FTabs->Count() > 0; }

private:
  void TabsChanged();
  std::unique_ptr<TControlItems> FTabs;
  int FTabIndex = -1;
};

class TPageControl;

class TTabSheet : public TWinControl {
  VX_CLASS(TTabSheet, TWinControl)
public:
  explicit TTabSheet(TComponent* owner) : TWinControl(owner) {}
  TPageControl* PageControl() const;
  void SetPageControl(TPageControl* control);
  bool TabVisible() const { return FTabVisible; }
  void SetTabVisible(bool value) { FTabVisible = value; }
  void SetParent(TWinControl* parent) override;
  // On a page control a sheet fills its client area, whatever place it is given (a translation entry
  // written for another language holds the geometry of that language's page control).
  void SetBounds(int left, int top, int width, int height) override;
  static void DeclareProperties(TPropertyList& properties);

protected:
  // The caption is the tab's text on the page control.
  void TextChanged() override;

private:
  bool FTabVisible = true;
};

// Sheets one above the other below a row of tabs; only the active sheet shows.
class TPageControl : public TCustomTabControl {
  VX_CLASS(TPageControl, TCustomTabControl)
public:
  // Height of the row of tabs above the sheets.
  static constexpr int TabHeight = TabRowHeight;

  using TCustomTabControl::TCustomTabControl;
  int PageCount() const;
  TTabSheet* Pages(int index) const;  // raises EListError outside 0..PageCount()-1
  int ActivePageIndex() const;        // -1 without an active page
  TTabSheet* ActivePage() const { return FActivePage; }
  void SetActivePage(TTabSheet* page);
  // Where the sheets go: inside the frame below the tabs.
  void GetSheetBounds(int& left, int& top, int& width, int& height) const;
  void Notification(TComponent* component, TOperation operation) override;
  void Loaded() override;
  TNotifyEvent OnChange;
  static void DeclareProperties(TPropertyList& properties);

protected:
  void AlignControls() override;

private:
  TTabSheet* FActivePage = nullptr;
};

class TStatusPanel : public TCollectionItem {
  VX_CLASS(TStatusPanel, TCollectionItem)
public:
  using TCollectionItem::TCollectionItem;
  UnicodeString Text() const { return FText; }
  void SetText(const UnicodeString& text);
  int Width() const { return FWidth; }
  void SetWidth(int width);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  void Assign(const TPersistent* source) override;
  static void DeclareProperties(TPropertyList& properties);

private:
  UnicodeString FText;
  int FWidth = 50;
  TAlignment FAlignment = taLeftJustify;
};

class TStatusBar : public TWinControl {
  VX_CLASS(TStatusBar, TWinControl)
public:
  explicit TStatusBar(TComponent* owner);
  TOwnedCollection<TStatusPanel>* Panels() const { return FPanels.get(); }
  bool SimplePanel() const { return FSimplePanel; }
  void SetSimplePanel(bool value);
  UnicodeString SimpleText() const { return FSimpleText; }
  void SetSimpleText(const UnicodeString& text);
  static void DeclareProperties(TPropertyList& properties);

private:
  std::unique_ptr<TOwnedCollection<TStatusPanel>> FPanels;
  bool FSimplePanel = false;
  UnicodeString FSimpleText;
};

class TToolBar : public TWinControl {
  VX_CLASS(TToolBar, TWinControl)
public:
  explicit TToolBar(TComponent* owner);
};

class TToolButton : public TGraphicControl {
  VX_CLASS(TToolButton, TGraphicControl)
public:
  explicit TToolButton(TComponent* owner);
  int ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int value) { FImageIndex = value; }
  static void DeclareProperties(TPropertyList& properties);

private:
  int FImageIndex = -1;
};
