// The SMTP client component (see IdSMTP.h).
#include "platform/net/IdSMTP.h"

#include "platform/rtl/Exception.h"

VX_IMPLEMENT_CLASS(TIdSMTP, TComponent)

TIdSMTP::TIdSMTP(TComponent* owner)
    : TComponent(owner),
      FClient(std::make_unique<TSmtpClient>()),
      FSASLMechanisms(std::make_unique<TOwnedCollection<TCollectionItem>>(this)) {}

TIdSMTP::~TIdSMTP() = default;

void TIdSMTP::Send(const TIdMessage* message) {
  // A null message fails before the client is used at all.
  if (!message) throw Exception("No message to send");
  // The client gets a copy built from the message at this moment, so later edits to the component
  // do not reach it.
  FClient->Send(message->MailMessage());
}

void TIdSMTP::DeclareProperties(TPropertyList& p) {
  static const TEnumInfo authTypes{L"satNone", L"satDefault"};
  // By default there is no authentication, even when a username and password are set.
  p.Enum(L"AuthType", &TIdSMTP::AuthType, &TIdSMTP::SetAuthType, authTypes)
      .DefaultValue(static_cast<long long>(satNone));
  // Both time-outs are in milliseconds. SessionTimeout is not declared here, so it can only be set
  // in code.
  p.Integer(L"ConnectTimeout", &TIdSMTP::ConnectTimeout, &TIdSMTP::SetConnectTimeout).DefaultValue(30000LL);
  p.String(L"Host", &TIdSMTP::Host, &TIdSMTP::SetHost).DefaultValue(UnicodeString());
  p.String(L"Password", &TIdSMTP::Password, &TIdSMTP::SetPassword).DefaultValue(UnicodeString());
  p.Integer(L"Port", &TIdSMTP::Port, &TIdSMTP::SetPort).DefaultValue(25LL);
  p.Integer(L"ReadTimeout", &TIdSMTP::ReadTimeout, &TIdSMTP::SetReadTimeout).DefaultValue(60000LL);
  // This collection has no setter, and it holds items that no sending uses.
  p.Collection(L"SASLMechanisms", &TIdSMTP::SASLMechanisms);
  p.String(L"Username", &TIdSMTP::Username, &TIdSMTP::SetUsername).DefaultValue(UnicodeString());
}
