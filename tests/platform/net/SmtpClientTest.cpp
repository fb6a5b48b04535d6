// The SMTP client against a real SMTP server on loopback: what arrives, and each step failing on its own.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "platform/net/SmtpClient.h"
#include "platform/rtl/Exception.h"
#include "tests/support/SmtpServer.h"

namespace {

using testsupport::TReceivedMail;
using testsupport::TSmtpServer;

// A high-priority status message whose From copies the sender and whose subject ends in a blank;
// the body's lone "." line and leading-dot line must arrive unchanged even though a single dot
// ends SMTP message data.
TMailMessage StatusMessage(const UnicodeString& recipients) {
  TMailMessage message;
  message.Sender.SetAddress("checker@stations.example.org");
  message.Sender.Name = "Station Checker";
  message.From = message.Sender;
  message.Recipients.SetEMailAddresses(recipients);
  message.Subject = "!!! ERROR !!!  dBase File corruption indicated ";
  message.Priority = mpHigh;
  message.Body.Add("ZOVEDEZA.DBF and TVSTATIO.DBF public files");
  message.Body.Add("");
  message.Body.Add(".");
  message.Body.Add(".leading dot");
  message.Body.Add("BAD CallSign = \t\t123");
  return message;
}

// A client aimed at a loopback port, with waits short enough for a test.
struct TLoopbackClient : TSmtpClient {
  // Waits are in milliseconds, so a hung step ends the test within 5 s instead of holding the run.
  explicit TLoopbackClient(int port) {
    Host = "127.0.0.1";
    Port = port;
    ConnectTimeout = 5000;
    ReadTimeout = 5000;
  }
};

// Runs one step and returns the message of the Exception it raised; fails the test when it raised none.
template <typename Step>
std::string FailureOf(Step step) {
  // Returns on the first Exception; any other exception type passes through to the test framework.
  try {
    step();
  } catch (const Exception& e) {
    return e.Message.ToUtf8();
  }
  // The empty string returned here makes the callers' find checks fail as well.
  ADD_FAILURE() << "the step did not fail";
  return {};
}

class SmtpClientTest : public testing::Test {
protected:
  // Connects, sends every message in one session, disconnects, and returns what the server got.
  std::vector<TReceivedMail> Deliver(const std::vector<TMailMessage>& messages) {
    // A fresh client per call; all messages go through one Connect and one Disconnect.
    TLoopbackClient client(Server.Port());
    client.Connect();
    EXPECT_TRUE(client.Connected());
    for (const auto& message : messages) client.Send(message);
    client.Disconnect();
    EXPECT_FALSE(client.Connected());
    // Waits for as many messages as were sent; the server log is printed when fewer arrive.
    const auto mails = Server.WaitForMessages(messages.size());
    EXPECT_EQ(mails.size(), messages.size()) << Server.Log();
    return mails;
  }

