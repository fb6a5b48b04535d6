#include "platform/rtl/RegularFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/rtl/Paths.h"

namespace rtl {

TRegularFile::TRegularFile(const UnicodeString& path, int access) {
  const int fd = ::open(ToNativePath(path).c_str(), access | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    FFailure = OpenFailureText(errno);
    return;
  }
  struct stat info {};
  int failure = 0;
  if (::fstat(fd, &info) != 0)
    failure = errno;
  else if (S_ISDIR(info.st_mode))
    failure = EISDIR;
  else if (!S_ISREG(info.st_mode))
    failure = ENXIO;
  if (failure == 0 && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) failure = errno;
  if (failure != 0) {
    ::close(fd);
    FFailure = OpenFailureText(failure);
    errno = failure;
    return;
  }
  FFd = fd;
  FSize = static_cast<long long>(info.st_size);
}

TRegularFile::~TRegularFile() {
  if (FFd >= 0) ::close(FFd);
}

int TRegularFile::Release() {
  const int fd = FFd;
  FFd = -1;
  return fd;
}

UnicodeString OpenFailureText(int error) {
  return error == ENXIO ? UnicodeString(L"Not a regular file") : SystemErrorText(error);
}

std::string TRegularFile::ReopenPath() const { return "/proc/self/fd/" + std::to_string(FFd); }

bool ReadAll(const TRegularFile& file, std::string& bytes, UnicodeString& failure, std::size_t limit) {
  bytes.clear();
  bytes.reserve(std::min(static_cast<std::size_t>(file.Size()), limit));
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(file.Fd(), chunk, sizeof chunk);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      failure = LastSystemErrorText();
      return false;
    }
    bytes.append(chunk, static_cast<std::size_t>(n));
    if (bytes.size() > limit) {
      bytes.clear();
      failure = L"The file is larger than " + UnicodeString::FromUtf8(std::to_string(limit)) + L" bytes";
      return false;
    }
  }
}

}  // namespace rtl
