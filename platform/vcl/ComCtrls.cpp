/*
 * Implements tab controls, page controls with their sheets, status bars and tool bars.
 * TabDisplayRect shrinks a client rectangle by the frame and the tab row. Tab controls use it
 * through AdjustClientRect, and GetSheetBounds uses it to size every sheet. Sheets are child
 * controls of a page control. Moving a sheet realigns and refreshes the page controls it leaves
 * and joins, and SetActivePage leaves only the chosen sheet visible. Status panels live in an
 * owned collection whose OnChange notifies the status bar's peer.
 */
#include "platform/vcl/ComCtrls.h"

#include <algorithm>

VX_IMPLEMENT_CLASS(TCustomControl, TWinControl)
VX_IMPLEMENT_CLASS(TCustomTabControl, TWinControl)
VX_IMPLEMENT_CLASS(TTabControl, TCustomTabControl)
VX_IMPLEMENT_CLASS(TTabSheet, TWinControl)
VX_IMPLEMENT_CLASS(TPageControl, TCustomTabControl)
VX_IMPLEMENT_CLASS(TStatusPanel, TCollectionItem)
VX_IMPLEMENT_CLASS(TStatusBar, TWinControl)
VX_IMPLEMENT_CLASS(TToolBar, TWinControl)
VX_IMPLEMENT_CLASS(TToolButton, TGraphicControl)

void TabDisplayRect(bool hasTabs, int& left, int& top, int& right, int& bottom) {
  constexpr int kFrame = 4;
  // Example with tabs on a 289 by 193 client: left 4, top 28, right 285, bottom 189; the max calls
  // keep right at least left and bottom at least top, so a tiny control gets an empty area rather
  // than a negative one.
  left += kFrame;
  top += (hasTabs ? TabRowHeight : 0) + kFrame;
  right = std::max(left, right - kFrame);
  bottom = std::max(top, bottom - kFrame);
}

TCustomTabControl::TCustomTabControl(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 289, 193);
  InitTabStop(true);
}

TTabControl::TTabControl(TComponent* owner)
    : TCustomTabControl(owner), FTabs(std::make_unique<TControlItems>([this] { TabsChanged(); })) {}

void TTabControl::TabsChanged() {
  // While loading, the tabs may still be arriving; Loaded checks the index once they are all read.
  if (!ComponentState().Contains(csLoading)) {
    // The first tab added is the chosen one, as the window system's tab control makes it.
    if (FTabIndex >= FTabs->Count()) FTabIndex = FTabs->Count() - 1;
    if (FTabIndex < 0 && FTabs->Count() > 0) FTabIndex = 0;
  }
  NotifyPeer(TPeerChange::Items);
  // The row of tabs comes and goes with the tabs: the children's room changes with it.
  Realign();
}

void TTabControl::SetTabIndex(int index) {
  // A form file may store the index before the tabs: keep it as read until loading ends.
  if (!ComponentState().Contains(csLoading)) index = ItemIndexInRange(index, FTabs->Count());
  if (index == FTabIndex) return;
  FTabIndex = index;
  NotifyPeer(TPeerChange::ItemIndex);
  // Reading TabIndex from a form file never fires OnChange.
  if (OnChange && !ComponentState().Contains(csLoading)) OnChange(this);
}

void TTabControl::Loaded() {
  TCustomTabControl::Loaded();
  // The index kept as read during loading is brought into range now that every tab is there, and
  // the peer is told even if it did not change.
  FTabIndex = ItemIndexInRange(FTabIndex, FTabs->Count());
  NotifyPeer(TPeerChange::ItemIndex);
}

void TTabControl::DeclareProperties(TPropertyList& p) {
  p.Strings(L"Tabs", &TTabControl::Tabs);
  p.Integer(L"TabIndex", &TTabControl::TabIndex, &TTabControl::SetTabIndex).DefaultValue(-1LL);
  p.Event(L"OnChange", &TTabControl::OnChange);
}

