// The main form as real widgets on the offscreen platform: the button runs the check and the window
// shows its figures, report and error lines. Leaves a picture of the window in /tmp to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/dBaseQuorv.h"
#include "platform/net/NetClasses.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtWidgetSet.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "platform/vcl/VclClasses.h"
#include "tests/support/TestSupport.h"
#include "tools/DbfTableWriter.h"

namespace {

TEST(MainFormWindow, CheckButtonFillsTheWindow) {
  RegisterVclClasses();
  RegisterNetClasses();
  int argc = 1;
  char name[] = "app_window_tests";
  char* argv[] = {name, nullptr};
  TQtPlatform platform(argc, argv);
  TScriptedDialogsScope dialogs;
  testsupport::TTempDir folder;
  testsupport::TCurrentDir inFolder(folder.Path());
  tools::TDbfTableWriter fm = tools::StationTable();
  fm.AddRecord({"CBF-FM", "7A", "95.1"});
  fm.AddRecord({"CKOI-FM", "237", "96,9"});
  fm.Save(folder / "ZOVEDEZA.DBF");
  tools::TDbfTableWriter tv = tools::StationTable();
  tv.AddRecord({"CBFT", "2", "55.25"});
  tv.Save(folder / "TVSTATIO.DBF");

  TForm1 form(nullptr);
  form.Show();
  QApplication::processEvents();
  auto* button = qobject_cast<QPushButton*>(WidgetOf(*form.Button1));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "Check ZOVedeza");
  button->click();
  QApplication::processEvents();

  auto* file = qobject_cast<QLineEdit*>(WidgetOf(*form.edtFILENAME));
  auto* records = qobject_cast<QLineEdit*>(WidgetOf(*form.edtTOTALRecords));
  auto* report = qobject_cast<QPlainTextEdit*>(WidgetOf(*form.Memo1));
  auto* errors = qobject_cast<QPlainTextEdit*>(WidgetOf(*form.memoERRORS));
  ASSERT_TRUE(file && records && report && errors);
  EXPECT_EQ(file->text(), "TVSTATIO.DBF");
  EXPECT_EQ(records->text(), "1");
  EXPECT_TRUE(report->toPlainText().contains("A few errors were encountered in file ZOVEDEZA.DBF"));
  EXPECT_EQ(errors->toPlainText(), "Callsign CBF-FM \t\tChannel = 7A\nCallsign CKOI-FM \t\tFrequency = 96,9");
  WidgetOf(form)->grab().save("/tmp/quorvel-main-form.png");
  form.Hide();
}

}  // namespace
