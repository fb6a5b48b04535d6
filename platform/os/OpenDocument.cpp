/*
 * Starts the configured or default opener detached, with the address as its argument, and puts the
 * quoted program name before any start error.
 */
#include "platform/os/OpenDocument.h"

#include <cstdlib>
#include <string>

#include "platform/os/StartDetached.h"
#include "platform/rtl/SysUtils.h"

namespace os {

bool OpenDocument(const UnicodeString& address, UnicodeString& error) {
  const char* configured = std::getenv("QUORVEL_OPEN_COMMAND");
  const std::string program = configured && *configured ? configured : "xdg-open";
  if (StartDetached({program, address.ToUtf8()}, UnicodeString(), true, error)) return true;
  error = ShownQuoted(UnicodeString::FromUtf8(program)) + L" cannot be started: " + error;
  return false;
}

}  // namespace os
