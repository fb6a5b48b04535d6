/*
 * Writes a file through a hidden temporary beside the target, so the target is only ever replaced
 * whole. The constructor opens the temporary, Write appends to it any number of times, and one
 * Commit gives it its mode, syncs it and renames it onto the target. FDescriptor is -1 once Commit
 * has taken it over, and FCommitted decides whether the destructor removes the temporary.
 */
#include "services/Exclusivefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "platform/rtl/Exception.h"
#include "platform/rtl/Paths.h"

namespace vx {
namespace {

// Twelve characters, each drawn from std::random_device modulo the 62 letters and digits. The name
// only has to be new, since O_EXCL refuses one that exists.
std::string RandomSuffix() {
  static const char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device device;
  std::string suffix;
  for (int i = 0; i < 12; ++i) suffix += Letters[device() % (sizeof Letters - 1)];
  return suffix;
}

}  // namespace

TExclusiveFile::TExclusiveFile(const UnicodeString& target)
    : FTarget(target), FNativeTarget(rtl::ToNativePath(target)) {
  const auto slash = FNativeTarget.rfind('/');
  // The folder keeps its trailing slash, and a bare name goes into ".". For example, "/tmp/a.txt"
  // gives "/tmp/.a.txt." followed by twelve random characters.
  const std::string folder = slash == std::string::npos ? std::string(".") : FNativeTarget.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? FNativeTarget : FNativeTarget.substr(slash + 1);
  for (int attempt = 0; attempt < 16 && FDescriptor < 0; ++attempt) {
    FTemporary = folder + (folder.back() == '/' ? "" : "/") + "." + name + "." + RandomSuffix();
    FDescriptor = ::open(FTemporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    // Only EEXIST, meaning the name is taken, leads to another of the 16 tries; any other error
    // stops at once.
    if (FDescriptor < 0 && errno != EEXIST) break;
  }
  if (FDescriptor < 0) {
    // errno is saved before the message is built, because building it may change errno.
    const int error = errno;
    FTemporary.clear();
    throw EFCreateError(L"Cannot create a new file beside \"" + FTarget + L"\": " + rtl::SystemErrorText(error));
  }
}

TExclusiveFile::~TExclusiveFile() {
  if (FDescriptor >= 0) ::close(FDescriptor);
  // After Commit the temporary's name belongs to the target, so it is removed only while
  // uncommitted.
  if (!FCommitted && !FTemporary.empty()) ::unlink(FTemporary.c_str());
}

void TExclusiveFile::Fail(const UnicodeString& what, int error) const {
  throw EWriteError(what + L" \"" + FTarget + L"\": " + rtl::SystemErrorText(error));
}

// write may take fewer bytes than asked, so the view is advanced by what went out and the rest is
// retried; EINTR simply repeats the call.
void TExclusiveFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(FDescriptor, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail(L"Cannot write", errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
    FSize += written;
  }
}

// The mode is set and the data synced before rename, so the target never names a file with partial
// contents. FDescriptor is cleared before close so that the destructor never closes it twice, even
// when close fails. Any failure leaves FCommitted false, and the temporary is then removed.
void TExclusiveFile::Commit(mode_t mode) {
  if (::fchmod(FDescriptor, mode) != 0) Fail(L"Cannot set the permissions of", errno);
  if (::fsync(FDescriptor) != 0) Fail(L"Cannot write", errno);
  const int descriptor = FDescriptor;
  FDescriptor = -1;
  if (::close(descriptor) != 0) Fail(L"Cannot write", errno);
  if (::rename(FTemporary.c_str(), FNativeTarget.c_str()) != 0) Fail(L"Cannot replace", errno);
  FCommitted = true;
}

}  // namespace vx