  // Each test gets its own server, so messages from one test never reach another.
  TSmtpServer Server;
};

TEST_F(SmtpClientTest, SendsTheWholeMessage) {
  // A fixed clock gives a known Date header; it is cleared right after sending so later tests see
  // real time.
  SetTestClock(EncodeDate(2014, 9, 5) + EncodeTime(15, 7, 0, 0));
  const auto mails = Deliver({StatusMessage("a@x.example.org; Bea Roy <b@y.example.org>,c@z.example.org")});
  SetTestClock(std::nullopt);
  ASSERT_EQ(mails.size(), 1u);
  const TReceivedMail& mail = mails[0];
  EXPECT_EQ(mail.MailFrom, "checker@stations.example.org");
  // The envelope holds bare addresses in list order; the display name of the second recipient
  // stays in the header.
  EXPECT_EQ(mail.Recipients, (std::vector<std::string>{"a@x.example.org", "b@y.example.org", "c@z.example.org"}));
  EXPECT_EQ(mail.Header("From"), "Station Checker <checker@stations.example.org>");
  EXPECT_EQ(mail.Header("To"), "a@x.example.org, Bea Roy <b@y.example.org>, c@z.example.org");
  EXPECT_EQ(mail.Header("Subject"), "!!! ERROR !!!  dBase File corruption indicated ");
  EXPECT_EQ(mail.Header("X-Priority"), "2 (High)");
  EXPECT_EQ(mail.Header("Importance"), "high");
  EXPECT_EQ(mail.Header("X-MSMail-Priority"), "High");
  EXPECT_EQ(mail.Header("MIME-Version"), "1.0");
  EXPECT_EQ(mail.Header("Content-Type"), "text/plain; charset=utf-8");
  // Only the first 26 characters, up to the blank before the zone, are compared, since the offset
  // depends on the machine's zone.
  EXPECT_EQ(mail.Header("Date").substr(0, 26), "Fri, 05 Sep 2014 15:07:00 ");
  // From equals the sender, so no Sender header is written.
  EXPECT_FALSE(mail.HasHeader("Sender"));
  // The lone dot and the leading dot arrive as written, so the client must have doubled them on
  // the wire and the server undone it.
  EXPECT_EQ(mail.Body(), "ZOVEDEZA.DBF and TVSTATIO.DBF public files\r\n\r\n.\r\n.leading dot\r\nBAD CallSign = \t\t123\r\n");
}

TEST_F(SmtpClientTest, NormalPriorityAndEncodedSubjectArrive) {
  TMailMessage message = StatusMessage("a@x.example.org");
  message.Priority = mpNormal;
  message.Subject = UnicodeString::FromUtf8("Données vérifiées");
  const auto mails = Deliver({message});
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(mails[0].Header("X-Priority"), "3 (Normal)");
  EXPECT_EQ(mails[0].Header("Importance"), "normal");
  EXPECT_EQ(mails[0].Header("X-MSMail-Priority"), "Normal");
  EXPECT_EQ(mails[0].DecodedHeader("Subject"), "Données vérifiées");
}

TEST_F(SmtpClientTest, SenderStandsInForAnEmptyFromAndSeveralMessagesShareTheSession) {
  TMailMessage first = StatusMessage("a@x.example.org");
  // An empty From: the sender, with its name, takes its place in the header.
  first.From = TMailAddress();
  TMailMessage second = StatusMessage("b@y.example.org");
  second.From = TMailAddress("author@example.org");
  const auto mails = Deliver({first, second});
  ASSERT_EQ(mails.size(), 2u);
  EXPECT_EQ(mails[0].Header("From"), "Station Checker <checker@stations.example.org>");
  EXPECT_EQ(mails[1].Header("From"), "author@example.org");
  // When From differs from the sender, the sender goes into a Sender header and into MAIL FROM.
  EXPECT_EQ(mails[1].Header("Sender"), "Station Checker <checker@stations.example.org>");
  EXPECT_EQ(mails[1].MailFrom, "checker@stations.example.org");
}

TEST_F(SmtpClientTest, CopiesGoToTheEnvelopeAndBlindCopiesStayOutOfTheHeaders) {
  TMailMessage message = StatusMessage("a@x.example.org");
  message.CCList.SetEMailAddresses("c@x.example.org");
  message.BccList.SetEMailAddresses("hidden@x.example.org");
  message.ReplyTo.SetEMailAddresses("Desk <desk@x.example.org>");
  const auto mails = Deliver({message});
  ASSERT_EQ(mails.size(), 1u);
  // The envelope lists To first, then Cc, then Bcc recipients.
  EXPECT_EQ(mails[0].Recipients,
            (std::vector<std::string>{"a@x.example.org", "c@x.example.org", "hidden@x.example.org"}));
  EXPECT_EQ(mails[0].Header("Cc"), "c@x.example.org");
  EXPECT_EQ(mails[0].Header("Reply-To"), "Desk <desk@x.example.org>");
  EXPECT_FALSE(mails[0].HasHeader("Bcc"));
  // The blind copy's address appears nowhere in the transmitted data, not only in no Bcc header.
  EXPECT_EQ(mails[0].Data.find("hidden@"), std::string::npos);
}

TEST_F(SmtpClientTest, LineBreaksInTheSubjectAddNoHeader) {
  TMailMessage message = StatusMessage("a@x.example.org");
  message.Subject = "Status\r\nBcc: everyone@example.org";
  const auto mails = Deliver({message});
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_FALSE(mails[0].HasHeader("Bcc"));
  // The line break becomes a blank, and the text that follows stays part of the subject.
  EXPECT_EQ(mails[0].Header("Subject"), "Status Bcc: everyone@example.org");
  // No extra envelope recipient comes from the text that follows the break.
  EXPECT_EQ(mails[0].Recipients, std::vector<std::string>{"a@x.example.org"});
}

TEST(SmtpClientConnectTest, ClosedPortFailsAtConnect) {
  TLoopbackClient client(TSmtpServer::UnusedLoopbackPort());
  const std::string failure = FailureOf([&] { client.Connect(); });
  EXPECT_NE(failure.find("Cannot connect to the SMTP server 127.0.0.1:"), std::string::npos) << failure;
  EXPECT_FALSE(client.Connected());
  // Send without a session fails with "Not connected" instead of trying to open one.
  EXPECT_NE(FailureOf([&] { client.Send(StatusMessage("a@x.example.org")); }).find("Not connected"), std::string::npos);
  client.Disconnect();  // nothing to close, and no failure either
}

TEST(SmtpClientConnectTest, ServerThatNeverGreetsFailsAtConnectAfterTheReadTimeout) {
  // A listening socket that nobody accepts on: the connection opens, no greeting ever comes.
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The zeroed port asks the system for any free port; getsockname then reads back which one was
  // given.
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(fd, 4), 0);
  ASSERT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);

  TLoopbackClient client(ntohs(address.sin_port));
  // The connection opens because the listening socket has a backlog, so only the one-second wait
  // for a greeting can end Connect.
  client.ReadTimeout = 1000;
  const std::string failure = FailureOf([&] { client.Connect(); });
  EXPECT_NE(failure.find("Cannot connect to the SMTP server"), std::string::npos) << failure;
  EXPECT_FALSE(client.Connected());
  close(fd);
}

