// The e-mail components as a form file creates them, and the checker's way of sending with them.
#include <gtest/gtest.h>

#include "platform/net/IdMessage.h"
#include "platform/net/IdSMTP.h"
#include "platform/net/NetClasses.h"
#include "platform/rtl/Exception.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/FormWriter.h"
#include "tests/support/SmtpServer.h"

namespace {

// The two components as the main form's file holds them.
const wchar_t* const FormText =
    L"object Form1: TComponent\n"
    L"  object IdMessage1: TIdMessage\n"
    L"    AttachmentEncoding = 'UUE'\n"
    L"    BccList = <>\n"
    L"    CCList = <>\n"
    L"    Encoding = meDefault\n"
    L"    FromList = <\n"
    L"      item\n"
    L"      end>\n"
    L"    Recipients = <>\n"
    L"    ReplyTo = <>\n"
    L"    Subject = 'DBase file corruption'\n"
    L"    ConvertPreamble = True\n"
    L"    Left = 392\n"
    L"    Top = 8\n"
    L"  end\n"
    L"  object smtpMAIL: TIdSMTP\n"
    L"    SASLMechanisms = <>\n"
    L"    Left = 360\n"
    L"    Top = 8\n"
    L"  end\n"
    L"end\n";

// A root that writes the components it owns, as a form does.
class TRoot : public TComponent {
public:
  // The root has no owner; ReadFormText adds the form's components to it, and FindComponentAs
  // looks them up by name.
  TRoot() : TComponent(nullptr) {}
  // Hands every owned component to proc in ownership order and ignores root, so writing the form
  // text reaches both components.
  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override {
    for (int i = 0; i < ComponentCount(); ++i) proc(Components(i));
  }
};

class IdComponentsTest : public testing::Test {
protected:
  void SetUp() override {
    // Runs before ReadFormText so that the class names in the text can be turned into objects.
    RegisterNetClasses();
    ReadFormText(&Form, FormText);
    Message = Form.FindComponentAs<TIdMessage>("IdMessage1");
    Smtp = Form.FindComponentAs<TIdSMTP>("smtpMAIL");
    // ASSERT in SetUp ends the test before its body runs, so the tests can dereference both
    // pointers without checks.
    ASSERT_NE(Message, nullptr);
    ASSERT_NE(Smtp, nullptr);
  }

  TRoot Form;
  // Plain lookups into Form, which owns the objects; nothing here deletes them.
  TIdMessage* Message = nullptr;
  TIdSMTP* Smtp = nullptr;
};

TEST_F(IdComponentsTest, FormFileSetsTheDesignSettings) {
  EXPECT_EQ(Message->ClassName(), UnicodeString("TIdMessage"));
  EXPECT_TRUE(Message->InheritsFrom<TComponent>());
  EXPECT_EQ(Message->AttachmentEncoding(), UnicodeString("UUE"));
  EXPECT_EQ(Message->Encoding(), meDefault);
  EXPECT_TRUE(Message->ConvertPreamble());
  EXPECT_EQ(Message->Subject(), UnicodeString("DBase file corruption"));
  // Priority is absent from the form text, so this is the component's default.
  EXPECT_EQ(Message->Priority(), mpNormal);
  // The text's FromList holds one empty item, which still counts as one entry.
  EXPECT_EQ(Message->FromList()->Count(), 1);
  EXPECT_EQ(Message->Recipients()->Count(), 0);
  // Left = 392 from the text is kept as the design position.
  EXPECT_EQ(Message->DesignLeft(), 392);

  EXPECT_EQ(Smtp->ClassName(), UnicodeString("TIdSMTP"));
  // Port and authentication are not in the text: 25 and satNone are the defaults.
  EXPECT_EQ(Smtp->Port(), 25);
  EXPECT_EQ(Smtp->AuthType(), satNone);
  EXPECT_FALSE(Smtp->Connected());

  // Written back, the settings that differ from the defaults come out again.
  const std::string written = WriteFormText(&Form).ToUtf8();
  // Only substrings are checked, so the order and layout of the written text may change without
  // breaking this test.
  EXPECT_NE(written.find("AttachmentEncoding = 'UUE'"), std::string::npos) << written;
  EXPECT_NE(written.find("Subject = 'DBase file corruption'"), std::string::npos) << written;
}

TEST_F(IdComponentsTest, SendsTheStatusMessageAsTheCheckerPreparesIt) {
  testsupport::TSmtpServer server;
  Message->Sender()->SetDomain("stations.example.org");
  Message->Sender()->SetAddress("checker@stations.example.org");
  Message->Sender()->SetName("Station Checker");
  Message->From()->SetAddress("checker@stations.example.org");
  Message->SetSubject("!!! dBase File corruption possible ");
  Message->SetPriority(mpHigh);
  // The recipient text ends in a semicolon, leaving an empty last entry.
  Message->Recipients()->SetEMailAddresses("a@x.example.org;b@y.example.org;");
  TStringList report;
  report.Add("ZOVEDEZA.DBF and TVSTATIO.DBF public files");
  report.Add("  ERRORS Encountered");
  Message->Body()->Assign(report);
  // Reading back joins the entries with a comma and a blank and drops the empty one after the last
  // semicolon.
  EXPECT_EQ(Message->Recipients()->EMailAddresses(), UnicodeString("a@x.example.org, b@y.example.org"));

  Smtp->SetHost("127.0.0.1");
  // The test server listens on its own loopback port, so the default port 25 from the form is
  // replaced.
  Smtp->SetPort(server.Port());
  Smtp->Connect();
  Smtp->Send(Message);
  Smtp->Disconnect();

  // Blocks until the server holds one message; its log is printed if the count is wrong.
  const auto mails = server.WaitForMessages(1);
  ASSERT_EQ(mails.size(), 1u) << server.Log();
  EXPECT_EQ(mails[0].MailFrom, "checker@stations.example.org");
  EXPECT_EQ(mails[0].Recipients, (std::vector<std::string>{"a@x.example.org", "b@y.example.org"}));
  EXPECT_EQ(mails[0].Header("Subject"), "!!! dBase File corruption possible ");
  // mpHigh goes out as X-Priority "2 (High)".
  EXPECT_EQ(mails[0].Header("X-Priority"), "2 (High)");
  // Each body line goes out ending in CRLF, the last included.
  EXPECT_EQ(mails[0].Body(), "ZOVEDEZA.DBF and TVSTATIO.DBF public files\r\n  ERRORS Encountered\r\n");
}

TEST_F(IdComponentsTest, EachStepFailsOnItsOwn) {
  Smtp->SetHost("127.0.0.1");
  // A loopback port with nothing listening, so Connect cannot succeed.
  Smtp->SetPort(testsupport::TSmtpServer::UnusedLoopbackPort());
  EXPECT_THROW(Smtp->Connect(), Exception);
  // Send after the failed Connect throws too, since no session was opened.
  EXPECT_THROW(Smtp->Send(Message), Exception);
  // Disconnect without a session must not throw.
  EXPECT_NO_THROW(Smtp->Disconnect());
}

}  // namespace
