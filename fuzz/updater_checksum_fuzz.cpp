// Fuzz target for the published checksum listing of the updater ("<sha256>  LindqarUpdater.exe").
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "services/Updaterfiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string digest =
      vx::ChecksumForFile(std::string_view(reinterpret_cast<const char*>(data), size), "LindqarUpdater.exe");
  if (!digest.empty() && (digest.size() != 64 || digest.find_first_not_of("0123456789abcdef") != std::string::npos))
    __builtin_trap();
  return 0;
}