TEST(SmtpClientDeadlineTest, AServerThatStallsCannotHoldTheSessionPastItsDeadline) {
  for (const char* command : {"MAIL", "DATA", "QUIT"}) {
    // The third argument makes the server stall at that command, one of MAIL, DATA and QUIT on
    // each pass.
    TSmtpServer server({}, {}, {command});
    TLoopbackClient client(server.Port());
    client.ReadTimeout = 60000;
    // The 60 s reply wait is far above the 2 s session limit, so only the session deadline can end
    // the stall in time.
    client.SessionTimeout = 2000;
    const auto start = std::chrono::steady_clock::now();
    std::string failure;
    try {
      client.Connect();
      client.Send(StatusMessage("a@x.example.org"));
      client.Disconnect();
    } catch (const Exception& e) {
      failure = e.Message.ToUtf8();
    }
    const auto took = std::chrono::steady_clock::now() - start;
    // 15 s leaves room for connecting and slow machines while staying well under the 60 s reply
    // wait.
    EXPECT_LT(took, std::chrono::seconds(15)) << command;  // the reply wait alone would be 60 s
    // A stalled QUIT only spends time: the bound is what counts there.
    if (std::string(command) != "QUIT") {
      EXPECT_NE(failure.find("went past its limit of 2 s"), std::string::npos) << command << ": " << failure;
    }
  }
}

TEST(SmtpClientConnectTest, MissingHostOrPortFailsAtConnect) {
  TSmtpClient client;
  // A default client has no host, so Connect fails before any network use.
  EXPECT_NE(FailureOf([&] { client.Connect(); }).find("No SMTP server"), std::string::npos);
  client.Host = "127.0.0.1";
  // 70000 is outside the 0–65535 range of a TCP port.
  client.Port = 70000;
  EXPECT_NE(FailureOf([&] { client.Connect(); }).find("port 70000"), std::string::npos);
}

TEST(SmtpClientAuthenticationTest, AccountIsSentOnlyWhenAuthenticationIsOn) {
  // The second argument is the account the server accepts.
  TSmtpServer server({}, "checker:s3cret");
  TLoopbackClient client(server.Port());
  client.Username = "checker";
  client.Password = "wrong";
  client.Connect();  // satNone: the account is not offered, and the server does not ask for one
  client.Disconnect();

  // Turning authentication on makes Connect offer the account; the wrong password draws a 535
  // reply, and the failure reports it with that code.
  client.AuthType = satDefault;
  const std::string failure = FailureOf([&] { client.Connect(); });
  EXPECT_NE(failure.find("Cannot connect to the SMTP server"), std::string::npos) << failure;
  EXPECT_NE(failure.find("535"), std::string::npos) << failure;

  client.Password = "s3cret";
  // With the right password, the same client connects and sends.
  client.Connect();
  client.Send(StatusMessage("a@x.example.org"));
  client.Disconnect();
  EXPECT_EQ(server.WaitForMessages(1).size(), 1u) << server.Log();
}