TPageControl* TTabSheet::PageControl() const { return dynamic_cast<TPageControl*>(Parent()); }

void TTabSheet::SetPageControl(TPageControl* control) { SetParent(control); }

void TTabSheet::SetParent(TWinControl* parent) {
  TWinControl* old = Parent();
  TWinControl::SetParent(parent);
  // Both the old and the new parent are visited so that a sheet moving between page controls
  // updates both tab rows; a null parent or one that is not a page control is skipped by the cast.
  for (TWinControl* p : {old, parent})
    if (auto* pages = dynamic_cast<TPageControl*>(p)) {
      pages->Realign();
      pages->NotifyPeer(TPeerChange::Items);
    }
}

void TTabSheet::SetBounds(int left, int top, int width, int height) {
  // GetSheetBounds overwrites all four values, so on a page control the place passed in is
  // ignored.
  if (TPageControl* pages = PageControl()) pages->GetSheetBounds(left, top, width, height);
  TWinControl::SetBounds(left, top, width, height);
}

void TTabSheet::TextChanged() {
  if (auto* pages = PageControl()) pages->NotifyPeer(TPeerChange::Items);
}

void TTabSheet::DeclareProperties(TPropertyList& p) {
  DeclareCaption(p);
  // Which sheet shows is the page control's ActivePage; its place is the page control's to give.
  auto never = [](const TObject&) { return false; };
  p.Boolean(L"Visible", &TControl::Visible, &TControl::SetVisible).StoredWhen(never);
  p.Integer(L"Left", &TControl::Left, &TControl::SetLeft).StoredWhen(never);
  p.Integer(L"Top", &TControl::Top, &TControl::SetTop).StoredWhen(never);
  p.Integer(L"Width", &TControl::Width, &TControl::SetWidth).StoredWhen(never);
  p.Integer(L"Height", &TControl::Height, &TControl::SetHeight).StoredWhen(never);
  p.Boolean(L"TabVisible", &TTabSheet::TabVisible, &TTabSheet::SetTabVisible).DefaultValue(1LL);
}

int TPageControl::PageCount() const {
  int count = 0;
  for (int i = 0; i < ControlCount(); ++i)
    if (dynamic_cast<TTabSheet*>(Controls(i))) ++count;
  return count;
}

TTabSheet* TPageControl::Pages(int index) const {
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* sheet = dynamic_cast<TTabSheet*>(Controls(i)); sheet && index-- == 0) return sheet;
  throw EListError(L"List index out of bounds");
}

int TPageControl::ActivePageIndex() const {
  // Each step calls PageCount and Pages, each of which walks every child.
  for (int i = 0; i < PageCount(); ++i)
    if (Pages(i) == FActivePage) return i;
  return -1;
}

void TPageControl::SetActivePage(TTabSheet* page) {
  // A null page is accepted and hides every sheet.
  if (page && page->Parent() != this) throw EInvalidOperation(L"The page is not on this page control");
  bool changed = page != FActivePage;
  FActivePage = page;
  for (int i = 0; i < PageCount(); ++i) Pages(i)->SetVisible(Pages(i) == page);
  // The peer hears about it on every call, but OnChange fires only when the page really changed
  // and not while loading.
  NotifyPeer(TPeerChange::ItemIndex);
  if (changed && OnChange && !ComponentState().Contains(csLoading)) OnChange(this);
}

void TPageControl::Notification(TComponent* component, TOperation operation) {
  TCustomTabControl::Notification(component, operation);
  // Clears the reference when the active sheet is being removed, so ActivePage stops pointing at
  // it.
  if (operation == opRemove && component == FActivePage) FActivePage = nullptr;
}

void TPageControl::Loaded() {
  TCustomTabControl::Loaded();
  // Runs SetActivePage even when ActivePage was read, since loading does not apply the visibility
  // of the sheets; with none read, the first sheet becomes active.
  SetActivePage(FActivePage ? FActivePage : PageCount() > 0 ? Pages(0) : nullptr);
}

