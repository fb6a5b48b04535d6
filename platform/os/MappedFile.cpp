#include "platform/os/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/rtl/Paths.h"

namespace os {

TMappedFile::TMappedFile(const UnicodeString& path) {
  int fd = ::open(rtl::ToNativePath(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    FSize = static_cast<std::size_t>(info.st_size);
    if (FSize == 0) {
      FOpen = true;
    } else {
      void* address = ::mmap(nullptr, FSize, PROT_READ, MAP_PRIVATE, fd, 0);
      if (address != MAP_FAILED) {
        FAddress = address;
        FOpen = true;
      } else {
        FSize = 0;
      }
    }
  }
  ::close(fd);
}

TMappedFile::~TMappedFile() {
  if (FAddress) ::munmap(FAddress, FSize);
}

}  // namespace os
