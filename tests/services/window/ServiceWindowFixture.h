// The fixture of the service windows' tests: the Qt platform on the offscreen screen, a sandbox with
// its own registry file, and scripted dialogs; a picture of a shown form to look at.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <string>

#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtWidgetSet.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "tests/services/support/ServiceEnvironment.h"

class TServiceWindowTest : public ::testing::Test {
protected:
  TServiceWindowTest() : FPlatform(FArgc, FArgv) {}
  void Look(TCustomForm& form, const char* file) {
    form.Show();
    QApplication::processEvents();
    WidgetOf(form)->grab().save(file);
    form.Hide();
  }
  void WriteProxies(const std::string& enable, const std::string& server) {
    FSandbox.WriteRegistry("[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings]\r\n"
                           "\"ProxyEnable\"=" + enable + "\r\n\"ProxyServer\"=\"" + server + "\"\r\n");
  }

  int FArgc = 1;
  char FName[32] = "services_window_tests";
  char* FArgv[2] = {FName, nullptr};
  TQtPlatform FPlatform;
  testsupport::TServiceSandbox FSandbox;
  TScriptedDialogsScope FDialogs;
};
