#include "platform/rtl/SafeWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <locale>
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

// The permissions a new file gets from this process: 0666 less the umask (read without changing it for
// good).
mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The file a path names once its symbolic links are followed: a target that is a link to a file elsewhere
// is replaced where that file lives, and the link stays. In a sticky folder that everyone may write to
// (the temporary folder), a link is followed only when it belongs to this user or to the folder's owner,
// as the system itself opens such links; any other is replaced like a file.
std::string FollowLinks(std::string path) {
  for (int hop = 0; hop < 40; ++hop) {
    struct stat link {};
    if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) break;
    const std::string folder = NativeFolderOf(path);
    struct stat holder {};
    if (stat(folder.c_str(), &holder) != 0) break;
    const bool shared = (holder.st_mode & S_ISVTX) && (holder.st_mode & S_IWOTH);
    if (shared && link.st_uid != geteuid() && link.st_uid != holder.st_uid) break;
    std::vector<char> text(PATH_MAX);
    const ssize_t length = readlink(path.c_str(), text.data(), text.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= text.size()) break;
    const std::string target(text.data(), static_cast<std::size_t>(length));
    path = target.front() == '/' ? target : folder + "/" + target;
  }
  return path;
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
  struct stat existing {};
  Commit(stat(FNativeTarget.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : NewFileMode());
}

void TSafeFileWriter::Commit(unsigned mode) {
  if (FCommitted || FDescriptor < 0) throw EWriteError(L"Error writing file \"" + FTarget + L"\".");
  if (fchmod(FDescriptor, static_cast<mode_t>(mode)) != 0) Fail(L"Error writing file", errno);
  if (fsync(FDescriptor) != 0) Fail(L"Error writing file", errno);
  const int closed = close(FDescriptor);
  FDescriptor = -1;
  if (closed != 0) Fail(L"Error writing file", errno);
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
