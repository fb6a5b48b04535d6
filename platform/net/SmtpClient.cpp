// SMTP client on libcurl (see SmtpClient.h).
#include "platform/net/SmtpClient.h"

#include <cstring>

#include "platform/net/Curl.h"
#include "platform/net/MailMime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

namespace {

// Feeds the composed data to libcurl, which does the dot-stuffing and ends the data itself.
struct TUpload {
  const std::string* Data;
  std::size_t Sent = 0;

  static std::size_t Read(char* buffer, std::size_t size, std::size_t count, void* self) {
    auto& upload = *static_cast<TUpload*>(self);
    const std::size_t length = std::min(size * count, upload.Data->size() - upload.Sent);
    std::memcpy(buffer, upload.Data->data() + upload.Sent, length);
    upload.Sent += length;
    return length;
  }
};

struct TRecipientList {
  curl_slist* Items = nullptr;
  ~TRecipientList() { curl_slist_free_all(Items); }
  void Add(const std::string& address) {
    curl_slist* longer = curl_slist_append(Items, address.c_str());
    if (!longer) throw Exception("Out of memory while listing the recipients");
    Items = longer;
  }
};

}  // namespace

TSmtpClient::TSmtpClient() = default;

TSmtpClient::~TSmtpClient() = default;

UnicodeString TSmtpClient::ServerName() const {
  return Host + L":" + UnicodeString(Port);
}

std::string TSmtpClient::Url() const {
  // A bare IPv6 address needs its brackets in a URL; whatever would end the host is left out.
  std::string host = net::CleanAddress(Host).ToUtf8();
  host = host.substr(0, host.find_first_of("/?# "));
  if (host.find(':') != std::string::npos && host.front() != '[') host = "[" + host + "]";
  return "smtp://" + host + ":" + std::to_string(Port);
}

void TSmtpClient::SetCommonOptions(TCurlHandle& handle) const {
  handle.Set(CURLOPT_URL, Url().c_str());
  handle.Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(ConnectTimeout));
  // libcurl counts these waits in whole seconds: round up, so a short wait never becomes none. The
  // reply wait covers the commands; the speed floor covers the data, which waits for no reply.
  const long readSeconds = (ReadTimeout + 999) / 1000;
  handle.Set(CURLOPT_SERVER_RESPONSE_TIMEOUT, readSeconds);
  handle.Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
  handle.Set(CURLOPT_LOW_SPEED_TIME, readSeconds);
  if (AuthType == satDefault) {
    handle.Set(CURLOPT_USERNAME, Username.ToUtf8().c_str());
    handle.Set(CURLOPT_PASSWORD, Password.ToUtf8().c_str());
  }
}

void TSmtpClient::Connect() {
  Disconnect();
  if (Trim(Host).IsEmpty()) throw Exception("No SMTP server is set to connect to");
  if (Port <= 0 || Port > 65535) throw Exception("The SMTP port " + UnicodeString(Port) + " is not valid");
  // A connection of its own that stops once the server has greeted and answered EHLO: that tells
  // whether the server is there and willing, before any message is built. It closes again at once;
  // the messages then go through a session that libcurl opens and keeps until Disconnect.
  TCurlHandle probe;
  SetCommonOptions(probe);
  probe.Set(CURLOPT_CONNECT_ONLY, 1L);
  const CURLcode result = probe.Perform();
  if (result != CURLE_OK)
    throw Exception("Cannot connect to the SMTP server " + ServerName() + ": " + probe.ErrorText(result));
  FConnected = true;
}

void TSmtpClient::Send(const TMailMessage& message) {
  if (!FConnected) throw Exception("Not connected to an SMTP server");
  TRecipientList recipients;
  for (const auto& address : message.EnvelopeRecipients()) recipients.Add(address.ToUtf8());
  if (!recipients.Items) throw Exception("The message has no recipients");

  const std::string data = message.Compose(Now());
  TUpload upload{&data};
  if (!FSession) FSession = std::make_unique<TCurlHandle>();
  TCurlHandle& session = *FSession;
  SetCommonOptions(session);
  const std::string sender = message.EnvelopeSender().ToUtf8();
  session.Set(CURLOPT_MAIL_FROM, sender.c_str());
  session.Set(CURLOPT_MAIL_RCPT, recipients.Items);
  session.Set(CURLOPT_UPLOAD, 1L);
  session.Set(CURLOPT_READFUNCTION, &TUpload::Read);
  session.Set(CURLOPT_READDATA, &upload);
  session.Set(CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(data.size()));
  const CURLcode result = session.Perform();
  // The list dies with this call: libcurl must not keep pointing at it.
  session.Set(CURLOPT_MAIL_RCPT, static_cast<curl_slist*>(nullptr));
  if (result != CURLE_OK)
    throw Exception("The SMTP server " + ServerName() + " did not take the message: " + session.ErrorText(result));
}

void TSmtpClient::Disconnect() {
  // Closing the session handle says QUIT on the connection libcurl kept.
  FSession.reset();
  FConnected = false;
}
