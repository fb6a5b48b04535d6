// A real SMTP server for the e-mail tests: started on a free loopback port, it keeps every message it
// receives (envelope sender, recipients, data) where the test reads it back.
#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

#include <memory>

#include "tests/support/ChildProcess.h"
#include "tests/support/TestSupport.h"

namespace testsupport {

// One message as the server received it.
struct TReceivedMail {
  std::string MailFrom;                 // envelope sender, without angle brackets
  std::vector<std::string> Recipients;  // accepted envelope recipients, in order
  std::string Data;                     // headers and body, CR LF line ends, dot-stuffing undone

  // Value of the first header of that name (any letter case) with its continuation lines unfolded;
  // empty when there is none.
  std::string Header(const std::string& name) const;
  // Header() with its RFC 2047 encoded words (UTF-8, B or Q) decoded.
  std::string DecodedHeader(const std::string& name) const;
  bool HasHeader(const std::string& name) const;
  // Everything after the blank line that ends the headers.
  std::string Body() const;
};

// Runs Debian's python3 with aiosmtpd in a child process; the destructor stops it and removes its
// folder. Every wait is bounded.
class TSmtpServer {
public:
  // Recipients listed in rejectedRecipients are refused with a 550 reply to their RCPT TO, or with the
  // whole reply line rejectReply when it is given. A "user:password" account makes the server offer
  // authentication and take that account. The commands of stallAt ("MAIL", "DATA" for the end of the
  // data, "QUIT") are never answered.
  explicit TSmtpServer(const std::vector<std::string>& rejectedRecipients = {}, const std::string& account = {},
                       const std::vector<std::string>& stallAt = {}, const std::string& rejectReply = {});
  ~TSmtpServer();
  TSmtpServer(const TSmtpServer&) = delete;
  TSmtpServer& operator=(const TSmtpServer&) = delete;

  int Port() const { return FPort; }
  // Every message received so far, in the order received.
  std::vector<TReceivedMail> Messages() const;
  // Waits until at least count messages were received or the timeout passed; returns Messages().
  std::vector<TReceivedMail> WaitForMessages(std::size_t count,
                                             std::chrono::milliseconds timeout = kOtherProcessDeadline) const;
  // What the server wrote to its standard output and error, for failure messages.
  std::string Log() const;

  // A loopback port on which nothing listens: bound once to find it free, then released.
  static int UnusedLoopbackPort();

private:
  void Stop();

  TTempDir FFolder;
  std::unique_ptr<TChildProcess> FProcess;
  int FPort = 0;
};

}  // namespace testsupport
