// For window tests on Qt's offscreen platform: the Qt application for the whole test program,
// showing a form as the active window, so that the keyboard reaches its widgets, waiting for what the
// window system does later, and acting on a box or modal form from inside the call that waits for it
// (never leaving that call waiting). Header-only: only the programs that link the Qt peers include it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtWidgetSet.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"

namespace testsupport {

// Register with ::testing::AddGlobalTestEnvironment; before the Qt application exists it runs
// beforeStart (registering classes, say).
class TQtEnvironment : public ::testing::Environment {
public:
  explicit TQtEnvironment(std::function<void()> beforeStart = nullptr) : FBeforeStart(std::move(beforeStart)) {}
  void SetUp() override {
    if (FBeforeStart) FBeforeStart();
    FPlatform = std::make_unique<TQtPlatform>(FArgc, FArgv);
  }
  void TearDown() override { FPlatform.reset(); }

private:
  std::function<void()> FBeforeStart;
  int FArgc = 1;
  char FName[12] = "quorvel_qt";
  char* FArgv[2] = {FName, nullptr};
  std::unique_ptr<TQtPlatform> FPlatform;
};

// For programs whose component model stays headless but whose fonts, PDF writers and printers need Qt's
// GUI application: one for the whole program, on the offscreen platform without a display.
class TQtGuiEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    PrepareQtPlatform();
    FApplication = std::make_unique<QApplication>(FArgc, FArgv);
  }
  void TearDown() override { FApplication.reset(); }

private:
  int FArgc = 1;
  char FName[12] = "quorvel_qt";
  char* FArgv[2] = {FName, nullptr};
  std::unique_ptr<QApplication> FApplication;
};

// A control of type T made on the form, in parent, at these bounds.
template <class T>
T* AddControl(TForm& form, TWinControl* parent, int left, int top, int width, int height) {
  auto* control = new T(&form);
  control->SetParent(parent);
  control->SetBounds(left, top, width, height);
  return control;
}

// Shows form and makes its window the active one.
inline void ShowActive(TCustomForm& form) {
  form.Show();
  QWidget* window = WidgetOf(form);
  ASSERT_NE(nullptr, window);
  window->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

// Runs the events waiting, and deletes what Qt was asked to delete later.
inline void Settle() {
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A window manager maximises and restores a window when it gets round to it: wait for what is asked.
inline void SettleUntil(const std::function<bool()>& done) {
  static_cast<void>(QTest::qWaitFor(done, 3000));
  Settle();
}

// What a label of the widget set shows of a text in a format: the text itself when plain, what its
// markup comes to when rich. A tooltip's label guesses (Qt::AutoText): it takes a text whose first line
// holds a tag or "&lt;" for markup.
inline QString ShownText(const QString& text, Qt::TextFormat format = Qt::AutoText) {
  if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text))) return text;
  QTextDocument document;
  if (format == Qt::MarkdownText) document.setMarkdown(text);
  else document.setHtml(text);
  return document.toPlainText();
}

// Ends a modal window the test left up: a box is rejected (it may ignore its close), a form closed.
inline void EndModal(QWidget& window) {
  if (auto* box = qobject_cast<QDialog*>(&window)) box->reject();
  else window.close();
}

// Shows form modally from a handler of opener's, as a click on one of its buttons would; returns the
// run's result.
inline TModalResult ShowModalFromHandlerOf(TCustomForm& opener, TCustomForm& form) {
  TModalResult result = mrNone;
  Application->Dispatch(&opener, [&] { result = form.ShowModal(); });
  return result;
}

inline TCustomForm* FormOfWindow(const QWidget& window) { return dynamic_cast<TCustomForm*>(ControlOfWidget(&window)); }

// A modal window is done with once it is hidden; a form's once its run has a result (the window hides
// when the run returns).
inline bool ModalEnded(const QPointer<QWidget>& window) {
  if (!window || !window->isVisible()) return true;
  const TCustomForm* form = FormOfWindow(*window);
  return form && form->ModalResult() != mrNone;
}

// Runs act on the modal window (a box, or a form shown with ShowModal) once one is up, from inside the
// call that waits for it. A modal window not up within seconds fails the test, saying so, and every box
// and modal form shown is ended; one still up a moment after act is ended. Either way the waiting call
// returns and the test goes on.
inline void WhenModalIsUp(std::function<void(QWidget& window)> act) {
  constexpr int kUpWithinMs = 5000, kEndsWithinMs = 2000;
  auto* watch = new QTimer;
  QObject::connect(watch, &QTimer::timeout, [watch, act = std::move(act), deadline = QDeadlineTimer(kUpWithinMs)] {
    QPointer<QWidget> window = QApplication::activeModalWidget();
    if (!window && !deadline.hasExpired()) return;
    watch->stop();
    if (window) {
      act(*window);
      // A button answers a moment after its key, as it is seen pressed first.
      static_cast<void>(QTest::qWaitFor([&] { return ModalEnded(window); }, kEndsWithinMs));
      if (!ModalEnded(window)) EndModal(*window);
    } else {
      ADD_FAILURE() << "no modal window came up within " << kUpWithinMs / 1000 << " seconds";
      for (QWidget* shown : QApplication::topLevelWidgets())
        if (const TCustomForm* form = FormOfWindow(*shown);
            shown->isVisible() && (qobject_cast<QDialog*>(shown) || (form && form->Modal())))
          EndModal(*shown);
    }
    watch->deleteLater();  // last: the watch holds this very handler
  });
  watch->start(10);
}

}  // namespace testsupport
