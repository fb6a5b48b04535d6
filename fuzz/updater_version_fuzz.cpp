// Fuzz target for the update server's version text "M.m.r".
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "services/Updaterfiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vx::TUpdaterVersion version;
  if (vx::ParseUpdaterVersionText(std::string_view(reinterpret_cast<const char*>(data), size), version) &&
      (version.Major > 9 || version.Minor > 9 || version.Release > 9))
    __builtin_trap();
  return 0;
}
