// One libcurl easy handle with the settings every transfer of ours shares: no signals, an error text,
// and the server's last refusal kept for clear failure messages.
#pragma once

#include <curl/curl.h>
#include <string>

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
  // something.
  UnicodeString ErrorText(CURLcode code) const;

private:
  static int Trace(CURL*, curl_infotype type, char* data, std::size_t size, void* self);

  CURL* FHandle = nullptr;
  char FError[CURL_ERROR_SIZE] = {};
  std::string FRefusal;
};
