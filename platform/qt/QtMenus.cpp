/*
 * Builds Qt menus from menu items. AddMenuItems walks an item's children recursively into a QMenu
 * or a QMenuBar, and PopupQtMenu uses it to show a pop-up menu as a self-deleting QMenu at a
 * point.
 */
#include "platform/qt/QtMenus.h"

#include <QMenu>
#include <QMenuBar>

#include "platform/qt/QtPeerHelpers.h"
#include "platform/qt/QtPeers.h"
#include "platform/vcl/Menus.h"

template <class M>
void AddMenuItems(M* menu, TMenuItem& parent) {
  for (int i = 0; i < parent.Count(); ++i) {
    TMenuItem* item = parent.Items(i);
    // A hidden item is left out together with all its children.
    if (!item->Visible()) continue;
    if (item->IsLine()) {
      menu->addSeparator();
    } else if (item->Count() > 0) {
      QMenu* sub = menu->addMenu(ToQ(item->Caption()));
      sub->setEnabled(item->Enabled());
      AddMenuItems(sub, *item);
    } else {
      QAction* action = menu->addAction(ToQ(item->Caption()));
      action->setEnabled(item->Enabled());
      action->setCheckable(item->Checked());
      action->setChecked(item->Checked());
      action->setToolTip(HintToQ(item->Hint()));
      // The action lives as long as its Qt menu, which may outlive the item.
      QObject::connect(action, &QAction::triggered, action, [item, life = item->Life()] {
        // The item is touched only while its Life token is alive. Its click goes through
        // Application->Dispatch, as a control's handlers do.
        if (!life.expired()) Application->Dispatch(item, [item] { item->Click(); });
      });
    }
  }
}

// The template is defined only here, so these two instantiations are the menu types other files
// can pass.
template void AddMenuItems<QMenu>(QMenu* menu, TMenuItem& parent);
template void AddMenuItems<QMenuBar>(QMenuBar* menu, TMenuItem& parent);

void PopupQtMenu(TPopupMenu& popup, const QPoint& at) {
  auto* menu = new QMenu;
  // popup returns at once, so the menu deletes itself when it closes rather than when this
  // function ends.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  AddMenuItems(menu, *popup.Items());
  menu->popup(at);
}
