#include "platform/os/FileVersion.h"

#include "platform/os/ElfSections.h"
#include "platform/os/MappedFile.h"
#include "platform/os/PeResources.h"

namespace os {

std::string ReadFileVersionInfo(const UnicodeString& path) {
  TMappedFile file(path);
  if (!file.IsOpen()) return {};
  auto block = FindPeVersionResource(file.Bytes());
  if (!block) block = FindElfSection(file.Bytes(), kVersionSectionName);
  return block ? std::string(*block) : std::string();
}

}  // namespace os
