#include "platform/qt/QtFormPeer.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtMenus.h"
#include "platform/qt/QtPeerHelpers.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/SizeConstraints.h"

class TFormWidget : public QWidget {
public:
  explicit TFormWidget(TFormPeer& peer) : FPeer(&peer) {}
  // The peer is going; Qt deletes the window a little later and may still send it events.
  void Detach() { FPeer = nullptr; }

protected:
  void closeEvent(QCloseEvent* event) override {
    // The form decides (OnCloseQuery, OnClose); its peer goes away when it hides.
    event->ignore();
    if (FPeer) FPeer->Dispatch([form = &FPeer->FForm] { form->Close(); });
  }
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    Report();
  }
  void moveEvent(QMoveEvent* event) override {
    QWidget::moveEvent(event);
    Report();
  }
  // The user maximised, minimised or restored the window: the form's WindowState says so.
  void changeEvent(QEvent* event) override {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !FPeer || FPeer->FUpdating) return;
    const Qt::WindowStates state = windowState();
    // A fixed frame is not maximised (a window system may still try): it goes back to its size.
    if ((state & Qt::WindowMaximized) && FPeer->FixedSize()) {
      QTimer::singleShot(0, this, [this] { setWindowState(windowState() & ~Qt::WindowMaximized); });
      return;
    }
    TCustomForm& form = FPeer->FForm;
    const TBounds before = form.Bounds();
    FPeer->FUpdating = true;
    form.SetWindowState(state & Qt::WindowMinimized   ? wsMinimized
                        : state & Qt::WindowMaximized ? wsMaximized
                                                      : wsNormal);
    FPeer->FUpdating = false;
    // Restored, the form took the bounds set while the window was maximised or minimised: so does the window.
    if (form.Bounds() != before) FPeer->Changed(TPeerChange::Bounds);
  }

public:
  // Tells the form the window's bounds.
  void Report() {
    if (!FPeer || FPeer->FUpdating || !isVisible()) return;
    TCustomForm& form = FPeer->FForm;
    const int clientHeight = height() - FPeer->MenuHeight();
    FPeer->LayOutClient(width(), height());
    form.UpdateBoundsFromPeer(x(), y(), width() + form.WindowFrameWidth(), clientHeight + form.WindowFrameHeight());
  }

private:
  TFormPeer* FPeer;
};

TFormPeer::TFormPeer(TCustomForm& form)
    : TQtPeer(form, new TFormWidget(*this)), FForm(form), FClient(new QWidget(FWidget)) {
  BuildMenuBar();
  // A form shown modally is a window of the form that opened it, as a box is, and modal before it is
  // first shown: the window manager keeps it above that form, and minimises and restores the two together.
  if (form.Modal()) {
    FOwner = AskingWindow();
    FWidget->setWindowModality(Qt::ApplicationModal);
    FollowOwner(*FWidget, FOwner);
  }
}

int TFormPeer::MenuHeight() const { return FMenuBar ? FMenuBar->sizeHint().height() : 0; }

void TFormPeer::BuildMenuBar() {
  if (FMenuBar) {
    // A menu item's handler that renames items runs inside the old bar: Qt deletes it afterwards.
    FMenuBar->hide();
    FMenuBar->setParent(nullptr);
    FMenuBar->deleteLater();
    FMenuBar = nullptr;
  }
  if (!FForm.Menu()) return;
  FMenuBar = new QMenuBar(FWidget);
  AddMenuItems(FMenuBar, *FForm.Menu()->Items());
  FMenuBar->show();
}

TFormPeer::~TFormPeer() {
  if (FModalLoop) FModalLoop->quit();
  if (FWidget) static_cast<TFormWidget*>(FWidget.data())->Detach();
}

void TFormPeer::LayOutClient(int width, int height) {
  const int menuHeight = MenuHeight();
  if (FMenuBar) FMenuBar->setGeometry(0, 0, width, menuHeight);
  FClient->setGeometry(0, menuHeight, width, height - menuHeight);
}

bool TFormPeer::FixedSize() const { return !FForm.Sizeable(); }

