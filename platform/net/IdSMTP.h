// The SMTP client as a non-visual component of forms (class TIdSMTP): server settings as published
// properties; Connect, Send and Disconnect raise Exception each on its own failure.
#pragma once

#include <memory>

#include "platform/net/IdMessage.h"
#include "platform/net/SmtpClient.h"
#include "platform/vcl/Classes.h"
#include "platform/vcl/Collection.h"

class TIdSMTP : public TComponent {
  VX_CLASS(TIdSMTP, TComponent)
public:
  explicit TIdSMTP(TComponent* owner);
  ~TIdSMTP() override;

  UnicodeString Host() const { return FClient->Host; }
  void SetHost(const UnicodeString& host) { FClient->Host = host; }
  int Port() const { return FClient->Port; }
  void SetPort(int port) { FClient->Port = port; }
  UnicodeString Username() const { return FClient->Username; }
  void SetUsername(const UnicodeString& name) { FClient->Username = name; }
  UnicodeString Password() const { return FClient->Password; }
  void SetPassword(const UnicodeString& password) { FClient->Password = password; }
  TSmtpAuthenticationType AuthType() const { return FClient->AuthType; }
  void SetAuthType(TSmtpAuthenticationType type) { FClient->AuthType = type; }
  int ConnectTimeout() const { return FClient->ConnectTimeout; }
  void SetConnectTimeout(int milliseconds) { FClient->ConnectTimeout = milliseconds; }
  int ReadTimeout() const { return FClient->ReadTimeout; }
  void SetReadTimeout(int milliseconds) { FClient->ReadTimeout = milliseconds; }
  int SessionTimeout() const { return FClient->SessionTimeout; }
  void SetSessionTimeout(int milliseconds) { FClient->SessionTimeout = milliseconds; }
  // Kept as a setting: no SASL mechanism is offered.
  TCollection* SASLMechanisms() const { return FSASLMechanisms.get(); }

  void Connect() { FClient->Connect(); }
  bool Connected() const { return FClient->Connected(); }
  void Send(const TIdMessage* message);
  // Recipients the server refused while it took the message for others, each with its reply.
  const std::vector<UnicodeString>& RefusedRecipients() const { return FClient->RefusedRecipients(); }
  void Disconnect() { FClient->Disconnect(); }

  static void DeclareProperties(TPropertyList& properties);

private:
  std::unique_ptr<TSmtpClient> FClient;
  std::unique_ptr<TOwnedCollection<TCollectionItem>> FSASLMechanisms;
};
