// SMTP client: connect to a server, send messages, disconnect; each step raises Exception with a clear
// message when it fails, so that callers can tell the three failures apart.
#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "platform/net/MailMessage.h"
#include "platform/rtl/UnicodeString.h"

class TCurlHandle;

enum TSmtpAuthenticationType { satNone, satDefault };

class TSmtpClient {
public:
  TSmtpClient();
  ~TSmtpClient();

  UnicodeString Host;
  int Port = 25;
  TSmtpAuthenticationType AuthType = satNone;
  UnicodeString Username;  // sent only with satDefault
  UnicodeString Password;
  // Milliseconds to reach the server, and to wait for each of its replies; both are bounded so that
  // an unattended run never hangs on a silent server.
  int ConnectTimeout = 30000;
  int ReadTimeout = 60000;
  // Milliseconds for everything from Connect to Disconnect, however the server paces its replies.
  int SessionTimeout = 120000;
  // The server's reply to QUIT is worth this long at most: the message is delivered by then.
  static constexpr int kQuitTimeout = 10000;

  // Checks that the server answers with its greeting; raises Exception when it cannot be reached,
  // does not greet in time, or refuses the session. Starts the session's deadline.
  void Connect();
  bool Connected() const { return FConnected; }
  // The whole exchange for one message: sender, every recipient (copies and blind copies too), the
  // data, each message over a connection of its own. Raises Exception when not connected, when the
  // message has no recipients, when an envelope address is not a plain mailbox, when the deadline
  // passes, and when the server refuses the message or every recipient. Recipients the server refuses
  // while it takes others do not stop the message: see RefusedRecipients.
  void Send(const TMailMessage& message);
  // The recipients the server refused during the last Send, each followed by its reply in brackets
  // (control characters escaped).
  const std::vector<UnicodeString>& RefusedRecipients() const { return FRefused; }
  // Ends the session; harmless when not connected.
  void Disconnect();

private:
  using TClock = std::chrono::steady_clock;
  std::string Url() const;
  // "host:port" for messages, the host's control characters escaped.
  UnicodeString ServerName() const;
  // The options of every transfer, and its bounds: the session's deadline and the wait for QUIT.
  void Prepare(TCurlHandle& handle);
  UnicodeString Failure(const UnicodeString& what, const TCurlHandle& handle, int code) const;

  bool FConnected = false;
  TClock::time_point FDeadline;
  TClock::time_point FQuitSent;
  bool FDeadlinePassed = false;
  std::string FLastRecipient;  // of the RCPT command that waits for its reply
  std::vector<UnicodeString> FRefused;
};
