/*
 * Checks the status e-mail the form sends after a check, using a local SMTP test server that
 * records every message. The fixture points the form's SMTP and sender settings at that server
 * through environment variables, rebuilds the form so it picks them up, and writes a two-address
 * recipient list. CheckAndSend keeps a running count so each wait asks for the total sent so far.
 * The tests cover subject and priority thresholds, body sections, recipients, a missing or
 * unreadable list, an unreachable server and invalid addresses.
 */
#include <cstdlib>

#include "platform/vcl/Application.h"
#include "tests/app/CheckerFixture.h"
#include "tests/support/SmtpServer.h"

namespace {

using testsupport::TReceivedMail;
using testsupport::TSmtpServer;

class TEmailTest : public TCheckerTest {
protected:
  // Server is a member of this class, so it is already built and its port is known here.
  TEmailTest() {
    setenv("QUORVEL_SMTP_HOST", "127.0.0.1", 1);
    setenv("QUORVEL_SMTP_PORT", std::to_string(Server.Port()).c_str(), 1);
    setenv("QUORVEL_SENDER_ADDRESS", "checker@stations.example", 1);
    setenv("QUORVEL_SENDER_NAME", "Station Checker", 1);
    Form = std::make_unique<TForm1>(nullptr);  // takes the server's port
    // Two addresses separated by a semicolon plus CR LF; both are expected to arrive as plain
    // recipients.
    testsupport::WriteFileBytes(Folder / "dBaseStatusRecipients.txt", "ops@example.org;\r\neng@example.org");
  }
  ~TEmailTest() override {
    for (const char* name : {"QUORVEL_SMTP_HOST", "QUORVEL_SMTP_PORT", "QUORVEL_SENDER_ADDRESS", "QUORVEL_SENDER_NAME"})
      unsetenv(name);
  }
  // Checks a table with the given number of bad channels, then sends.
  TReceivedMail CheckAndSend(int errors) {
    // Two bad values per record (a numeric call sign and a lettered channel), so the mail reports
    // 2 × errors errors.
    WriteBadTable("ZOVEDEZA.DBF", errors, 2);
    WriteBadTable("TVSTATIO.DBF", 0);
    // A fresh form on each call keeps error totals from carrying over between cases.
    TForm1 form(nullptr);
    form.CheckStationFile(L"ZOVEDEZA.DBF");
    form.SendStatusEmail();
    // The server keeps every message, so the wait asks for the running count FSent, and the newest
    // message is the last one.
    const auto messages = Server.WaitForMessages(++FSent);
    EXPECT_EQ(messages.size(), FSent) << Server.Log();
    // If nothing arrived, a default mail is returned so the failed count check above reports the
    // problem instead of reading an empty vector.
    return messages.empty() ? TReceivedMail() : messages.back();
  }

