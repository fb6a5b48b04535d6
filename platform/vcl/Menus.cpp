/*
 * Menu items form a tree through each item's parent pointer and list of sub-items, which the item
 * does not own. Every change to an item, and every add or remove, calls Changed, which climbs to
 * the root. Only a TMenu's invisible root has its menu set, so only items hung under a menu reach
 * that menu's OnChange. The parent and children overrides let form files nest items inside their
 * menu. TPopupMenu::Popup records the point, then runs OnPopup, then asks the widget set to show
 * the menu.
 */
#include "platform/vcl/Menus.h"

#include <algorithm>

#include "platform/vcl/ControlPeer.h"

VX_IMPLEMENT_CLASS(TMenuItem, TComponent)
VX_IMPLEMENT_CLASS(TMenu, TComponent)
VX_IMPLEMENT_CLASS(TMainMenu, TMenu)
VX_IMPLEMENT_CLASS(TPopupMenu, TMenu)

TMenuItem::~TMenuItem() {
  // Leaving the parent's list keeps it free of a freed pointer, and tells the menu through
  // Changed.
  if (FParent) FParent->Remove(this);
  // Sub-items are not destroyed. They only lose their parent, so their own destructors later call
  // no Remove on this freed item.
  for (TMenuItem* item : FItems) item->FParent = nullptr;
}

void TMenuItem::Changed() {
  const TMenuItem* root = this;
  while (root->FParent) root = root->FParent;
  // Items outside any menu notify no one.
  if (root->FMenu && root->FMenu->OnChange) root->FMenu->OnChange();
}

void TMenuItem::SetCaption(const UnicodeString& caption) {
  FCaption = caption;
  // Each of these setters notifies even when the value is unchanged. SetHint does not notify at
  // all.
  Changed();
}

void TMenuItem::SetChecked(bool value) {
  FChecked = value;
  Changed();
}

void TMenuItem::SetEnabled(bool value) {
  FEnabled = value;
  Changed();
}

void TMenuItem::SetVisible(bool value) {
  FVisible = value;
  Changed();
}

TMenuItem* TMenuItem::Items(int index) const {
  if (index < 0 || index >= Count()) throw EListError(L"Menu index out of range");
  return FItems[static_cast<size_t>(index)];
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem* item) {
  // A null item is ignored without notice.
  if (!item) return;
  // An item has one parent at a time: remove it first, as SetParentComponent does.
  if (item->FParent) throw EInvalidOperation(L"Menu inserted twice");
  // Count itself is a valid index: it appends, which is how Add works.
  if (index < 0 || index > Count()) throw EListError(L"Menu index out of range");
  FItems.insert(FItems.begin() + index, item);
  item->FParent = this;
  Changed();
}

void TMenuItem::Remove(TMenuItem* item) {
  auto found = std::find(FItems.begin(), FItems.end(), item);
  // An item that is not a sub-item here is left alone, with no Changed.
  if (found == FItems.end()) return;
  FItems.erase(found);
  item->FParent = nullptr;
  Changed();
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
  auto found = std::find(FItems.begin(), FItems.end(), item);
  return found == FItems.end() ? -1 : static_cast<int>(found - FItems.begin());
}

void TMenuItem::Click() {
  // A disabled item ignores clicks.
  if (FEnabled && OnClick) OnClick(this);
}

TComponent* TMenuItem::GetParentComponent() const {
  // A top-level item's parent is the menu's hidden root, so the menu component is reported
  // instead.
  if (FParent && FParent->FMenu) return FParent->FMenu;
  return FParent;
}

void TMenuItem::SetParentComponent(TComponent* parent) {
  if (FParent) FParent->Remove(this);
  // A TMenu parent gets the item under its root. A parent of any other class leaves the item
  // detached.
  if (auto* menu = dynamic_cast<TMenu*>(parent)) menu->Items()->Add(this);
  else if (auto* item = dynamic_cast<TMenuItem*>(parent)) item->Add(this);
}

void TMenuItem::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
  // Only direct sub-items owned by root are passed; deeper ones come through their own parent's
  // GetChildren.
  for (TMenuItem* item : FItems)
    if (item->Owner() == root) proc(item);
}

void TMenuItem::DeclareProperties(TPropertyList& p) {
  p.String(L"Caption", &TMenuItem::Caption, &TMenuItem::SetCaption);
  p.Boolean(L"Checked", &TMenuItem::Checked, &TMenuItem::SetChecked).DefaultValue(0LL);
  p.Boolean(L"Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled).DefaultValue(1LL);
  p.String(L"Hint", &TMenuItem::Hint, &TMenuItem::SetHint);
  p.Boolean(L"Visible", &TMenuItem::Visible, &TMenuItem::SetVisible).DefaultValue(1LL);
  p.Event(L"OnClick", &TMenuItem::OnClick);
}

// The root has no owner; the unique_ptr frees it. Marking it with this menu is what lets Changed
// find OnChange.
TMenu::TMenu(TComponent* owner) : TComponent(owner), FItems(std::make_unique<TMenuItem>(nullptr)) {
  FItems->FMenu = this;
}

TMenu::~TMenu() {
  // OnChange is cleared first so that removing items here calls no listener. Removing each item
  // sets its parent to null, so the item's later destructor leaves the freed root alone.
  OnChange = nullptr;
  while (FItems->Count() > 0) FItems->Remove(FItems->Items(FItems->Count() - 1));
}

void TMenu::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
  FItems->GetChildren(proc, root);
}

void TPopupMenu::Popup(int X, int Y) {
  // The point is stored before OnPopup runs, so the handler can read PopupX and PopupY.
  FPopupX = X;
  FPopupY = Y;
  if (OnPopup) OnPopup(this);
  if (WidgetSet()) WidgetSet()->Popup(*this, X, Y);
}
