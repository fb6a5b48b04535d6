#include "platform/qt/QtFocus.h"

#include <QWidget>

#include "platform/qt/QtWidgetSet.h"
#include "platform/vcl/Focus.h"

void InstallQtFocusFollower() {
  SetFocusFollower([](TWinControl* control) {
    if (QWidget* widget = WidgetOf(*control)) widget->setFocus(Qt::OtherFocusReason);
  });
}

void RemoveQtFocusFollower() { SetFocusFollower(nullptr); }