  TSmtpServer Server;

private:
  std::size_t FSent = 0;
};

// At two errors per record, these cases give 0, 2 to 10, 12 to 100, and 102 errors, which hit the
// four subjects. Priority rises to High from 12 errors.
TEST_F(TEmailTest, SubjectAndPriorityFollowTheErrorCount) {
  const struct {
    int records;  // two bad values each
    const char* subject;
    const char* priority;
  } cases[] = {
      {0, "dBase files fine (no errors)", "3 (Normal)"},
      {1, "!!! dBase File Errors !!! (2 errors)", "3 (Normal)"},
      {5, "!!! dBase File Errors !!! (10 errors)", "3 (Normal)"},
      {6, "!!! dBase File corruption possible ", "2 (High)"},
      {50, "!!! dBase File corruption possible ", "2 (High)"},
      {51, "!!! ERROR !!!  dBase File corruption indicated ", "2 (High)"},
  };
  for (const auto& c : cases) {
    const TReceivedMail mail = CheckAndSend(c.records);
    EXPECT_EQ(mail.DecodedHeader("Subject"), c.subject) << c.records;
    EXPECT_EQ(mail.Header("X-Priority"), c.priority) << c.records;
  }
  EXPECT_TRUE(Dialogs->Shown.empty());
}

// Exactly one error gets a subject of its own instead of the subject that shows the error count.
TEST_F(TEmailTest, OneErrorKeepsTheSubjectItHad) {
  WriteTable("ZOVEDEZA.DBF", {{"CBF", "7A", "88.1"}});
  Form->CheckStationFile(L"ZOVEDEZA.DBF");
  Form->SendStatusEmail();
  const auto messages = Server.WaitForMessages(1);
  ASSERT_EQ(messages.size(), 1u) << Server.Log();
  EXPECT_EQ(messages[0].DecodedHeader("Subject"), "DBase file corruption");
}

// Writes the report header, then checks a table with one bad call sign. The body carries the
// report text with CR LF line ends, and the errors section comes after a blank line.
TEST_F(TEmailTest, SendsTheReportWithItsErrorsToEveryListedRecipient) {
  WriteTable("ZOVEDEZA.DBF", {{"123", "7", "88.1"}, {"CBF", "7", "88.1"}});
  Form->WriteReportHeader();
  Form->CheckStationFile(L"ZOVEDEZA.DBF");
  Form->Button2Click(nullptr);
  const auto messages = Server.WaitForMessages(1);
  ASSERT_EQ(messages.size(), 1u) << Server.Log();
  const TReceivedMail& mail = messages[0];
  EXPECT_EQ(mail.MailFrom, "checker@stations.example");
  // Recipients are taken from the list file without the semicolon or the line break.
  EXPECT_EQ(mail.Recipients, (std::vector<std::string>{"ops@example.org", "eng@example.org"}));
  EXPECT_NE(mail.Header("From").find("Station Checker"), std::string::npos);
  const std::string body = mail.Body();
  EXPECT_EQ(body.find("ZOVEDEZA.DBF and TVSTATIO.DBF public files\r\nDATE: "), 0u);
  EXPECT_NE(body.find("Total Errors = 1\r\n"), std::string::npos);
  EXPECT_NE(body.find("\r\n\r\n  ERRORS Encountered\r\n-------------------------\r\nBAD CallSign = \t\t123"),
            std::string::npos);

  Form->Button2Click(nullptr);  // the error section is appended again
  const auto twice = Server.WaitForMessages(2);
  ASSERT_EQ(twice.size(), 2u);
  const std::string second = twice[1].Body();
  // Finding a second occurrence after the first shows the section was added to the text that was
  // already there.
  std::size_t first = second.find("ERRORS Encountered");
  EXPECT_NE(second.find("ERRORS Encountered", first + 1), std::string::npos);
}

// Nothing was checked, so zero errors give the fine subject and the body has no errors section.
TEST_F(TEmailTest, SendsAnEmptyReportWhenNothingWasChecked) {
  Form->Button2Click(nullptr);
  const auto messages = Server.WaitForMessages(1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].DecodedHeader("Subject"), "dBase files fine (no errors)");
  EXPECT_EQ(messages[0].Body().find("ERRORS"), std::string::npos);
}

TEST_F(TEmailTest, WithoutTheRecipientListItSaysWhyAndGoesOn) {
  // Unattended: a run with a window would end the application (see the window tests).
  struct TUnattended {
    // Saves the command line and sets AUTORUN for this test. The destructor puts it back even when
    // an ASSERT ends the test early.
    UnicodeString Saved = CommandLine;
    TUnattended() { CommandLine = L"AUTORUN"; }
    ~TUnattended() { CommandLine = Saved; }
  } unattended;
  const auto list = Folder / "dBaseStatusRecipients.txt";
  const struct {
    bool folder;  // a folder in the list's place, else none at all
    const wchar_t* reason;
  } cases[] = {{false, L"No such file or directory"}, {true, L"Is a directory"}};
  for (const auto& c : cases) {
    // remove_all clears either a file or a folder left by the previous case.
    std::filesystem::remove_all(list);
    if (c.folder) std::filesystem::create_directory(list);
    Dialogs->Shown.clear();
    Form->SendStatusEmail();
    // First the load error with the system's reason, then the send failure for having no
    // recipients.
    ASSERT_EQ(Dialogs->Shown.size(), 2u);
    EXPECT_EQ(Dialogs->Shown[0].Text,
              UnicodeString(L"Unable to load file dBaseStatusRecipients.txt ontaining the list of recipients \n"
                            L"This file must contain emailaddress in the standard format seperated\na semicolon \n"
                            L"Cannot open file \"dBaseStatusRecipients.txt\". ") +
                  c.reason);
    EXPECT_EQ(Dialogs->Shown[0].Type, mtError);
    EXPECT_EQ(Dialogs->Shown[1].Text,
              L"There was a problem sending the First E-mail contacts\nThe message has no recipients");
    EXPECT_FALSE(Application->Terminated()) << "the run ends as it always does, once the e-mail is done";
    EXPECT_EQ(Form->ExitStatus(), 1);
  }
}

