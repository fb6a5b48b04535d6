/*
 * Maps a regular file read-only and unmaps it on destruction; an empty file counts as open with no
 * mapping.
 */
#include "platform/os/MappedFile.h"

#include <sys/mman.h>

#include "platform/rtl/RegularFile.h"

namespace os {

TMappedFile::TMappedFile(const UnicodeString& path) {
  const rtl::TRegularFile file(path);
  if (!file.IsOpen()) return;
  FSize = static_cast<std::size_t>(file.Size());
  // mmap refuses a zero length, so an empty file is never mapped.
  if (FSize == 0) {
    FOpen = true;
    return;
  }
  void* address = ::mmap(nullptr, FSize, PROT_READ, MAP_PRIVATE, file.Fd(), 0);
  if (address != MAP_FAILED) {
    FAddress = address;
    FOpen = true;
  } else {
    FSize = 0;
  }
}

TMappedFile::~TMappedFile() {
  if (FAddress) ::munmap(FAddress, FSize);
}

}  // namespace os
