// The dialogs of the services as real widgets on the offscreen platform: captions and geometry in
// both languages, the buttons' results, the proxy view's tabs, pages and grid, and the e-mail
// settings dialog's record. Leaves pictures of the dialogs in /tmp to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtWidgetSet.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "services/Tformemailsettings.h"
#include "services/Tformhttpconnectionfailed.h"
#include "services/Tformproxiessettings.h"
#include "services/Tformupdatinglindqarupdater.h"
#include "tests/services/window/ServiceWindowFixture.h"
#include "tests/support/TestSupport.h"

namespace {

// Uses the base fixture unchanged, with the screen its default constructor gives.
class ServiceFormsWindow : public TServiceWindowTest {};

// Fields are in the order the brace lists in the tests use: {148, 276, 92, 30} means Top 148, Left
// 276, Width 92, Height 30.
struct TGeometry {
  int Top, Left, Width, Height;
};

// Checks the four values one by one and tags each failure with the control's name, so a wrong Left
// is reported apart from a wrong Top.
void ExpectGeometry(const TControl& control, const TGeometry& g) {
  EXPECT_EQ(g.Top, control.Top()) << control.Name();
  EXPECT_EQ(g.Left, control.Left()) << control.Name();
  EXPECT_EQ(g.Width, control.Width()) << control.Name();
  EXPECT_EQ(g.Height, control.Height()) << control.Name();
}

TEST_F(ServiceFormsWindow, ConnectionFailedDialogInBothLanguages) {
  vx::TFormHttpConnectionFailed english(nullptr, vx::lgEnglish);
  // The address is appended to Label1's fixed text, as the expectation on Label1 below shows; the
  // French form is given no address and only its fixed texts are checked.
  english.ShowServerAddress(L"https://corvana.example/pelk_download/LindqarUpdater/");
  EXPECT_EQ(L"HTTP Connection Failed", english.Caption());
  EXPECT_EQ(484, english.Width());
  EXPECT_EQ(217, english.Height());
  EXPECT_EQ(L"Unable to connect to https://corvana.example/pelk_download/LindqarUpdater/", english.Label1->Caption());
  EXPECT_EQ(L"View Proxy Settings", english.ButtonProxySettings->Caption());
  ExpectGeometry(*english.ButtonRetry, {148, 276, 92, 30});
  // Retry and Cancel carry their results as modal results, so clicking either closes a modal run
  // with that value.
  EXPECT_EQ(mrOk, english.ButtonRetry->ModalResult());
  EXPECT_EQ(mrCancel, english.ButtonCancel->ModalResult());
  Look(english, "quorvel-connection-failed-en.png");

  vx::TFormHttpConnectionFailed french(nullptr, vx::lgFrench);
  EXPECT_EQ(L"Ne peut \u00e9tablir une connexion HTTP", french.Caption());
  EXPECT_EQ(429, french.Width());
  EXPECT_EQ(179, french.Height());
  EXPECT_EQ(L"voir les param\u00e8tres du mandataire", french.ButtonProxySettings->Caption());
  EXPECT_EQ(L"Veuillez vous assurer que vous \u00eates pr\u00e9sentement connect\u00e9 sur Internet", french.Label2->Caption());
  ExpectGeometry(*french.ButtonCancel, {120, 344, 75, 25});
  ExpectGeometry(*french.Label1, {8, 13, 380, 20});
  // A dialog's frame is thin: the buttons placed at its right and bottom edges stay inside.
  for (const vx::TFormHttpConnectionFailed* form : {&english, &french}) {
    // For the French form the cancel button ends at 344 + 75 = 419 across and 120 + 25 = 145 down;
    // both must fit in the client area, which is smaller than the 429 x 179 outer size by the
    // frame.
    EXPECT_LE(form->ButtonCancel->Left() + form->ButtonCancel->Width(), form->ClientWidth());
    EXPECT_LE(form->ButtonCancel->Top() + form->ButtonCancel->Height(), form->ClientHeight());
  }
  Look(french, "quorvel-connection-failed-fr.png");
}

TEST_F(ServiceFormsWindow, ConnectionFailedDialogResultsAndProxyViews) {
  // The enable flag is on and the HTTP entry is server and port, of which the proxy view shows
  // only the server.
  WriteProxies("dword:1", "http=proxy.local:3128");
  int proxyViews = 0;
  std::vector<UnicodeString> serversShown;
  // The proxy view opened from the failed-connection dialog is itself modal and comes through this
  // same hook, so the hook tells the two apart by type; a reference dynamic_cast throws
  // std::bad_cast on any other form.
  FDialogs->OnModal = [&](TCustomForm& form) {
    if (auto* proxies = dynamic_cast<vx::TFormProxiesSettings*>(&form)) {
      ++proxyViews;
      serversShown.push_back(proxies->StaticTextServer->Caption());
      proxies->RzBitBtnOk->Click();
      return;
    }
    auto& dialog = dynamic_cast<vx::TFormHttpConnectionFailed&>(form);
    // Each click opens a modal proxy view that the branch above closes with Ok; none of them may
    // set a result on the failed-connection dialog.
    for (int i = 0; i < 3; ++i) dialog.ButtonProxySettings->Click();
    EXPECT_EQ(mrNone, dialog.ModalResult());  // still open
    dialog.ButtonRetry->Click();
  };
  // The temporary dialog runs modally through the hook; Retry's mrOk is what ShowModal returns.
  EXPECT_EQ(mrOk, vx::TFormHttpConnectionFailed(nullptr, vx::lgEnglish).ShowModal());
  EXPECT_EQ(3, proxyViews);
  // Three views, each reading the server from "http=proxy.local:3128" with the port dropped.
  EXPECT_EQ((std::vector<UnicodeString>{L"proxy.local", L"proxy.local", L"proxy.local"}), serversShown);

  FDialogs->OnModal = [](TCustomForm& form) { dynamic_cast<vx::TFormHttpConnectionFailed&>(form).ButtonCancel->Click(); };
  EXPECT_EQ(mrCancel, vx::TFormHttpConnectionFailed(nullptr, vx::lgEnglish).ShowModal());
  // Closing by the frame gives the same result as the Cancel button.
  FDialogs->OnModal = [](TCustomForm& form) { form.Close(); };  // the window's frame
  EXPECT_EQ(mrCancel, vx::TFormHttpConnectionFailed(nullptr, vx::lgEnglish).ShowModal());
}

TEST_F(ServiceFormsWindow, UpdatingNoticeShowsProgressAndStaysOpen) {
  vx::TFormUpdatingLindqarUpdater english(nullptr, vx::lgEnglish);
  EXPECT_EQ(L"New Version of LindqarUpdater Available", english.Caption());
  EXPECT_EQ(350, english.Width());
  // Outer width 350 against client width 344: the frame takes 6 pixels across.
  EXPECT_EQ(344, english.ClientWidth());
  EXPECT_EQ(67, english.ClientHeight());
  ExpectGeometry(*english.Label2, {40, 132, 81, 16});
  // Download is begun before Show; the Close below must then leave the notice visible.
  english.BeginDownload();
  english.Show();
  english.ShowProgress(35, 100);
  EXPECT_EQ(L"Please wait....  35 %", english.Label2->Caption());
  // 3 * 1024 * 1024 / 2 = 1572864 bytes with a total of 0: with no total the label shows a size in
  // MB, 1.5, instead of a percentage.
  english.ShowProgress(3 * 1024 * 1024 / 2, 0);
  EXPECT_EQ(L"Please wait....  1.5 MB", english.Label2->Caption());
  english.Close();
  EXPECT_TRUE(english.Visible());  // cannot be closed during the download
  // Lets the widget paint before it is grabbed, so the picture is not blank.
  QApplication::processEvents();
  WidgetOf(english)->grab().save(testsupport::PicturePath("quorvel-updating-en.png").c_str());

  vx::TFormUpdatingLindqarUpdater french(nullptr, vx::lgFrench);
  EXPECT_EQ(L"Nouvelle version de LindqarUpdater disponible", french.Caption());
  EXPECT_EQ(470, french.Width());
  ExpectGeometry(*french.Label1, {8, 7, 448, 16});
  EXPECT_EQ(L"Veuillez patienter ....", french.Label2->Caption());
}

TEST_F(ServiceFormsWindow, ProxiesViewTabsSwitchPagesAndFillTheGrid) {
  // Three protocols, so the specific tabs are HTTP, HTTPS and FTP, plus one for all.
  WriteProxies("dword:1", "http=p1:8080;https=p2:8443;ftp=p3:21");
  vx::TFormProxiesSettings all(nullptr, vx::ptsAll, vx::lgEnglish);
  EXPECT_EQ(L"Current Proxies Settings", all.Caption());
  EXPECT_EQ(420, all.Width());
  auto* tabs = all.RzTabControlProxySelection->Tabs();
  ASSERT_EQ(4, tabs->Count());
  EXPECT_EQ(L"HTTP", tabs->Items(0)->Caption());
  EXPECT_EQ(L"HTTPS", tabs->Items(1)->Caption());
  EXPECT_EQ(L"FTP", tabs->Items(2)->Caption());
  EXPECT_EQ(L"All", tabs->Items(3)->Caption());
  EXPECT_EQ(all.TabSheetSpecific, all.RzPageControlProxiesView->ActivePage());
  EXPECT_EQ(L"p1", all.StaticTextServer->Caption());
  EXPECT_EQ(L"Enabled", all.StaticTextAllEnable->Caption());
  // Tab 1 is HTTPS: the specific page switches to the second entry, p2 on port 8443.
  all.RzTabControlProxySelection->SetTabIndex(1);
  EXPECT_EQ(L"p2", all.StaticTextServer->Caption());
  EXPECT_EQ(L"8443", all.StaticTextPort->Caption());
  // Tab 3 swaps the page control to the grid page and hides the specific one.
  all.RzTabControlProxySelection->SetTabIndex(3);
  EXPECT_EQ(all.TabSheetAll, all.RzPageControlProxiesView->ActivePage());
  EXPECT_TRUE(all.TabSheetAll->Visible());
  EXPECT_FALSE(all.TabSheetSpecific->Visible());
  const TRzStringGrid& grid = *all.RzStringGridProxies;
  // One header row plus one row per protocol: row 3 is the FTP entry.
  ASSERT_EQ(4, grid.RowCount());
  EXPECT_EQ(L"Server", grid.Cells(1, 0));
  EXPECT_EQ(L"FTP", grid.Cells(0, 3));
  EXPECT_EQ(L"21", grid.Cells(2, 3));
  EXPECT_EQ(40, grid.ColWidths(0));
  EXPECT_EQ(45, grid.ColWidths(2)) << "room for a five-digit port";
  // The server column gets what the other two and 5 pixels leave: a grid 300 wide would give 300 -
  // 40 - 45 - 5 = 210.
  EXPECT_EQ(grid.Width() - 40 - 45 - 5, grid.ColWidths(1)) << "the server column takes the rest";
  Look(all, "quorvel-proxies-all-en.png");

  // Disabled, and an entry with no protocol prefix; the HTTPS view still shows its server and
  // port.
  WriteProxies("dword:0", "p1:8080");
  vx::TFormProxiesSettings french(nullptr, vx::ptsHttps, vx::lgFrench);
  EXPECT_EQ(L"Param\u00e8tres de mandataires HTTPS courant", french.Caption());
  // A view for a single protocol has no tabs.
  EXPECT_EQ(0, french.RzTabControlProxySelection->Tabs()->Count());
  EXPECT_EQ(L"p1", french.StaticTextServer->Caption());
  EXPECT_EQ(L"8080", french.StaticTextPort->Caption());
  EXPECT_EQ(L"D\u00e9sactiv\u00e9", french.StaticTextEnable->Caption());
  EXPECT_EQ(432, french.Width());
  ExpectGeometry(*french.RzBitBtnOk, {2, 349, 75, 25});
  Look(french, "quorvel-proxies-https-fr.png");

  WriteProxies("dword:1", "http=p1:notaport");
  vx::TFormProxiesSettings bad(nullptr, vx::ptsHttp, vx::lgEnglish);
  // Pos is 1-based and 0 when absent, so non-zero means the bad entry is quoted in the status bar.
  EXPECT_NE(0, bad.StatusBarMessage->SimpleText().Pos(L"p1:notaport")) << bad.StatusBarMessage->SimpleText();
}

TEST_F(ServiceFormsWindow, EmailSettingsEditTheRecordOnOkOnly) {
  vx::TEmailSettings record;
  record.SendingMethod = 1;
  record.SmtpServerName = L"smtp.example";
  record.SmtpPort = 587;
  record.SmtpNeedsAuthentification = false;
  record.SmtpUserName = L"user";
  record.SmtpPassword = L"hunter2";
  record.SenderEmail = L"me@example.org";
  record.SenderName = L"Me";
  // A copy to compare against after an Ok that is refused.
  const vx::TEmailSettings original = record;

  vx::TFormEmailSettings form(nullptr, record, vx::lgEnglish);
  EXPECT_EQ(L"Email Settings", form.Caption());
  EXPECT_EQ(287, form.Width());
  EXPECT_EQ(1, form.RzRadioGroupEmailSendingMethod->ItemIndex());
  EXPECT_EQ(L"smtp.example", form.EditSmtpServerName->Text());
  EXPECT_EQ(587, form.RzNumericEditSmtpPort->IntValue());
  // With authentication off the user and password edits are disabled and greyed, but keep their
  // text.
  EXPECT_FALSE(form.EditSmtpUserName->Enabled());
  EXPECT_EQ(clInactiveBorder, form.EditSmtpPassword->Color());
  EXPECT_EQ(L"hunter2", form.EditSmtpPassword->Text());  // kept while greyed
  EXPECT_EQ(L'*', form.EditSmtpPassword->PasswordChar());
  form.Show();
  QApplication::processEvents();
  // The control's Qt widget; the '*' password character must map to Qt's password echo mode.
  auto* password = qobject_cast<QLineEdit*>(WidgetOf(*form.EditSmtpPassword));
  ASSERT_NE(nullptr, password);
  EXPECT_EQ(QLineEdit::Password, password->echoMode());
  WidgetOf(form)->grab().save(testsupport::PicturePath("quorvel-email-settings-en.png").c_str());
  form.Hide();

  // Turning authentication on re-enables the user edit with the normal window colour.
  form.CheckBoxSmtpNeedsAuthentification->Toggle();
  EXPECT_TRUE(form.EditSmtpUserName->Enabled());
  EXPECT_EQ(clWindow, form.EditSmtpUserName->Color());
  EXPECT_EQ(L"user", form.EditSmtpUserName->Text());

  // A bad port: a message, the dialog stays open, the record untouched.
  form.RzNumericEditSmtpPort->SetValue(70000);
  form.ButtonOk->Click();
  EXPECT_EQ(mrNone, form.ModalResult());
  // FDialogs records each message instead of showing it, so its text can be checked.
  ASSERT_EQ(1u, FDialogs->Shown.size());
  EXPECT_EQ(L"The server port must be a whole number from 1 to 65535.", FDialogs->Shown[0].Text);
  EXPECT_EQ(original.SmtpPort, record.SmtpPort);
  // A refused Ok copies nothing, not even the authentication just switched on.
  EXPECT_FALSE(record.SmtpNeedsAuthentification);

  form.RzNumericEditSmtpPort->SetValue(2525);
  // An address the dialog rejects blocks Ok the same way a bad port does.
  form.EditSenderEmail->SetText(L"not-an-address");
  form.ButtonOk->Click();
  EXPECT_EQ(mrNone, form.ModalResult());
  EXPECT_EQ(L"me@example.org", record.SenderEmail);

  form.EditSenderEmail->SetText(L"new@example.org");
  form.EditSmtpPassword->SetText(L"s3cret");
  form.ButtonOk->Click();
  EXPECT_EQ(mrOk, form.ModalResult());
  EXPECT_EQ(2525, record.SmtpPort);
  EXPECT_TRUE(record.SmtpNeedsAuthentification);
  EXPECT_EQ(L"s3cret", record.SmtpPassword);
  EXPECT_EQ(L"new@example.org", record.SenderEmail);
  // No message shown during the test may contain the old password.
  for (const auto& shown : FDialogs->Shown) EXPECT_EQ(0, shown.Text.Pos(L"hunter2"));
}

// As a keyboard user: the sending method is reached with Tab and chosen with the arrows, a bad port
// typed and Enter give the message while the dialog keeps what was typed, Escape leaves the record.
TEST_F(ServiceFormsWindow, EmailSettingsByKeyboard) {
  // The port is left at its default, which the end of the test expects to be 25.
  vx::TEmailSettings record;
  record.SendingMethod = 1;
  record.SmtpServerName = L"smtp.example";
  record.SenderEmail = L"me@example.org";
  vx::TFormEmailSettings form(nullptr, record, vx::lgEnglish);
  // The hook runs inside ShowModal, so all keys below reach the dialog while it is modal; a failed
  // ASSERT here leaves only the lambda.
  FDialogs->OnModal = [&](TCustomForm&) {
    QWidget* window = WidgetOf(form);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* port = qobject_cast<QLineEdit*>(WidgetOf(*form.RzNumericEditSmtpPort));
    port->setFocus();
    // Ctrl+A selects the current port so the typed digits replace it instead of adding to it.
    QTest::keyClick(port, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(port, "70000");
    // Return acts as Ok, which must refuse the port and keep the dialog open.
    QTest::keyClick(port, Qt::Key_Return);
    ASSERT_EQ(1u, FDialogs->Shown.size());
    EXPECT_EQ(L"The server port must be a whole number from 1 to 65535.", FDialogs->Shown[0].Text);
    EXPECT_EQ(mrNone, form.ModalResult());
    EXPECT_EQ("70000", port->text().toStdString()) << "what was typed stays";

    // From the last button Tab wraps round to the sending method, on its chosen button.
    WidgetOf(*form.ButtonCancel)->setFocus();
    // Tab from the last button wraps round to the radio group and lands on its checked button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* chosen = qobject_cast<QRadioButton*>(QApplication::focusWidget());
    ASSERT_NE(nullptr, chosen);
    EXPECT_TRUE(chosen->isChecked());
    // Up moves the choice from item 1 to item 0, and the focus stays on a checked button.
    QTest::keyClick(chosen, Qt::Key_Up);
    EXPECT_EQ(0, form.RzRadioGroupEmailSendingMethod->ItemIndex());
    EXPECT_TRUE(qobject_cast<QRadioButton*>(QApplication::focusWidget())->isChecked());
    // Escape cancels, so the method changed by the arrow is not written back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  };
  EXPECT_EQ(mrCancel, form.ShowModal());
  EXPECT_EQ(1, record.SendingMethod);
  EXPECT_EQ(25, record.SmtpPort);
}

TEST_F(ServiceFormsWindow, EmailSettingsCancelAndOddMethods) {
  vx::TEmailSettings record;
  // Method 5 is out of range; the dialog keeps its design's choice, item 0.
  record.SendingMethod = 5;
  record.SmtpPort = 25;
  vx::TFormEmailSettings french(nullptr, record, vx::lgFrench);
  EXPECT_EQ(L"Param\u00e8tres courriel", french.Caption());
  EXPECT_EQ(L"Serveur SMTP", french.RzRadioGroupEmailSendingMethod->Items()->Get(1));
  ExpectGeometry(*french.Label6, {114, 10, 85, 13});
  EXPECT_EQ(0, french.RzRadioGroupEmailSendingMethod->ItemIndex());  // the design's selection
  // 0 is below the allowed range and gives the French message.
  french.RzNumericEditSmtpPort->SetValue(0);
  french.ButtonOk->Click();
  ASSERT_EQ(1u, FDialogs->Shown.size());
  EXPECT_EQ(L"Le port du serveur doit \u00eatre un nombre entier de 1 \u00e0 65535.", FDialogs->Shown[0].Text);
  french.RzNumericEditSmtpPort->SetValue(25);
  // With a valid port Ok writes the dialog's choice, 0, over the odd 5.
  french.ButtonOk->Click();  // Outlook chosen: no server needed
  EXPECT_EQ(0, record.SendingMethod);

  vx::TEmailSettings kept;
  kept.SmtpServerName = L"before";
  // A changed field and Cancel must leave the record as it was.
  vx::TFormEmailSettings cancelled(nullptr, kept, vx::lgEnglish);
  cancelled.EditSmtpServerName->SetText(L"after");
  cancelled.ButtonCancel->Click();
  EXPECT_EQ(mrCancel, cancelled.ModalResult());
  EXPECT_EQ(L"before", kept.SmtpServerName);
}

}  // namespace
