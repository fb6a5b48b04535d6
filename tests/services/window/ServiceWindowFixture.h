// The fixture of the service windows' tests: the Qt platform on the offscreen screen, a sandbox with
// its own registry file, and scripted dialogs; a picture of a shown form to look at.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <map>
#include <memory>
#include <string>

#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtWidgetSet.h"
#include "platform/rtl/Language.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "tests/services/support/ServiceEnvironment.h"
#include "tests/support/QtWindows.h"
#include "tests/support/TestScreens.h"
#include "tests/support/TestSupport.h"

class TServiceWindowTest : public ::testing::Test {
protected:
  // On the screen Qt's offscreen platform makes by default.
  TServiceWindowTest() = default;
  // On the screen given, which the Qt application is made on.
  explicit TServiceWindowTest(std::unique_ptr<testsupport::TTestScreen> screen) : FScreen(std::move(screen)) {}
  void Look(TCustomForm& form, const char* picture) {
    form.Show();
    QApplication::processEvents();
    WidgetOf(form)->grab().save(testsupport::PicturePath(picture).c_str());
    form.Hide();
  }
  void WriteProxies(const std::string& enable, const std::string& server) {
    FSandbox.WriteRegistry("[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings]\r\n"
                           "\"ProxyEnable\"=" + enable + "\r\n\"ProxyServer\"=\"" + server + "\"\r\n");
  }

  int FArgc = 1;
  char FName[32] = "services_window_tests";
  char* FArgv[2] = {FName, nullptr};
  std::unique_ptr<testsupport::TTestScreen> FScreen;  // made before the platform, ended after it
  TQtPlatform FPlatform{FArgc, FArgv};
  testsupport::TServiceSandbox FSandbox;
  TScriptedDialogsScope FDialogs;
};

// Where a control's widget is in its window.
inline QRect RectInWindow(const TControl& control) {
  const QWidget* widget = WidgetOf(control);
  return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// Where every control that shows on a form is in its window, by name.
inline std::map<std::string, QRect> ControlRects(const TCustomForm& form) {
  std::map<std::string, QRect> rects;
  for (int i = 0; i < form.ComponentCount(); ++i)
    if (auto* control = dynamic_cast<TControl*>(form.Components(i)))
      if (QWidget* widget = WidgetOf(*control); widget && widget->isVisibleTo(widget->window()))
        rects[control->Name().ToUtf8()] = RectInWindow(*control);
  return rects;
}

// A switch made at run time, through the form's translator, as the user's change of language reaches it.
template <class TFormClass>
void SwitchByTranslator(TCustomForm& form, vx::TLanguage language) {
  dynamic_cast<TFormClass&>(form).Translator->SetLanguage(language);
}

// Shows a form that opens maximised and waits until the form has the window's size.
inline QWidget* ShowMaximised(TCustomForm& form) {
  form.Show();
  QWidget* window = WidgetOf(form);
  testsupport::SettleUntil([&] { return window->isMaximized() && form.ClientWidth() == window->width(); });
  EXPECT_TRUE(window->isMaximized());
  return window;
}
