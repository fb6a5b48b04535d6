// Menus: TMenuItem (caption, hint, sub-items), TMenu with its root item, TMainMenu and TPopupMenu.
// Items nest in form files as objects inside their menu or parent item.
#pragma once

#include <memory>
#include <vector>

#include "platform/vcl/Classes.h"

class TMenu;

class TMenuItem : public TComponent {
  VX_CLASS(TMenuItem, TComponent)
public:
  explicit TMenuItem(TComponent* owner) : TComponent(owner) {}
  ~TMenuItem() override;

  UnicodeString Caption() const { return FCaption; }
  void SetCaption(const UnicodeString& caption);
  UnicodeString Hint() const { return FHint; }
  void SetHint(const UnicodeString& hint) { FHint = hint; }
  bool Checked() const { return FChecked; }
  void SetChecked(bool value);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool value);
  // A separator is an item whose caption is a single hyphen.
  bool IsLine() const { return FCaption == L"-"; }

  int Count() const { return static_cast<int>(FItems.size()); }
  TMenuItem* Items(int index) const;  // raises EListError outside 0..Count()-1
  TMenuItem* Parent() const { return FParent; }
  void Add(TMenuItem* item);
  void Insert(int index, TMenuItem* item);
  void Remove(TMenuItem* item);
  int IndexOf(const TMenuItem* item) const;
  void Click();
  // Expires when the item is destroyed: what may outlive the item (an action of a menu the window
  // system still shows) looks here before it runs the item.
  std::weak_ptr<const void> Life() const { return FLife; }

  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;
  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;

  TNotifyEvent OnClick;
  static void DeclareProperties(TPropertyList& properties);

private:
  friend class TMenu;
  // Tells the menu this item belongs to, which tells whoever shows it.
  void Changed();
  UnicodeString FCaption;
  UnicodeString FHint;
  bool FChecked = false;
  bool FEnabled = true;
  bool FVisible = true;
  TMenuItem* FParent = nullptr;
  TMenu* FMenu = nullptr;              // the menu whose root this item is, if any
  std::vector<TMenuItem*> FItems;      // not owned: the form owns them
  std::shared_ptr<const void> FLife = std::make_shared<char>();
};

class TMenu : public TComponent {
  VX_CLASS(TMenu, TComponent)
public:
  explicit TMenu(TComponent* owner);
  ~TMenu() override;
  // The invisible root whose sub-items are the menu's items.
  TMenuItem* Items() const { return FItems.get(); }
  // Called after any item of the menu changed or was added or removed (the form showing it listens).
  std::function<void()> OnChange;
  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;

private:
  std::unique_ptr<TMenuItem> FItems;
};

class TMainMenu : public TMenu {
  VX_CLASS(TMainMenu, TMenu)
public:
  using TMenu::TMenu;
};

class TPopupMenu : public TMenu {
  VX_CLASS(TPopupMenu, TMenu)
public:
  using TMenu::TMenu;
  // Shows the menu at a point of the screen: OnPopup first, then the window system's menu, if any.
  void Popup(int X, int Y);
  int PopupX() const { return FPopupX; }  // where it was last shown
  int PopupY() const { return FPopupY; }
  TNotifyEvent OnPopup;

private:
  int FPopupX = 0;
  int FPopupY = 0;
};
