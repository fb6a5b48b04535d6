/*
 * Reads an executable's version block by looking first for a PE version resource, then for the ELF
 * version section, through one size-limited cached reader. The reported failure is that of the
 * reads, so it stays empty when the file simply has no block.
 */
#include "platform/os/FileVersion.h"

#include "platform/os/ElfSections.h"
#include "platform/os/FileBytes.h"
#include "platform/os/PeResources.h"

namespace os {

std::string ReadFileVersionInfo(const UnicodeString& path, UnicodeString* failure) {
  const rtl::TRegularFile file(path);
  if (!file.IsOpen()) {
    if (failure) *failure = file.Failure();
    return {};
  }
  return ReadFileVersionInfo(file, failure);
}

std::string ReadFileVersionInfo(const rtl::TRegularFile& file, UnicodeString* failure) {
  // Only the headers, tables and the block itself are read, however large the executable.
  TFileBytes bytes(file, kMaxFileVersionReadBytes);
  const TByteReader reader(bytes);
  auto block = FindPeVersionResource(reader);
  if (!block) block = FindElfSection(reader, kVersionSectionName);
  if (failure) *failure = bytes.Failure();
  return block ? std::string(*block) : std::string();
}

}  // namespace os
