// The main form as real widgets on the offscreen platform, used as a user uses it: the buttons run the
// check and the e-mail, the window shows the figures, the report and the first error lines, and Tab
// moves through the fields. Leaves a picture of the window in /tmp to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <string>

#include "app/dBaseQuorv.h"
#include "platform/net/NetClasses.h"
#include "platform/qt/QtWidgetSet.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "platform/vcl/VclClasses.h"
#include "tests/support/QtWindows.h"
#include "tests/support/SmtpServer.h"
#include "tests/support/TestSupport.h"
#include "tools/DbfTableWriter.h"

namespace {

[[maybe_unused]] ::testing::Environment* const Environment =
    ::testing::AddGlobalTestEnvironment(new testsupport::TQtEnvironment([] {
      RegisterVclClasses();
      RegisterNetClasses();
    }));

// The main form shown and active in a folder of its own, its mail going to a port nobody listens on.
class MainFormWindow : public ::testing::Test {
protected:
  MainFormWindow() {
    setenv("QUORVEL_SMTP_HOST", "127.0.0.1", 1);
    setenv("QUORVEL_SMTP_PORT", std::to_string(testsupport::TSmtpServer::UnusedLoopbackPort()).c_str(), 1);
    Form = std::make_unique<TForm1>(nullptr);
    testsupport::ShowActive(*Form);
  }
  ~MainFormWindow() override {
    Form->Hide();
    Form.reset();
    QApplication::processEvents();
    for (const char* name : {"QUORVEL_SMTP_HOST", "QUORVEL_SMTP_PORT"}) unsetenv(name);
  }

  void WriteTables(int badChannels) const {
    tools::TDbfTableWriter fm = tools::StationTable();
    fm.AddRecord({"CBF-FM", "7A", "95.1"});
    fm.AddRecord({"CKOI-FM", "237", "96,9"});
    for (int i = 0; i < badChannels; ++i) fm.AddRecord({"CJ" + std::to_string(i), "Q" + std::to_string(i), "88.1"});
    fm.Save(Folder / "ZOVEDEZA.DBF");
    tools::TDbfTableWriter tv = tools::StationTable();
    tv.AddRecord({"CBFT", "2", "55.25"});
    tv.Save(Folder / "TVSTATIO.DBF");
  }
  template <class W>
  W* Widget(TControl* control) const {
    return qobject_cast<W*>(WidgetOf(*control));
  }

  testsupport::TTempDir Folder;
  testsupport::TCurrentDir InFolder{Folder.Path()};
  TScriptedDialogsScope Dialogs;
  std::unique_ptr<TForm1> Form;
};

TEST_F(MainFormWindow, CheckButtonFillsTheWindow) {
  WriteTables(0);
  auto* button = Widget<QPushButton>(Form->Button1);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "Check ZOVedeza");
  QTest::mouseClick(button, Qt::LeftButton);

  auto* file = Widget<QLineEdit>(Form->edtFILENAME);
  auto* records = Widget<QLineEdit>(Form->edtTOTALRecords);
  auto* report = Widget<QPlainTextEdit>(Form->Memo1);
  auto* errors = Widget<QPlainTextEdit>(Form->memoERRORS);
  ASSERT_TRUE(file && records && report && errors);
  EXPECT_EQ(file->text(), "TVSTATIO.DBF");
  EXPECT_EQ(records->text(), "1");
  EXPECT_TRUE(report->toPlainText().contains("A few errors were encountered in file ZOVEDEZA.DBF"));
  EXPECT_EQ(errors->toPlainText(), "Callsign CBF-FM \t\tChannel = 7A\nCallsign CKOI-FM \t\tFrequency = 96,9");
  WidgetOf(*Form)->grab().save(testsupport::PicturePath("quorvel-main-form.png").c_str());
}

TEST_F(MainFormWindow, TheFirstErrorLineShowsAfterACheck) {
  WriteTables(8);
  QTest::mouseClick(Widget<QPushButton>(Form->Button1), Qt::LeftButton);
  auto* errors = Widget<QPlainTextEdit>(Form->memoERRORS);
  ASSERT_EQ(10, Form->memoERRORS->Lines()->Count());
  EXPECT_EQ(0, errors->verticalScrollBar()->value());
  EXPECT_EQ(0, errors->cursorForPosition(QPoint(4, 4)).blockNumber()) << "the first line is the top one";
  auto* report = Widget<QPlainTextEdit>(Form->Memo1);
  EXPECT_EQ(0, report->cursorForPosition(QPoint(4, 4)).blockNumber());
  WidgetOf(*Form)->grab().save(testsupport::PicturePath("quorvel-main-form-errors.png").c_str());
}

