#include "platform/rtl/RegularFile.h"

#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/rtl/Paths.h"
#include "platform/rtl/TrustedPath.h"

namespace rtl {

namespace {

// Not in every system's <linux/magic.h>.
constexpr unsigned long kConfigFsMagic = 0x62656570;
constexpr unsigned long kMqueueMagic = 0x19800202;
constexpr unsigned long kFuseCtlMagic = 0x65735543;

// The kinds of file system whose files the kernel makes as they are read: a file there may never end
// (/proc/kmsg), block, make up text (a message queue's), or take something away from the system with
// each read.
const wchar_t* PseudoFileSystemKind(int fd) {
  struct statfs system {};
  if (::fstatfs(fd, &system) != 0) return nullptr;
  switch (static_cast<unsigned long>(system.f_type)) {
    case PROC_SUPER_MAGIC: return L"proc";
    case SYSFS_MAGIC: return L"sysfs";
    case DEBUGFS_MAGIC: return L"debugfs";
    case TRACEFS_MAGIC: return L"tracefs";
    case SECURITYFS_MAGIC: return L"securityfs";
    case kConfigFsMagic: return L"configfs";
    case CGROUP_SUPER_MAGIC: return L"cgroup";
    case CGROUP2_SUPER_MAGIC: return L"cgroup2";
    case kMqueueMagic: return L"mqueue";
    case BINFMTFS_MAGIC: return L"binfmt_misc";
    case BPF_FS_MAGIC: return L"bpf";
    case PSTOREFS_MAGIC: return L"pstore";
    case EFIVARFS_MAGIC: return L"efivarfs";
    case DEVPTS_SUPER_MAGIC: return L"devpts";
    case AUTOFS_SUPER_MAGIC: return L"autofs";
    case kFuseCtlMagic: return L"fusectl";
    case HUGETLBFS_MAGIC: return L"hugetlbfs";
    case NSFS_MAGIC: return L"nsfs";
    default: return nullptr;
  }
}

// Why the open file is not read; empty when it may be. A file with more than one name in a folder others
// can change may be their hard link to a file they cannot read, whoever owns it.
UnicodeString WhyNotInput(int fd, const struct stat& info, const TTrustedPlace& place) {
  const UnicodeString name = ShownPath(place.Path());
  if (place.Shared() && !HasOneName(info)) return name + L" has more than one name in a folder other users can change";
  if (const wchar_t* kind = PseudoFileSystemKind(fd))
    return name + L" is on a " + kind + L" file system, not on a disk";
  return {};
}

}  // namespace

TRegularFile::TRegularFile(const UnicodeString& path, int access) {
  TTrustedPlace place;
  if (!place.Walk(ToNativePath(path), TLastLink::Follow)) {
    FError = errno;
    FFailure = place.Failure();
    errno = FError;
    return;
  }
  const int fd = ::openat(place.Folder(), place.Name().c_str(),
                          access | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    FError = errno;
    // A link put at the name since it was walked is not followed.
    struct stat status {};
    FFailure = FError == ELOOP && place.Shared() ? LinkInSharedFolderText(place.Path())
               : FError == ENXIO ? NotRegularFileText(place.Path(), place.Status(status) ? status.st_mode : 0)
                                 : OpenFailureText(FError);
    errno = FError;
    return;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0)
    FError = errno;
  else if (S_ISDIR(info.st_mode))
    FError = EISDIR;
  else if (!S_ISREG(info.st_mode)) {
    FError = ENXIO;
    FFailure = NotRegularFileText(place.Path(), info.st_mode);
  }
  if (FError == 0) {
    FFailure = WhyNotInput(fd, info, place);
    if (!FFailure.IsEmpty()) FError = EPERM;
  }
  if (FError == 0 && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) FError = errno;
  if (FError != 0) {
    ::close(fd);
    if (FFailure.IsEmpty()) FFailure = OpenFailureText(FError);
    errno = FError;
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

std::string TRegularFile::ReopenPath() const { return DescriptorPath(FFd); }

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
