// SMTP client: connect to a server, send messages, disconnect; each step raises Exception with a clear
// message when it fails, so that callers can tell the three failures apart.
#pragma once

#include <memory>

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

  // Checks that the server answers with its greeting; raises Exception when it cannot be reached,
  // does not greet in time, or refuses the session.
  void Connect();
  bool Connected() const { return FConnected; }
  // The whole exchange for one message: sender, every recipient (copies and blind copies too), the data. Raises Exception when not
  // connected, when the message has no recipients, and when the server refuses any part of it.
  void Send(const TMailMessage& message);
  // Ends the session; harmless when not connected.
  void Disconnect();

private:
  std::string Url() const;
  UnicodeString ServerName() const;
  void SetCommonOptions(TCurlHandle& handle) const;

  bool FConnected = false;
  // The session of the messages sent; it stays open between them until Disconnect.
  std::unique_ptr<TCurlHandle> FSession;
};
