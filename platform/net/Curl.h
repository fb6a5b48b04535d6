// One libcurl easy handle with the settings every transfer of ours shares: no signals, an error text,
// and the server's last refusal kept for clear failure messages.
#pragma once

#include <curl/curl.h>

#include <functional>
#include <string>
#include <string_view>

#include "platform/rtl/UnicodeString.h"

class TCurlHandle {
public:
  TCurlHandle();  // raises Exception when libcurl cannot give a handle
  ~TCurlHandle();
  TCurlHandle(const TCurlHandle&) = delete;
  TCurlHandle& operator=(const TCurlHandle&) = delete;

  CURL* Get() const { return FHandle; }
  template <typename T>
  void Set(CURLoption option, T value) { curl_easy_setopt(FHandle, option, value); }

  // Runs the transfer as set up; returns libcurl's result and keeps what went wrong for ErrorText.
  CURLcode Perform();
  // Why the last Perform failed: libcurl's text, followed by the server's own words when it refused
  // something; control characters escaped.
  UnicodeString ErrorText(CURLcode code) const;

  // Called with each line the server sends (CURLINFO_HEADER_IN) and each command sent to it
  // (CURLINFO_HEADER_OUT), without its line end.
  std::function<void(curl_infotype type, std::string_view line)> OnProtocolLine;
  // Called about once a second while a transfer runs or waits, the closing of its connection included;
  // returning false stops it. Set before Perform.
  std::function<bool()> OnProgress;

private:
  static int Trace(CURL*, curl_infotype type, char* data, std::size_t size, void* self);
  static int Progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

  CURL* FHandle = nullptr;
  char FError[CURL_ERROR_SIZE] = {};
  std::string FRefusal;
};
