#include "platform/rtl/SafeWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <locale>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/rtl/Exception.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/TextFileStream.h"

namespace rtl {

namespace {

std::string NativeFolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The permissions a new file gets from this process: the given ones less the umask (read without changing
// it for good).
mode_t NewFileMode(mode_t wanted) {
  const mode_t mask = umask(0);
  umask(mask);
  return wanted & ~mask;
}

// A sticky folder that others than its owner may write to (the temporary folder, a group's drop folder):
// anyone there may have planted a name.
bool IsSharedFolder(const struct stat& folder) {
  return (folder.st_mode & S_ISVTX) && (folder.st_mode & (S_IWGRP | S_IWOTH));
}

// Whether an entry of the folder that belongs to owner can be trusted: in a shared folder only entries of
// this user or of the folder's owner are, as the system itself opens such links.
bool IsTrustedEntry(uid_t owner, const std::string& folder) {
  struct stat holder {};
  if (stat(folder.c_str(), &holder) != 0) return false;
  return !IsSharedFolder(holder) || owner == geteuid() || owner == holder.st_uid;
}

// The file a path names once its symbolic links are followed: a target that is a link to a file elsewhere
// is replaced where that file lives, and the link stays. A link that cannot be trusted is not followed:
// it is replaced like a file.
std::string FollowLinks(std::string path) {
  for (int hop = 0; hop < 40; ++hop) {
    struct stat link {};
    if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) break;
    const std::string folder = NativeFolderOf(path);
    if (!IsTrustedEntry(link.st_uid, folder)) break;
    std::vector<char> text(PATH_MAX);
    const ssize_t length = readlink(path.c_str(), text.data(), text.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= text.size()) break;
    const std::string target(text.data(), static_cast<std::size_t>(length));
    path = target.front() == '/' ? target : folder + "/" + target;
  }
  return path;
}

// Why the name at path cannot be replaced by a new file; empty when it can: nothing is there yet, or a
// regular file, or a link that was not followed. A device or FIFO reached through a link (a report sent
// to /dev/null) or a folder is never renamed over.
UnicodeString WhyNotReplaceable(const std::string& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)) return {};
  const wchar_t* kind = S_ISDIR(status.st_mode)    ? L"a folder"
                        : S_ISFIFO(status.st_mode) ? L"a FIFO"
                        : S_ISSOCK(status.st_mode) ? L"a socket"
                                                   : L"a device";
  return L"\"" + UnicodeString::FromUtf8(path) + L"\" is " + kind + L", not a regular file.";
}

// The permissions of the regular file at path, when it is trusted (with ownOnly: when it is this user's
// own); none for anything else, above all for a name another user planted in a shared folder.
std::optional<mode_t> TrustedFileMode(const std::string& path, bool ownOnly) {
  struct stat file {};
  if (lstat(path.c_str(), &file) != 0 || !S_ISREG(file.st_mode)) return std::nullopt;
  const bool trusted = ownOnly ? file.st_uid == geteuid() : IsTrustedEntry(file.st_uid, NativeFolderOf(path));
  if (!trusted) return std::nullopt;
  return file.st_mode & 07777;
}

void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);  // a folder that cannot be synced still holds the renamed file
  close(fd);
}

}  // namespace

TSafeFileWriter::TSafeFileWriter(const UnicodeString& target, TLinks links)
    : FTarget(target),
      FNativeTarget(links == TLinks::Follow ? FollowLinks(ToNativePath(target)) : ToNativePath(target)) {
  const UnicodeString refused = WhyNotReplaceable(FNativeTarget);
  if (!refused.IsEmpty()) throw EFCreateError(L"Cannot create file \"" + FTarget + L"\". " + refused);
  const auto slash = FNativeTarget.rfind('/');
  const std::string name = slash == std::string::npos ? FNativeTarget : FNativeTarget.substr(slash + 1);
  std::string pattern = NativeFolderOf(FNativeTarget) + "/." + name + ".XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  FDescriptor = mkostemp(buffer.data(), O_CLOEXEC);
  if (FDescriptor < 0) {
    throw EFCreateError(L"Cannot create file \"" + FTarget + L"\". " + SystemErrorText(errno));
  }
  FTemporary.assign(buffer.data());
}

TSafeFileWriter::~TSafeFileWriter() {
  if (!FCommitted) Discard();
}

void TSafeFileWriter::Discard() noexcept {
  if (FDescriptor >= 0) close(FDescriptor);
  FDescriptor = -1;
  if (!FTemporary.empty()) unlink(FTemporary.c_str());
  FTemporary.clear();
}

void TSafeFileWriter::Fail(const UnicodeString& what, int error) {
  Discard();
  throw EWriteError(what + L" \"" + FTarget + L"\". " + SystemErrorText(error));
}

void TSafeFileWriter::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(FDescriptor, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail(L"Error writing file", errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void TSafeFileWriter::Commit() {
  Commit(TrustedFileMode(FNativeTarget, false).value_or(NewFileMode(0666)));
}

void TSafeFileWriter::CommitProgram() {
  Commit(TrustedFileMode(FNativeTarget, true).value_or(NewFileMode(0777)));
}

void TSafeFileWriter::Commit(unsigned mode) {
  if (FCommitted || FDescriptor < 0) throw EWriteError(L"Error writing file \"" + FTarget + L"\".");
  if (fchmod(FDescriptor, static_cast<mode_t>(mode)) != 0) Fail(L"Error writing file", errno);
  if (fsync(FDescriptor) != 0) Fail(L"Error writing file", errno);
  const int closed = close(FDescriptor);
  FDescriptor = -1;
  if (closed != 0) Fail(L"Error writing file", errno);
  // Checked again: the name may have changed since the writer was made.
  const UnicodeString refused = WhyNotReplaceable(FNativeTarget);
  if (!refused.IsEmpty()) {
    Discard();
    throw EWriteError(L"Cannot create file \"" + FTarget + L"\". " + refused);
  }
  if (rename(FTemporary.c_str(), FNativeTarget.c_str()) != 0) Fail(L"Cannot create file", errno);
  FCommitted = true;
  SyncFolder(NativeFolderOf(FNativeTarget));
}

void WriteFileSafely(const UnicodeString& target, std::string_view bytes) {
  TSafeFileWriter writer(target);
  writer.Write(bytes);
  writer.Commit();
}

void WriteTextFileSafely(const UnicodeString& target, const std::function<void(std::wostream&)>& write) {
  std::wostringstream text;
  write(text);
  if (!text) throw EWriteError(L"Error writing file \"" + target + L"\".");
  // The bytes a text file stream would have written, through the same conversion.
  const std::wstring wide = text.str();
  using TCodec = std::codecvt<wchar_t, char, std::mbstate_t>;
  const auto& codec = std::use_facet<TCodec>(TextFileLocale());
  std::string bytes(wide.size() * static_cast<std::size_t>(codec.max_length()), '\0');
  std::mbstate_t state{};
  const wchar_t* fromNext = wide.data();
  char* toNext = bytes.data();
  if (codec.out(state, wide.data(), wide.data() + wide.size(), fromNext, bytes.data(), bytes.data() + bytes.size(),
                toNext) == TCodec::error)
    throw EWriteError(L"Error writing file \"" + target + L"\".");
  bytes.resize(static_cast<std::size_t>(toNext - bytes.data()));
  WriteFileSafely(target, bytes);
}

}  // namespace rtl
