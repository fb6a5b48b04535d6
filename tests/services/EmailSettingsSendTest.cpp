// A record of e-mail settings, as the dialog leaves it, sends through the SMTP client to a real server
// that wants its account.
#include <gtest/gtest.h>

#include "platform/net/SmtpClient.h"
#include "services/Tformemailsettings.h"
#include "tests/support/SmtpServer.h"

namespace {

// The test server accepts only the account "mailer" with the password "pa55word". The settings
// record is filled as the dialog leaves it. Its fields are then copied onto the client one by one.
TEST(EmailSettingsSendTest, TheRecordsAccountSendsAMessage) {
  testsupport::TSmtpServer server({}, "mailer:pa55word");
  vx::TEmailSettings settings;
  settings.SendingMethod = 1;
  settings.SmtpServerName = L"127.0.0.1";
  settings.SmtpPort = server.Port();
  settings.SmtpNeedsAuthentification = true;
  settings.SmtpUserName = L"mailer";
  settings.SmtpPassword = L"pa55word";
  settings.SenderEmail = L"station@example.org";
  settings.SenderName = L"Station";

  TSmtpClient client;
  client.Host = settings.SmtpServerName;
  client.Port = settings.SmtpPort;
  // Authentication is used only when the record asks for it. Otherwise satNone sends no account at
  // all.
  client.AuthType = settings.SmtpNeedsAuthentification ? satDefault : satNone;
  client.Username = settings.SmtpUserName;
  client.Password = settings.SmtpPassword;
  TMailMessage message;
  message.From = TMailAddress(settings.SenderEmail, settings.SenderName);
  message.Recipients.Add(TMailAddress(L"desk@example.org"));
  message.Subject = L"Settings check";
  message.Body.Add(L"Sent with the settings of the dialog.");
  client.Connect();
  client.Send(message);
  client.Disconnect();

  // Waits until one message has been delivered. The server log is printed if the count is wrong.
  const auto mails = server.WaitForMessages(1);
  ASSERT_EQ(1u, mails.size()) << server.Log();
  EXPECT_EQ("station@example.org", mails[0].MailFrom);
  EXPECT_EQ("Settings check", mails[0].DecodedHeader("Subject"));

  // Connecting with the wrong password must throw. Pos counts from 1 and gives 0 when the text is
  // absent, so the message may not contain "wrong".
  client.Password = L"wrong";
  try {
    client.Connect();
    client.Send(message);
    ADD_FAILURE() << "a wrong password was taken";
  } catch (const Exception& e) {
    EXPECT_EQ(0, e.Message.Pos(L"wrong")) << e.Message;  // the password is not shown
  }
}

}  // namespace
