// The HTTP client on libcurl (see IdHTTP.h).
#include "platform/net/IdHTTP.h"

#include <chrono>
#include <exception>

#include "platform/net/Curl.h"
#include "platform/rtl/RegularFile.h"
#include "platform/rtl/SysUtils.h"

VX_IMPLEMENT_CLASS(TIdHTTP, TComponent)

namespace {

constexpr auto kProgressInterval = std::chrono::milliseconds(100);

// What one transfer carries between libcurl's callbacks and us.
struct TTransfer {
  const std::function<void(const char*, std::size_t)>* Sink = nullptr;
  const std::function<void(long long, long long)>* OnWork = nullptr;
  std::exception_ptr Failure;
  std::string StatusLine;
  int Status = 0;
  long long Received = 0;
  std::chrono::steady_clock::time_point LastProgress{};
  // libcurl's own speed floor averages over several seconds, so a stalled reply would hold us longer
  // than the read time-out: the wait for data is bounded here instead.
  std::chrono::milliseconds ReadTimeout{30000};
  std::chrono::steady_clock::time_point LastData = std::chrono::steady_clock::now();
  curl_off_t LastCount = -1;
  std::string Address;
  CURL* Handle = nullptr;
  long long MaxBytes = 0;  // 0: no limit

  // The body may not outgrow the limit, nor the length its reply announced (one that announces more
  // than the limit is refused with its first bytes).
  void CheckLength(std::size_t more) const {
    curl_off_t announced = -1;
    curl_easy_getinfo(Handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    long long limit = MaxBytes > 0 ? MaxBytes : -1;  // -1: none
    if (announced >= 0 && (limit < 0 || announced < limit)) limit = announced;
    if (limit >= 0 && (announced > limit || Received + static_cast<long long>(more) > limit))
      throw EIdHTTPReplyTooLong(L"The reply from " + UnicodeString::FromUtf8(Address) + L" is longer than " +
                                UnicodeString(limit) + L" bytes");
  }

  // A body only counts once the reply said it succeeded: an error page is not data.
  static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<TTransfer*>(self);
    const std::size_t length = size * count;
    if (transfer.Status < 200 || transfer.Status > 299) return length;
    try {
      transfer.CheckLength(length);
      if (transfer.Sink && *transfer.Sink) (*transfer.Sink)(data, length);
      transfer.Received += static_cast<long long>(length);
    } catch (...) {
      transfer.Failure = std::current_exception();
      return 0;  // stops the transfer
    }
    return length;
  }

  static std::size_t Header(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<TTransfer*>(self);
    std::string line(data, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    // The last status line wins: a proxy's answer to CONNECT comes before the server's own.
    if (line.rfind("HTTP/", 0) == 0) {
      transfer.StatusLine = line;
      const auto blank = line.find(' ');
      transfer.Status = blank == std::string::npos ? 0 : std::atoi(line.c_str() + blank + 1);
    }
    return size * count;
  }

  static int Progress(void* self, curl_off_t total, curl_off_t downloaded, curl_off_t, curl_off_t) {
    auto& transfer = *static_cast<TTransfer*>(self);
    const auto now = std::chrono::steady_clock::now();
    if (downloaded != transfer.LastCount) {
      transfer.LastCount = downloaded;
      transfer.LastData = now;
    } else if (now - transfer.LastData > transfer.ReadTimeout) {
      transfer.Failure = std::make_exception_ptr(Exception(
          L"Cannot get " + UnicodeString::FromUtf8(transfer.Address) + L": Timeout, no data arrived for " +
          UnicodeString(static_cast<long long>(transfer.ReadTimeout.count() / 1000)) + L" seconds"));
      return 1;
    }
    if (!transfer.OnWork || !*transfer.OnWork) return 0;
    if (now - transfer.LastProgress < kProgressInterval) return 0;
    transfer.LastProgress = now;
    try {
      (*transfer.OnWork)(transfer.Received, static_cast<long long>(total));
    } catch (...) {
      transfer.Failure = std::current_exception();
      return 1;  // stops the transfer
    }
    return 0;
  }
};

// The address as it may be shown: without anything that looks like credentials, control characters
// escaped.
UnicodeString ShownUrl(const std::string& url) {
  std::string shown = url;
  const auto scheme = shown.find("://");
  const auto hostStart = scheme == std::string::npos ? 0 : scheme + 3;
  const auto pathStart = shown.find_first_of("/?#", hostStart);
  const auto at = shown.rfind('@', pathStart == std::string::npos ? std::string::npos : pathStart);
  if (at != std::string::npos && at >= hostStart) shown.erase(hostStart, at + 1 - hostStart);
  return EscapeControlCharacters(UnicodeString::FromUtf8(shown));
}

std::string ProxyUrl(const TIdProxyConnectionInfo& proxy) {
  std::string host = proxy.ProxyServer.Trim().ToUtf8();
  if (host.find(':') != std::string::npos && host.front() != '[') host = "[" + host + "]";
  return "http://" + host + ":" + std::to_string(proxy.ProxyPort);
}

// A file of trusted certificates is a few hundred kilobytes at most.
constexpr std::size_t kMaxCertificateFileBytes = 4u << 20;

std::string ReadCertificates(const UnicodeString& fileName) {
  const rtl::TRegularFile file(fileName);
  std::string bytes;
  UnicodeString failure = file.Failure();
  if (file.IsOpen() && rtl::ReadAll(file, bytes, failure, kMaxCertificateFileBytes)) return bytes;
  throw Exception(L"The certificate file " + ShownQuoted(fileName) + L" cannot be read: " + failure);
}

}  // namespace

TIdHTTP::TIdHTTP(TComponent* owner) : TComponent(owner) {}

TIdHTTP::~TIdHTTP() = default;

void TIdHTTP::SetOptions(TCurlHandle& handle, const std::string& url) const {
  handle.Set(CURLOPT_URL, url.c_str());
  handle.Set(CURLOPT_PROTOCOLS_STR, "http,https");
  handle.Set(CURLOPT_FOLLOWLOCATION, 0L);
  handle.Set(CURLOPT_SSL_VERIFYPEER, 1L);
  handle.Set(CURLOPT_SSL_VERIFYHOST, 2L);
  if (!CAFile.IsEmpty()) {
    // The file replaces the system's certificates: libcurl's folder of them would be consulted too. It
    // is read here, as every file of the user's is, and handed over as bytes.
    std::string certificates = ReadCertificates(CAFile);
    curl_blob blob{certificates.data(), certificates.size(), CURL_BLOB_COPY};
    handle.Set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
    handle.Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    handle.Set(CURLOPT_CAINFO_BLOB, &blob);
#if LIBCURL_VERSION_NUM >= 0x075700
    handle.Set(CURLOPT_CA_CACHE_TIMEOUT, 0L);
#endif
  }
  handle.Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(ConnectTimeout));
  handle.Set(CURLOPT_TIMEOUT_MS, static_cast<long>(TransferTimeout));
  // A transfer that moves no byte for the read time-out is given up; libcurl counts it in seconds.
  handle.Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
  handle.Set(CURLOPT_LOW_SPEED_TIME, static_cast<long>((ReadTimeout + 999) / 1000));
  // The proxy is ours to choose: an empty one tells libcurl not to take one from the environment.
  const bool proxied = !FProxyParams.ProxyServer.Trim().IsEmpty() && FProxyParams.ProxyPort > 0;
  handle.Set(CURLOPT_PROXY, proxied ? ProxyUrl(FProxyParams).c_str() : "");
  handle.Set(CURLOPT_NOPROXY, "");
  if (proxied) {
    handle.Set(CURLOPT_PROXYTYPE, static_cast<long>(CURLPROXY_HTTP));
    handle.Set(CURLOPT_HTTPPROXYTUNNEL, 1L);
  }
  if (!FRequest.Username.IsEmpty() || !FRequest.Password.IsEmpty()) {
    handle.Set(CURLOPT_USERNAME, FRequest.Username.ToUtf8().c_str());
    handle.Set(CURLOPT_PASSWORD, FRequest.Password.ToUtf8().c_str());
    // Basic sent at once; otherwise only once the server asks for it.
    handle.Set(CURLOPT_HTTPAUTH, static_cast<long>(FRequest.BasicAuthentication ? CURLAUTH_BASIC : CURLAUTH_ANY));
  }
}

