// Fuzz target for executable files whose version we read: the bytes as a Windows executable and as an ELF
// file, and whatever block either gives (or the bytes themselves) as a version-information block.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/os/ElfSections.h"
#include "platform/os/PeResources.h"
#include "platform/os/VersionInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto block = os::FindPeVersionResource(bytes);
  if (!block) block = os::FindElfSection(bytes, os::kVersionSectionName);
  UnicodeString value;
  os::QueryVersionText(block ? *block : bytes, L"\\StringFileInfo\\040904E4\\FileVersion", value);
  return 0;
}