void TFormPeer::ApplyBounds() {
  // The menu bar takes room above the client area, as it does in a Windows window's frame: the stored
  // forms give the client size without it.
  const int menuHeight = MenuHeight();
  const int width = FForm.ClientWidth(), height = FForm.ClientHeight() + menuHeight;
  // A minimised window is left alone (a new size for it may bring it back on some window systems): it
  // takes the form's bounds when it is restored.
  if (FWidget->windowState() & Qt::WindowMinimized) return;
  // A maximised window keeps what the window system gave it; the form's bounds follow it.
  if (!(FWidget->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
    // A form placed by default goes where the window system puts new windows; a centred one was
    // placed by the form when it was shown.
    if (FForm.Position() != poDefault && FForm.Position() != poDefaultPosOnly) FWidget->move(FForm.Left(), FForm.Top());
    FWidget->resize(width, height);
  }
  if (FixedSize()) {
    FWidget->setFixedSize(width, height);
  } else {
    // The form's smallest size holds for the user's resizing too, and for the window system's when it
    // maximises the window; on a screen whose work area is smaller it gives way to the work area.
    const TSizeConstraints& limits = *FForm.Constraints();
    const QRect area = FWidget->screen()->availableGeometry();
    const int minWidth = limits.MinWidthOnScreen(area.width()), minHeight = limits.MinHeightOnScreen(area.height());
    FWidget->setMinimumSize(std::max(0, minWidth - FForm.WindowFrameWidth()),
                            minHeight > 0 ? std::max(0, minHeight - FForm.WindowFrameHeight() + menuHeight) : 0);
    FWidget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  LayOutClient(FWidget->width(), FWidget->height());
}

void TFormPeer::ApplyFrame() {
  const TFormBorderStyle style = FForm.BorderStyle();
  const auto has = [icons = FForm.BorderIcons()](TBorderIcon icon) { return (icons & (1u << icon)) != 0; };
  Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  switch (style) {
    case bsNone: flags = Qt::FramelessWindowHint; break;
    case bsDialog: flags |= Qt::Dialog; break;
    case bsToolWindow:
    case bsSizeToolWin: flags |= Qt::Tool; break;
    default: break;
  }
  flags |= Qt::Window;
  // Only a dialog's window tells the window manager whose window it is.
  if (FForm.Modal() && (flags & Qt::WindowType_Mask) == Qt::Window) flags |= Qt::Dialog;
  // Without a system menu the title bar has no buttons at all; a dialog and a tool window only close.
  if (style != bsNone && has(biSystemMenu)) {
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style == bsSingle || style == bsSizeable) {
      if (has(biMinimize)) flags |= Qt::WindowMinimizeButtonHint;
      if (has(biMaximize)) flags |= Qt::WindowMaximizeButtonHint;
    }
  }
  if (flags == FWidget->windowFlags()) return;
  // New flags hide a shown window.
  const bool shown = FWidget->isVisible();
  FWidget->setWindowFlags(flags);
  if (FOwner && FOwner->windowHandle()) {
    FWidget->winId();  // makes the window, whose owner is to be known before it is shown
    FWidget->windowHandle()->setTransientParent(FOwner->windowHandle());
  }
  if (shown) FWidget->show();
}

void TFormPeer::ApplyWindowState() {
  Qt::WindowStates state = FWidget->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
  if (FForm.WindowState() == wsMaximized && !FixedSize()) state |= Qt::WindowMaximized;
  else if (FForm.WindowState() == wsMinimized) state |= Qt::WindowMinimized;
  if (state == FWidget->windowState()) return;
  FWidget->setWindowState(state);
  // The window system resizes the window now or later, maybe while this peer reports nothing: the
  // form takes the window's bounds (and its anchors move the controls) once that is done.
  QTimer::singleShot(0, FWidget, [widget = static_cast<TFormWidget*>(FWidget.data())] { widget->Report(); });
}

void TFormPeer::Apply(TPeerChange what) {
  if (what == TPeerChange::Text) FWidget->setWindowTitle(ToQ(FForm.Caption()));
  if (what == TPeerChange::Style) {
    ApplyFrame();
    ApplyBounds();
    ApplyWindowState();
  }
  if (what == TPeerChange::Items) {
    BuildMenuBar();
    ApplyBounds();
  }
  if (what == TPeerChange::ModalResult && FModalLoop && FForm.ModalResult() != mrNone) FModalLoop->quit();
}

void TFormPeer::RunModal() {
  QEventLoop loop;
  FModalLoop = &loop;
  // Hiding ends the run too (the form's peer goes away then, and its destructor quits the loop).
  if (FForm.ModalResult() == mrNone && FForm.Visible() && !Application->Terminated()) loop.exec();
  FModalLoop = nullptr;
}