TEST(SmtpClientRefusalTest, ARefusedRecipientDoesNotStopTheOthers) {
  // The server refuses this one recipient.
  TSmtpServer server({"gone@x.example.org"});
  TLoopbackClient client(server.Port());
  client.Connect();
  client.Send(StatusMessage("a@x.example.org; gone@x.example.org; b@x.example.org"));
  // Each refused recipient is kept with the server's reply in parentheses, while the message still
  // goes to the recipients that were taken.
  EXPECT_EQ(client.RefusedRecipients(),
            std::vector<UnicodeString>{L"gone@x.example.org (550 5.1.1 <gone@x.example.org>: Recipient address rejected)"});
  client.Disconnect();
  const auto mails = server.WaitForMessages(1);
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(mails[0].Recipients, (std::vector<std::string>{"a@x.example.org", "b@x.example.org"}));
}

TEST(SmtpClientRefusalTest, ControlCharactersFromOutsideAreEscaped) {
  // A reply that would retitle the terminal it is printed on, ring its bell and, after a carriage
  // return, write over its line.
  TSmtpServer server({"gone@x.example.org"}, {}, {}, "452 \x1b]0;pwned\x07 try later\rall good");
  TLoopbackClient client(server.Port());
  client.Connect();
  client.Send(StatusMessage("a@x.example.org; gone@x.example.org"));
  // ESC, BEL and CR from the reply appear as \x1b, \x07 and \x0d, so the stored text holds none of
  // them raw.
  EXPECT_EQ(client.RefusedRecipients(),
            std::vector<UnicodeString>{L"gone@x.example.org (452 \\x1b]0;pwned\\x07 try later\\x0dall good)"});
  // Refused alone, the reply is in the failure.
  std::string failure = FailureOf([&] { client.Send(StatusMessage("gone@x.example.org")); });
  // When the only recipient is refused, Send throws, and the escaped reply appears in quotes in
  // the failure.
  EXPECT_NE(failure.find("\"452 \\x1b]0;pwned\\x07 try later\\x0dall good\""), std::string::npos) << failure;
  // No raw ESC, BEL or CR byte is left anywhere in the failure text.
  EXPECT_EQ(failure.find_first_of("\x1b\x07\r"), std::string::npos);
  // A recipient entry with a right-to-left override (control characters never reach the envelope).
  TMailMessage message = StatusMessage("a@x.example.org");
  message.Recipients.Add(TMailAddress(UnicodeString::FromUtf8("b@x.example.org\nall good \xe2\x80\xae")));
  failure = FailureOf([&] { client.Send(message); });
  EXPECT_NE(failure.find("\"b@x.example.orgall good \\u202e\" is not a valid mailbox"), std::string::npos) << failure;
}

TEST(SmtpClientRefusalTest, NothingGoesOutWhenNoRecipientCanTakeIt) {
  struct TCase {
    const char* Recipients;
    std::vector<std::string> Fragments;  // parts of the failure message
  };
  // A server refusal, two entries that are not valid mailboxes, and a text with no recipients at
  // all.
  const TCase cases[] = {
      {"gone@x.example.org", {"The SMTP server 127.0.0.1:", "did not take the message", "550", "gone@x.example.org"}},
      // Lines of a recipient file run together.
      {"a@x.example.orgb@y.example.org", {"\"a@x.example.orgb@y.example.org\" is not a valid mailbox"}},
      // An address that would carry SMTP parameters of its own into RCPT TO.
      {"a@x.example.org> NOTIFY=NEVER <", {"\"a@x.example.org> NOTIFY=NEVER <\" is not a valid mailbox"}},
      {" ; ", {"The message has no recipients"}},
  };
  // One session serves all the cases: a failed Send must leave it usable.
  TSmtpServer server({"gone@x.example.org"});
  TLoopbackClient client(server.Port());
  client.Connect();
  for (const auto& c : cases) {
    const std::string failure = FailureOf([&] { client.Send(StatusMessage(c.Recipients)); });
    for (const auto& fragment : c.Fragments) EXPECT_NE(failure.find(fragment), std::string::npos) << failure;
  }
  // After the failures, the same session still delivers a message.
  client.Send(StatusMessage("a@x.example.org"));
  client.Disconnect();
  const auto mails = server.WaitForMessages(1);
  ASSERT_EQ(mails.size(), 1u);
  // Only this last message arrived, so none of the failed cases sent any data.
  EXPECT_EQ(mails[0].Recipients, std::vector<std::string>{"a@x.example.org"});
}

}  // namespace
