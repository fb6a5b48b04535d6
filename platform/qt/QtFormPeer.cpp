#include "platform/qt/QtFormPeer.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QMenuBar>
#include <algorithm>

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

private:
  void Report() {
    if (!FPeer || FPeer->FUpdating || !isVisible()) return;
    TCustomForm& form = FPeer->FForm;
    int menuHeight = FPeer->MenuHeight();
    int clientHeight = height() - menuHeight;
    FPeer->FClient->setGeometry(0, menuHeight, width(), clientHeight);
    if (FPeer->FMenuBar) FPeer->FMenuBar->setGeometry(0, 0, width(), menuHeight);
    form.UpdateBoundsFromPeer(x(), y(), width() + form.WindowFrameWidth(), clientHeight + form.WindowFrameHeight());
  }
  TFormPeer* FPeer;
};

TFormPeer::TFormPeer(TCustomForm& form)
    : TQtPeer(form, new TFormWidget(*this)), FForm(form), FClient(new QWidget(FWidget)) {
  BuildMenuBar();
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

void TFormPeer::ApplyBounds() {
  int left = FForm.Left(), top = FForm.Top();
  if (FForm.Position() == poScreenCenter || FForm.Position() == poDesktopCenter ||
      FForm.Position() == poMainFormCenter || FForm.Position() == poOwnerFormCenter) {
    left = (Screen->Width() - FForm.Width()) / 2;
    top = (Screen->Height() - FForm.Height()) / 2;
  }
  // A form placed by default goes where the window system puts new windows.
  if (FForm.Position() != poDefault && FForm.Position() != poDefaultPosOnly) FWidget->move(left, top);
  // The menu bar takes room above the client area, as the window's frame does on the original.
  int menuHeight = MenuHeight();
  FWidget->resize(FForm.ClientWidth(), FForm.ClientHeight() + menuHeight);
  if (FMenuBar) FMenuBar->setGeometry(0, 0, FForm.ClientWidth(), menuHeight);
  FClient->setGeometry(0, menuHeight, FForm.ClientWidth(), FForm.ClientHeight());
  // The form's smallest size holds for the user's resizing too.
  const TSizeConstraints& limits = *FForm.Constraints();
  FWidget->setMinimumSize(std::max(0, limits.MinWidth() - FForm.WindowFrameWidth()),
                          limits.MinHeight() > 0 ? std::max(0, limits.MinHeight() - FForm.WindowFrameHeight() + menuHeight) : 0);
}

void TFormPeer::Apply(TPeerChange what) {
  if (what == TPeerChange::Text) FWidget->setWindowTitle(ToQ(FForm.Caption()));
  if (what == TPeerChange::Items) {
    BuildMenuBar();
    ApplyBounds();
  }
  if (what == TPeerChange::ModalResult && FModalLoop && FForm.ModalResult() != mrNone) FModalLoop->quit();
}

void TFormPeer::RunModal() {
  FWidget->setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  FModalLoop = &loop;
  // Hiding ends the run too (the form's peer goes away then, and its destructor quits the loop).
  if (FForm.ModalResult() == mrNone && FForm.Visible() && !Application->Terminated()) loop.exec();
  FModalLoop = nullptr;
}