void TIdHTTP::Perform(const UnicodeString& url, bool head,
                      const std::function<void(const char* data, std::size_t size)>* sink, long long maxBytes) {
  FResponseCode = 0;
  FResponseText = UnicodeString();
  const std::string address = url.ToUtf8();
  TCurlHandle handle;
  SetOptions(handle, address);
  TTransfer transfer;
  transfer.Sink = sink;
  transfer.OnWork = &OnWork;
  transfer.ReadTimeout = std::chrono::milliseconds(ReadTimeout);
  transfer.Address = ShownUrl(address).ToUtf8();
  transfer.Handle = handle.Get();
  transfer.MaxBytes = MaxReplyBytes > 0 && (maxBytes <= 0 || MaxReplyBytes < maxBytes) ? MaxReplyBytes : maxBytes;
  handle.Set(CURLOPT_NOBODY, head ? 1L : 0L);
  handle.Set(CURLOPT_WRITEFUNCTION, &TTransfer::Write);
  handle.Set(CURLOPT_WRITEDATA, &transfer);
  handle.Set(CURLOPT_HEADERFUNCTION, &TTransfer::Header);
  handle.Set(CURLOPT_HEADERDATA, &transfer);
  handle.Set(CURLOPT_NOPROGRESS, 0L);
  handle.Set(CURLOPT_XFERINFOFUNCTION, &TTransfer::Progress);
  handle.Set(CURLOPT_XFERINFODATA, &transfer);
  const CURLcode result = handle.Perform();
  if (transfer.Failure) std::rethrow_exception(transfer.Failure);
  long status = 0;
  curl_easy_getinfo(handle.Get(), CURLINFO_RESPONSE_CODE, &status);
  FResponseCode = static_cast<int>(status);
  FResponseText = UnicodeString::FromUtf8(transfer.StatusLine);
  if (result != CURLE_OK)
    throw Exception(L"Cannot get " + ShownUrl(address) + L": " + handle.ErrorText(result));
  if (status < 200 || status > 299)
    throw EIdHTTPProtocolException(FResponseCode, FResponseText.IsEmpty()
                                                       ? UnicodeString(L"HTTP status ") + UnicodeString(FResponseCode)
                                                       : EscapeControlCharacters(FResponseText));
  if (OnWork) OnWork(transfer.Received, transfer.Received);
}

void TIdHTTP::Head(const UnicodeString& url) { Perform(url, true, nullptr, 0); }

void TIdHTTP::Get(const UnicodeString& url, const std::function<void(const char* data, std::size_t size)>& sink) {
  Perform(url, false, &sink, 0);
}

void TIdHTTP::Get(const UnicodeString& url, TStream* stream) {
  Get(url, [stream](const char* data, std::size_t size) { stream->WriteBuffer(data, static_cast<long long>(size)); });
}

std::string TIdHTTP::GetText(const UnicodeString& url, std::size_t maxBytes) {
  std::string body;
  const std::function<void(const char*, std::size_t)> sink = [&](const char* data, std::size_t size) { body.append(data, size); };
  Perform(url, false, &sink, static_cast<long long>(maxBytes));
  return body;
}
