// Menu items shown as Qt menus.
#pragma once

class TMenuItem;

// The items of a menu item as actions and sub-menus of a Qt menu (a QMenu or a QMenuBar); a click
// runs the item's Click.
template <class M>
void AddMenuItems(M* menu, TMenuItem& parent);
