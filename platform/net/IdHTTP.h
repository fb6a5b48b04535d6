// The HTTP client as a non-visual component (class TIdHTTP), on libcurl: HEAD, GET into a stream, a
// sink or a capped text, basic authentication, an HTTP proxy given explicitly (the environment's proxy
// variables are never read by it), bounded waits and replies, and a progress callback. Certificates and
// host names are always verified; redirects are not followed. Every failure raises Exception with the client's
// message, which never holds the credentials.
#pragma once

#include <functional>
#include <string>

#include "platform/rtl/Exception.h"
#include "platform/rtl/Streams.h"
#include "platform/vcl/Classes.h"

class TCurlHandle;

// A reply with an error status (or any status a GET or HEAD does not expect); ErrorCode is the status.
class EIdHTTPProtocolException : public Exception {
public:
  EIdHTTPProtocolException(int code, const UnicodeString& message) : Exception(message), ErrorCode(code) {}
  int ErrorCode;
};

// A reply whose body is longer than the client accepts (MaxReplyBytes, GetText's limit, or the length
// the reply announced itself).
QUORVEL_EXCEPTION(EIdHTTPReplyTooLong, Exception)

struct TIdHTTPRequest {
  UnicodeString Username;
  UnicodeString Password;
  // Sends the credentials with the first request instead of waiting to be asked for them.
  bool BasicAuthentication = false;
};

struct TIdProxyConnectionInfo {
  UnicodeString ProxyServer;  // empty: no proxy
  int ProxyPort = 0;
};

class TIdHTTP : public TComponent {
  VX_CLASS(TIdHTTP, TComponent)
public:
  explicit TIdHTTP(TComponent* owner);
  ~TIdHTTP() override;

  TIdHTTPRequest* Request() { return &FRequest; }
  TIdProxyConnectionInfo* ProxyParams() { return &FProxyParams; }
  // Milliseconds to connect (TLS and the proxy's tunnel included), and the longest wait for data.
  int ConnectTimeout = 30000;
  int ReadTimeout = 30000;
  // Milliseconds that a whole request may take, connection included; 0: no limit.
  int TransferTimeout = 0;
  // The most bytes a reply's body may hold; 0: no limit. A body is never taken beyond the length its
  // reply announced either.
  long long MaxReplyBytes = 0;
  // PEM file of the only certificates to trust (the system's are then not consulted); empty: the
  // system's.
  UnicodeString CAFile;
  // Called about every 100 ms while data arrives, and once at the end: bytes so far and the announced
  // length (0 when unknown). An exception it raises stops the transfer and reaches the caller.
  std::function<void(long long received, long long total)> OnWork;

  // The status of the last reply, 0 when none came.
  int ResponseCode() const { return FResponseCode; }
  // The last reply's status line ("HTTP/1.1 200 OK").
  UnicodeString ResponseText() const { return FResponseText; }

  void Head(const UnicodeString& url);
  // The body goes to the sink piece by piece; an exception the sink raises stops the transfer.
  void Get(const UnicodeString& url, const std::function<void(const char* data, std::size_t size)>& sink);
  void Get(const UnicodeString& url, TStream* stream);
  // The whole body as bytes, refused with EIdHTTPReplyTooLong once it grows beyond maxBytes.
  std::string GetText(const UnicodeString& url, std::size_t maxBytes);


private:
  void Perform(const UnicodeString& url, bool head,
               const std::function<void(const char* data, std::size_t size)>* sink, long long maxBytes);
  void SetOptions(TCurlHandle& handle, const std::string& url) const;

  TIdHTTPRequest FRequest;
  TIdProxyConnectionInfo FProxyParams;
  int FResponseCode = 0;
  UnicodeString FResponseText;
};
