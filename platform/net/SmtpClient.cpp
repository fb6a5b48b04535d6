// SMTP client on libcurl (see SmtpClient.h).
#include "platform/net/SmtpClient.h"

#include <algorithm>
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
  curl_slist* Last = nullptr;  // libcurl walks to the end from where it is given: from here, not the start
  ~TRecipientList() { curl_slist_free_all(Items); }
  void Add(const std::string& address) {
    curl_slist* longer = curl_slist_append(Last, address.c_str());
    if (!longer) throw Exception("Out of memory while listing the recipients");
    if (!Items) Items = longer;
    Last = Last ? Last->next : longer;
  }
};


// Discards what a command's reply would hand to the caller.
std::size_t Discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }

}  // namespace

TSmtpClient::TSmtpClient() = default;

TSmtpClient::~TSmtpClient() = default;

UnicodeString TSmtpClient::ServerName() const {
  return EscapeControlCharacters(Host) + L":" + UnicodeString(Port);
}

std::string TSmtpClient::Url() const {
  // A bare IPv6 address needs its brackets in a URL; whatever would end the host is left out.
  std::string host = net::CleanAddress(Host).ToUtf8();
  host = host.substr(0, host.find_first_of("/?# "));
  if (host.find(':') != std::string::npos && host.front() != '[') host = "[" + host + "]";
  return "smtp://" + host + ":" + std::to_string(Port);
}

void TSmtpClient::Prepare(TCurlHandle& handle) {
  // Rounded up, so that libcurl's own limit never comes before ours: its time-out is then always ours.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(FDeadline - TClock::now()).count();
  if (left <= 0) {
    FDeadlinePassed = true;
    throw Exception(Format(L"The session with the SMTP server %s went past its limit of %d s", ServerName(),
                           (SessionTimeout + 999) / 1000));
  }
  handle.Set(CURLOPT_URL, Url().c_str());
  handle.Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::min<long long>(ConnectTimeout, left)));
  // libcurl counts these waits in whole seconds: round up, so a short wait never becomes none. The
  // reply wait covers the commands; the speed floor covers the data, which waits for no reply.
  const long readSeconds = (ReadTimeout + 999) / 1000;
  handle.Set(CURLOPT_SERVER_RESPONSE_TIMEOUT, readSeconds);
  handle.Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
  handle.Set(CURLOPT_LOW_SPEED_TIME, readSeconds);
  handle.Set(CURLOPT_TIMEOUT_MS, static_cast<long>(left));
  // Each transfer closes its connection, so that QUIT is said while the bounds below still watch.
  handle.Set(CURLOPT_FORBID_REUSE, 1L);
  if (AuthType == satDefault) {
    handle.Set(CURLOPT_USERNAME, Username.ToUtf8().c_str());
    handle.Set(CURLOPT_PASSWORD, Password.ToUtf8().c_str());
  }
  FQuitSent = TClock::time_point();
  FLastRecipient.clear();
  handle.OnProtocolLine = [this](curl_infotype type, std::string_view line) {
    if (type == CURLINFO_HEADER_OUT) {
      FLastRecipient.clear();
      if (line.substr(0, 4) == "QUIT") FQuitSent = TClock::now();
      if (line.substr(0, 8) == "RCPT TO:") {
        line.remove_prefix(8);
        if (line.size() >= 2 && line.front() == '<' && line.back() == '>') line = line.substr(1, line.size() - 2);
        FLastRecipient = std::string(line);
      }
      return;
    }
    const bool last = line.size() < 4 || line[3] != '-';
    if (!FLastRecipient.empty() && !line.empty() && (line[0] == '4' || line[0] == '5') && last)
      FRefused.push_back(
          EscapeControlCharacters(UnicodeString::FromUtf8(FLastRecipient + " (" + std::string(line) + ")")));
    if (last) FLastRecipient.clear();
  };
  handle.OnProgress = [this] {
    const auto now = TClock::now();
    if (now >= FDeadline) {
      FDeadlinePassed = true;
      return false;
    }
    return FQuitSent == TClock::time_point() || now - FQuitSent < std::chrono::milliseconds(kQuitTimeout);
  };
}

UnicodeString TSmtpClient::Failure(const UnicodeString& what, const TCurlHandle& handle, int code) const {
  const auto result = static_cast<CURLcode>(code);
  if (FDeadlinePassed || (result == CURLE_OPERATION_TIMEDOUT && TClock::now() >= FDeadline))
    return what + Format(L": the session went past its limit of %d s", (SessionTimeout + 999) / 1000);
  return what + L": " + handle.ErrorText(result);
}

void TSmtpClient::Connect() {
  Disconnect();
  if (Trim(Host).IsEmpty()) throw Exception("No SMTP server is set to connect to");
  if (Port <= 0 || Port > 65535) throw Exception("The SMTP port " + UnicodeString(Port) + " is not valid");
  FDeadline = TClock::now() + std::chrono::milliseconds(SessionTimeout);
  FDeadlinePassed = false;
  // A connection of its own that greets the server and asks it for nothing (NOOP): that tells
  // whether the server is there and willing, before any message is built.
  TCurlHandle probe;
  Prepare(probe);
  probe.Set(CURLOPT_CUSTOMREQUEST, "NOOP");
  probe.Set(CURLOPT_WRITEFUNCTION, &Discard);
  const CURLcode result = probe.Perform();
  if (result != CURLE_OK) throw Exception(Failure("Cannot connect to the SMTP server " + ServerName(), probe, result));
  FConnected = true;
}

void TSmtpClient::Send(const TMailMessage& message) {
  if (!FConnected) throw Exception("Not connected to an SMTP server");
  FRefused.clear();
  const UnicodeString sender = message.EnvelopeSender();
  if (!sender.IsEmpty() && !net::IsValidMailbox(sender))
    throw Exception("The sender address " + ShownQuoted(sender) + " is not a valid mailbox");
  TRecipientList recipients;
  for (const auto& address : message.EnvelopeRecipients()) {
    if (!net::IsValidMailbox(address))
      throw Exception("The recipient address " + ShownQuoted(address) + " is not a valid mailbox");
    recipients.Add(address.ToUtf8());
  }
  if (!recipients.Items) throw Exception("The message has no recipients");

  const std::string data = message.Compose(Now());
  TUpload upload{&data};
  TCurlHandle session;
  Prepare(session);
  const std::string senderText = sender.ToUtf8();
  session.Set(CURLOPT_MAIL_FROM, senderText.c_str());
  session.Set(CURLOPT_MAIL_RCPT, recipients.Items);
#if LIBCURL_VERSION_NUM >= 0x080200
  session.Set(CURLOPT_MAIL_RCPT_ALLOWFAILS, 1L);
#else
  session.Set(CURLOPT_MAIL_RCPT_ALLLOWFAILS, 1L);
#endif
  session.Set(CURLOPT_UPLOAD, 1L);
  session.Set(CURLOPT_READFUNCTION, &TUpload::Read);
  session.Set(CURLOPT_READDATA, &upload);
  session.Set(CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(data.size()));
  const CURLcode result = session.Perform();
  if (result != CURLE_OK)
    throw Exception(Failure("The SMTP server " + ServerName() + " did not take the message", session, result));
}

void TSmtpClient::Disconnect() {
  // Every transfer has closed its connection already, QUIT included.
  FConnected = false;
}
