// Fuzz target for the registry file: any bytes either parse or raise the registry's own error.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/os/Registry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    os::ParseRegistryText(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const ERegistryException&) {
  }
  return 0;
}
