// For window tests on Qt's offscreen platform: the Qt application for the whole test program,
// showing a form as the active window, so that the keyboard reaches its widgets, and waiting for what
// the window system does later. Header-only: only the programs that link the Qt peers include it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTextDocument>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtWidgetSet.h"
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

}  // namespace testsupport