// UnusedLoopbackPort gives a port with nothing listening, and the form built after it tries to
// connect there and fails.
TEST_F(TEmailTest, AnUnreachableServerIsShownAndNothingIsSent) {
  setenv("QUORVEL_SMTP_PORT", std::to_string(TSmtpServer::UnusedLoopbackPort()).c_str(), 1);
  TForm1 form(nullptr);
  form.SendStatusEmail();
  ASSERT_EQ(Dialogs->Shown.size(), 1u);
  // The step's own message, then the reason.
  EXPECT_EQ(Dialogs->Shown[0].Text.Pos(L"Some error Connecting to E-mail Server\nCannot connect to the SMTP server "), 1)
      << Dialogs->Shown[0].Text;
  EXPECT_EQ(form.ExitStatus(), 1);
}

TEST_F(TEmailTest, InvalidRecipientsAreNamedEscapedUpToTwentyAndCounted) {
  // As the window shows it: one line each, control characters and a right-to-left override escaped;
  // past the twentieth entry only their number.
  std::string list = "\xef\xbb\xbfops@example.org;ops\x1b[31mred@example.org;\xe2\x80\xaegro.elpmaxe@@evil;";
  for (int i = 3; i <= 25; ++i) list += "bad" + std::to_string(i) + ";";
  testsupport::WriteFileBytes(Folder / "dBaseStatusRecipients.txt", list);
  Form->SendStatusEmail();
  ASSERT_FALSE(Dialogs->Shown.empty());
  UnicodeString named;
  for (int i = 3; i <= 20; ++i) named += L"\nbad" + IntToStr(i);
  EXPECT_EQ(Dialogs->Shown[0].Text,
            L"These recipient addresses are not valid e-mail addresses and were left out:\n"
            L"ops\\x1b[31mred@example.org\n\\u202egro.elpmaxe@@evil" +
                named + L"\n\u2026 and 5 more");
  EXPECT_EQ(Form->Outcome().Mail.Invalid.Count, 25);
  EXPECT_EQ(Form->ExitStatus(), 1);
  const auto messages = Server.WaitForMessages(1);
  ASSERT_EQ(messages.size(), 1u) << Server.Log();
  EXPECT_EQ(messages[0].Recipients, std::vector<std::string>{"ops@example.org"});

  // Twenty are all named.
  testsupport::WriteFileBytes(Folder / "dBaseStatusRecipients.txt", "ops@example.org;" + list.substr(list.find("bad6;")));
  Dialogs->Shown.clear();
  Form->SendStatusEmail();
  ASSERT_FALSE(Dialogs->Shown.empty());
  EXPECT_EQ(Dialogs->Shown[0].Text.Pos(L"\u2026"), 0) << Dialogs->Shown[0].Text;
  // Pos is 1-based and the 6-character "\nbad25" ends the text, so it starts at Length - 5.
  EXPECT_EQ(Dialogs->Shown[0].Text.Pos(L"\nbad25"), Dialogs->Shown[0].Text.Length() - 5);
  EXPECT_EQ(Form->Outcome().Mail.Invalid.Count, 20);
}

}  // namespace
