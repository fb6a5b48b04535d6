/*
 * Builds the mail settings from environment variables, each falling back to a built-in default.
 * The port and the session timeout are parsed as integers and range-checked, and a bad value
 * raises an Exception that quotes the text it got. The other values are taken as given.
 */
#include "app/Settings.h"

#include <cstdlib>

#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

namespace {

UnicodeString Environment(const char* name, const wchar_t* defaultValue) {
  const char* value = std::getenv(name);
  // An empty variable counts as unset, so QUORVEL_SMTP_PORT set to "" yields the default "25".
  return value && *value ? UnicodeString::FromUtf8(value) : UnicodeString(defaultValue);
}

}  // namespace

TMailSettings ReadMailSettings() {
  TMailSettings settings;
  settings.Host = Environment("QUORVEL_SMTP_HOST", L"localhost");
  const UnicodeString port = Environment("QUORVEL_SMTP_PORT", L"25");
  if (!TryStrToInt(port, settings.Port) || settings.Port < 1 || settings.Port > 65535)
    throw Exception(L"QUORVEL_SMTP_PORT must be a port number from 1 to 65535, not " + ShownQuoted(port));
  const UnicodeString timeout = Environment("QUORVEL_SMTP_TIMEOUT", L"120");
  if (!TryStrToInt(timeout, settings.SessionTimeoutSeconds) || settings.SessionTimeoutSeconds < 1 ||
      settings.SessionTimeoutSeconds > 86400)
    throw Exception(L"QUORVEL_SMTP_TIMEOUT must be a number of seconds from 1 to 86400, not " + ShownQuoted(timeout));
  settings.SenderAddress = Environment("QUORVEL_SENDER_ADDRESS", L"dbasechecker@localhost");
  settings.SenderName = Environment("QUORVEL_SENDER_NAME", L"dBase Checker");
  settings.SenderDomain = Environment("QUORVEL_SENDER_DOMAIN", L"localhost");
  return settings;
}
