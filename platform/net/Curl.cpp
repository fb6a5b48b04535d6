// One libcurl easy handle with our shared settings (see Curl.h).
#include "platform/net/Curl.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

namespace {

void InitialiseCurlOnce() {
  // libcurl wants its global set-up once per process, before the first handle.
  static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (result != CURLE_OK)
    throw Exception(UnicodeString("The network library could not start: ") + curl_easy_strerror(result));
}

}  // namespace

TCurlHandle::TCurlHandle() {
  InitialiseCurlOnce();
  FHandle = curl_easy_init();
  if (!FHandle)
    throw Exception("The network library could not start a transfer");
  Set(CURLOPT_NOSIGNAL, 1L);
  Set(CURLOPT_ERRORBUFFER, FError);
  // The trace hands us the server's replies; without it libcurl keeps only its own summary of them.
  Set(CURLOPT_DEBUGFUNCTION, &TCurlHandle::Trace);
  Set(CURLOPT_DEBUGDATA, this);
  Set(CURLOPT_VERBOSE, 1L);
}

TCurlHandle::~TCurlHandle() {
  curl_easy_cleanup(FHandle);
}

CURLcode TCurlHandle::Perform() {
  FError[0] = '\0';
  FRefusal.clear();
  // Without OnProgress the handle keeps whatever progress function its owner set (the HTTP client's).
  if (OnProgress) {
    Set(CURLOPT_NOPROGRESS, 0L);
    Set(CURLOPT_XFERINFOFUNCTION, &TCurlHandle::Progress);
    Set(CURLOPT_XFERINFODATA, this);
  }
  return curl_easy_perform(FHandle);
}

int TCurlHandle::Progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto& handle = *static_cast<TCurlHandle*>(self);
  return handle.OnProgress && !handle.OnProgress() ? 1 : 0;
}

UnicodeString TCurlHandle::ErrorText(CURLcode code) const {
  // Both may hold the server's own words: a terminal is to show them, not obey them.
  const UnicodeString text = UnicodeString::FromUtf8(FError[0] ? FError : curl_easy_strerror(code));
  return FRefusal.empty() ? EscapeControlCharacters(text)
                          : EscapeControlCharacters(text) + L" (the server replied " +
                                ShownQuoted(UnicodeString::FromUtf8(FRefusal)) + L")";
}

int TCurlHandle::Trace(CURL*, curl_infotype type, char* data, std::size_t size, void* self) {
  if (type != CURLINFO_HEADER_IN && type != CURLINFO_HEADER_OUT) return 0;
  auto& handle = *static_cast<TCurlHandle*>(self);
  std::string_view line(data, size);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
    line.remove_suffix(1);
  // A reply of class 4 or 5 says in the server's own words what it refused.
  if (type == CURLINFO_HEADER_IN && !line.empty() && (line[0] == '4' || line[0] == '5'))
    handle.FRefusal = std::string(line);
  if (handle.OnProtocolLine) handle.OnProtocolLine(type, line);
  return 0;
}
