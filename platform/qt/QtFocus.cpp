#include "platform/qt/QtFocus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "platform/qt/QtPeers.h"
#include "platform/qt/QtWidgetSet.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Focus.h"

namespace {

// The control a widget shows, when it is one that can hold the focus inside a form.
TWinControl* FocusableControl(const QWidget* widget) {
  auto* control = dynamic_cast<TWinControl*>(ControlOfWidget(widget));
  return control && !dynamic_cast<TCustomForm*>(control) ? control : nullptr;
}

void TellPeer(const QWidget* widget) {
  if (!widget) return;
  if (TControl* control = ControlOfWidget(widget))
    if (auto* peer = dynamic_cast<TQtPeer*>(control->Peer())) peer->FocusChanged();
}

// One path for every focus change in a shown form: the component model moves its focus (running the
// exit and enter handling) unless it moved it itself, and the widget then shows the control's caret
// and selection.
void FollowWidgetFocus(QWidget* old, QWidget* now) {
  TellPeer(old);
  TWinControl* control = now ? FocusableControl(now) : nullptr;
  if (!control) return;
  // A window becoming active puts the focus on its first widget: the control the form has (its
  // ActiveControl) takes it instead, or with none the first in the form's tab order.
  if (!old || old->window() != now->window()) {
    TWinControl* active = FocusedControl(control);
    if (!active || !CanFocus(active)) active = FindNextControl(GetParentForm(control), nullptr, true);
    if (active && active != control)
      if (QWidget* widget = WidgetOf(*active)) {
        widget->setFocus(Qt::ActiveWindowFocusReason);
        return;
      }
  }
  if (FocusedControl(control) != control) Application->Dispatch(control, [control] { FocusControl(control); });
  // Handlers may have destroyed the control or moved the focus on; a control the model would not
  // focus (disabled there) hands the widget focus back to the one the model has.
  control = FocusableControl(now);
  if (!control) return;
  if (TWinControl* focused = FocusedControl(control); focused && focused != control) {
    if (QWidget* widget = WidgetOf(*focused); widget && !widget->hasFocus()) widget->setFocus(Qt::OtherFocusReason);
    return;
  }
  TellPeer(now);
  control->NotifyPeer(TPeerChange::Selection);
}

// Told by Tab or Shift+Tab, a browser's page focuses its first or its last field.
Qt::FocusReason QtFocusReason(TFocusReason reason) {
  switch (reason) {
    case TFocusReason::Tab: return Qt::TabFocusReason;
    case TFocusReason::BackTab: return Qt::BacktabFocusReason;
    case TFocusReason::Other: break;
  }
  return Qt::OtherFocusReason;
}

// The navigation keys as the component model knows them; false for any other key.
bool NavigationKey(const QKeyEvent& event, unsigned short& key, bool& shift) {
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  shift = (event.modifiers() & Qt::ShiftModifier) != 0;
  switch (event.key()) {
    case Qt::Key_Tab: key = VK_TAB; return true;
    case Qt::Key_Backtab: key = VK_TAB; shift = true; return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: key = VK_RETURN; return true;
    case Qt::Key_Escape: key = VK_ESCAPE; return true;
    default: return false;
  }
}

// Focus marks show once the keyboard moves about a window, as Windows shows them: the focus moves
// the component model makes do not tell Qt that they came from a key.
void ShowFocusMarks(QWidget* focused, const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: break;
    default: return;
  }
  QWidget* window = focused->window();
  if (window->testAttribute(Qt::WA_KeyboardFocusChange)) return;
  window->setAttribute(Qt::WA_KeyboardFocusChange);
  focused->update();
}

class TKeyRouter : public QObject {
protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // A key the focused widget leaves travels on to its parents: it was routed at the first.
    QWidget* focused = QApplication::focusWidget();
    if (!widget || (focused && widget != focused)) return false;
    ShowFocusMarks(widget, *static_cast<QKeyEvent*>(event));
    unsigned short key = 0;
    bool shift = false;
    if (!NavigationKey(*static_cast<QKeyEvent*>(event), key, shift)) return false;
    TWinControl* control = FocusableControl(widget);
    if (!control) return false;
    // A memo that wants Tab or Enter types it in its widget; a control with a window procedure of
    // its own has answered the key there.
    bool widgetTypes = WantsKey(control, key) && !dynamic_cast<TMessageTarget*>(control);
    Application->Dispatch(control, [control, key, shift] { PressKey(control, key, shift); });
    return !widgetTypes;
  }
};

QPointer<TKeyRouter>& Router() {
  static QPointer<TKeyRouter> router;
  return router;
}

}  // namespace

void InstallQtFocusFollower() {
  SetFocusFollower([](TWinControl* control, TFocusReason reason) {
    if (QWidget* widget = WidgetOf(*control)) widget->setFocus(QtFocusReason(reason));
  });
  if (Router() || !qApp) return;
  Router() = new TKeyRouter;
  qApp->installEventFilter(Router());
  QObject::connect(qApp, &QApplication::focusChanged, Router(), &FollowWidgetFocus);
}

void RemoveQtFocusFollower() {
  SetFocusFollower(nullptr);
  delete Router().data();
}