void TPageControl::GetSheetBounds(int& left, int& top, int& width, int& height) const {
  // With a 289 by 193 client this gives left 4, top 28, width 281, height 161.
  int right = ClientWidth(), bottom = ClientHeight();
  left = top = 0;
  AdjustClientRect(left, top, right, bottom);
  width = right - left;
  height = bottom - top;
}

void TPageControl::AlignControls() {
  TCustomTabControl::AlignControls();
  int left = 0, top = 0, width = 0, height = 0;
  GetSheetBounds(left, top, width, height);
  // Every sheet gets the same rectangle; only visibility tells them apart.
  for (int i = 0; i < PageCount(); ++i) Pages(i)->SetBounds(left, top, width, height);
}

void TPageControl::DeclareProperties(TPropertyList& p) {
  p.Component(L"ActivePage", &TPageControl::ActivePage, &TPageControl::SetActivePage);
  p.Event(L"OnChange", &TPageControl::OnChange);
}

void TStatusPanel::SetText(const UnicodeString& text) {
  FText = text;
  // The setters store without comparing, so setting the same value still reaches the collection's
  // OnChange and the status bar's peer.
  Changed();
}

void TStatusPanel::SetWidth(int width) {
  FWidth = width;
  Changed();
}

void TStatusPanel::SetAlignment(TAlignment value) {
  FAlignment = value;
  Changed();
}

void TStatusPanel::Assign(const TPersistent* source) {
  auto* other = dynamic_cast<const TStatusPanel*>(source);
  if (!other) return TCollectionItem::Assign(source);
  FText = other->FText;
  FWidth = other->FWidth;
  FAlignment = other->FAlignment;
  // All three fields are copied directly, so one Changed covers the whole copy.
  Changed();
}

void TStatusPanel::DeclareProperties(TPropertyList& p) {
  p.Enum(L"Alignment", &TStatusPanel::Alignment, &TStatusPanel::SetAlignment, AlignmentIdents())
      .DefaultValue(static_cast<long long>(taLeftJustify));
  p.String(L"Text", &TStatusPanel::Text, &TStatusPanel::SetText);
  p.Integer(L"Width", &TStatusPanel::Width, &TStatusPanel::SetWidth);
}

TStatusBar::TStatusBar(TComponent* owner)
    : TWinControl(owner), FPanels(std::make_unique<TOwnedCollection<TStatusPanel>>(this)) {
  // Every panel change, and every change to the list, reaches the status bar's peer as an Items
  // change.
  FPanels->OnChange = [this] { NotifyPeer(TPeerChange::Items); };
  SetBounds(0, 0, 185, 19);
  SetAlign(alBottom);
}

void TStatusBar::SetSimplePanel(bool value) {
  // Switching between one simple panel and the panel list changes what the peer shows as items, so
  // Items is reported rather than Text.
  FSimplePanel = value;
  NotifyPeer(TPeerChange::Items);
}

void TStatusBar::SetSimpleText(const UnicodeString& text) {
  FSimpleText = text;
  NotifyPeer(TPeerChange::Text);
}

void TStatusBar::DeclareProperties(TPropertyList& p) {
  p.Enum(L"Align", &TControl::Align, &TControl::SetAlign, AlignIdents()).DefaultValue(static_cast<long long>(alBottom));
  p.Collection(L"Panels", &TStatusBar::Panels);
  p.Boolean(L"SimplePanel", &TStatusBar::SimplePanel, &TStatusBar::SetSimplePanel).DefaultValue(0LL);
  p.String(L"SimpleText", &TStatusBar::SimpleText, &TStatusBar::SetSimpleText);
}

TToolBar::TToolBar(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 150, 29);
  SetAlign(alTop);
}

TToolButton::TToolButton(TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 23, 22); }

void TToolButton::DeclareProperties(TPropertyList& p) {
  DeclareCaption(p);
  // Defaults to -1, the field's initial value.
  p.Integer(L"ImageIndex", &TToolButton::ImageIndex, &TToolButton::SetImageIndex).DefaultValue(-1LL);
}