TEST_F(MainFormWindow, TabInTheReportMovesOnInsteadOfTypingATab) {
  WriteTables(0);
  QTest::mouseClick(Widget<QPushButton>(Form->Button1), Qt::LeftButton);
  const UnicodeString before = Form->Memo1->Text();
  auto* report = Widget<QPlainTextEdit>(Form->Memo1);
  QTest::mouseClick(report->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(Form->Memo1, Form->ActiveControl());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(before, Form->Memo1->Text());
  EXPECT_EQ(Form->edtFREQ, Form->ActiveControl()) << "the next in the panel's tab order";
  EXPECT_EQ(WidgetOf(*Form->edtFREQ), QApplication::focusWidget());
}

// A check long enough to show its progress (every 1024 records here): what the window shows and does
// while it runs, as seen from an event that comes in meanwhile.
struct TDuringCheck {
  QString RecordsShown;
  QString BadChannelsShown;
  bool ButtonsEnabled = true;
};

TEST_F(MainFormWindow, ALongCheckShowsItsProgressAndKeepsTheButtonsFromStartingAnother) {
  WriteTables(0);
  tools::TDbfTableWriter fm = tools::StationTable();
  fm.AddRecord({"CJX", "7A", "88.1"});
  for (int i = 1; i < 3000; ++i) fm.AddRecord({"CJ" + std::to_string(i), "7", "88.1"});
  fm.Save(Folder / "ZOVEDEZA.DBF");
  Form->ProgressInterval = std::chrono::milliseconds(0);
  auto* check = Widget<QPushButton>(Form->Button1);
  auto* email = Widget<QPushButton>(Form->Button2);
  for (const bool closeMeanwhile : {false, true}) {
    TDuringCheck during;
    QTimer::singleShot(0, [&] {
      during.RecordsShown = Widget<QLineEdit>(Form->edtTOTALRecords)->text();
      during.BadChannelsShown = Widget<QLineEdit>(Form->edtINVALIDChannel)->text();
      during.ButtonsEnabled = check->isEnabled() || email->isEnabled();
      QTest::mouseClick(check, Qt::LeftButton);
      QTest::mouseClick(email, Qt::LeftButton);
      if (closeMeanwhile) WidgetOf(*Form)->close();
    });
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_EQ("1024", during.RecordsShown.toStdString()) << closeMeanwhile;
    EXPECT_EQ("1", during.BadChannelsShown.toStdString()) << closeMeanwhile;
    EXPECT_FALSE(during.ButtonsEnabled) << closeMeanwhile;
    EXPECT_TRUE(Dialogs->Shown.empty()) << "no e-mail was tried";
    const std::wstring report = Form->Memo1->Text().Std();
    const auto count = [&report](const std::wstring& text) {
      std::size_t n = 0;
      for (auto at = report.find(text); at != std::wstring::npos; at = report.find(text, at + 1)) ++n;
      return n;
    };
    // The clicks made during the check started nothing; a close ends the check where it was.
    EXPECT_EQ(closeMeanwhile ? 2u : 1u, count(L"ZOVEDEZA.DBF and TVSTATIO.DBF public files"));
    EXPECT_EQ(1u, count(L"Total records = 3000"));
    EXPECT_EQ(1u, count(L"FILE TVSTATIO.DBF"));
    EXPECT_EQ(!closeMeanwhile, Form->Visible());
    if (!closeMeanwhile) {
      EXPECT_TRUE(check->isEnabled() && email->isEnabled()) << "given back after the check";
      EXPECT_EQ(Form->Button1, Form->ActiveControl()) << "with the focus where it was";
      EXPECT_EQ(check, QApplication::focusWidget());
      EXPECT_EQ("1", Widget<QLineEdit>(Form->edtTOTALRecords)->text().toStdString());
    }
  }
}

TEST_F(MainFormWindow, EmailWithoutARecipientListGoesOnThenEndsTheApplication) {
  // An application of its own, so that its end does not end the other tests' modal runs.
  TApplication application(nullptr);
  TApplication* const saved = Application;
  Application = &application;
  // The user clicks the e-mail button in the running message loop; the loop is ended by hand only when
  // nothing else ended it.
  QTimer::singleShot(0, [this] { QTest::mouseClick(Widget<QPushButton>(Form->Button2), Qt::LeftButton); });
  bool endedByHand = false;
  QTimer fallback;
  fallback.setSingleShot(true);
  QObject::connect(&fallback, &QTimer::timeout, [&] {
    endedByHand = true;
    application.Terminate();
  });
  fallback.start(10000);
  application.Run();
  Application = saved;

  EXPECT_FALSE(endedByHand) << "the message loop went on after the e-mail";
  EXPECT_TRUE(application.Terminated());
  ASSERT_EQ(2u, Dialogs->Shown.size());
  EXPECT_EQ(Dialogs->Shown[0].Text,
            L"Unable to load file dBaseStatusRecipients.txt ontaining the list of recipients \n"
            L"This file must contain emailaddress in the standard format seperated\na semicolon \n"
            L"Cannot open file \"dBaseStatusRecipients.txt\". No such file or directory");
  // The attempt went on without recipients, and failed.
  EXPECT_EQ(1, Dialogs->Shown[1].Text.Pos(L"Some error Connecting to E-mail Server\n")) << "then the reason";
  EXPECT_TRUE(Form->Outcome().Mail.Tried);
  EXPECT_EQ(1, Form->ExitStatus());
}

}  // namespace
