// Fuzz target for the "ProxyServer" text: each protocol's entry and the whole list.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/rtl/Exception.h"
#include "services/Tproxiessettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const UnicodeString text = UnicodeString::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const auto& entry : vx::TProxiesSettings::GetAllProxies(text))
    if (entry.Port < 0 || entry.Port > 65535) __builtin_trap();
  // The settings object reads the registry first: an empty one, so that parsing is all that runs.
  setenv("QUORVEL_REGISTRY", "/nonexistent/quorvel-fuzz.reg", 1);
  vx::TProxiesSettings settings(vx::pstHttp);
  UnicodeString server;
  int port = 0;
  try {
    settings.ParseInfo(text, server, port);
    if (port < 0 || port > 65535) __builtin_trap();
  } catch (const EConvertError&) {
  }
  return 0;
}
