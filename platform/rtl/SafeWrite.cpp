#include "platform/rtl/SafeWrite.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <locale>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/rtl/Exception.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/TextFileStream.h"
#include "platform/rtl/TrustedPath.h"

namespace rtl {

namespace {

// The permissions a new file gets from this process: the given ones less the umask (read without changing
// it for good).
mode_t NewFileMode(mode_t wanted) {
  const mode_t mask = umask(0);
  umask(mask);
  return wanted & ~mask;
}

// Why the name cannot be replaced by a new file; empty when it can: nothing is there yet, or a regular
// file, or a link that was not followed. A device or FIFO reached through a link (a report sent to
// /dev/null) or a folder is never renamed over.
UnicodeString WhyNotReplaceable(const TTrustedPlace& place) {
  struct stat status {};
  if (!place.Status(status) || S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)) return {};
  return NotRegularFileText(place.Path(), status.st_mode);
}

// Why renaming over the name failed: in a sticky folder, an entry of another user's is theirs to replace.
UnicodeString WhyNotRenamed(const TTrustedPlace& place, int error) {
  struct stat folder {};
  struct stat entry {};
  if ((error == EPERM || error == EACCES) && fstat(place.Folder(), &folder) == 0 && (folder.st_mode & S_ISVTX) != 0 &&
      place.Status(entry) && entry.st_uid != geteuid() && folder.st_uid != geteuid())
    return ShownPath(place.Path()) + L" is another user's, in a sticky folder where only they may replace it";
  return ShownPath(place.Path()) + L": " + SystemErrorText(error);
}

// The permission bits the replaced file lends to the new one: only those of a regular file of this
// user's with a single name, wherever it is (a group's project folder keeps its group's write), less
// write for others in a folder others can change. Anything else may have been put or linked there by
// another user, and set-user-ID, set-group-ID and sticky bits are never lent.
std::optional<mode_t> LentMode(const TTrustedPlace& place) {
  struct stat file {};
  if (!place.Status(file) || !S_ISREG(file.st_mode) || file.st_uid != geteuid() || !HasOneName(file))
    return std::nullopt;
  return file.st_mode & (place.Shared() ? 0775 : 0777);
}

// Creates a fresh file only this user may read beside the name, never following a link; its name goes to
// temporary. -1 with errno when the folder cannot take it.
int CreateTemporary(const TTrustedPlace& place, std::string& temporary) {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    unsigned char random[6];
    if (getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) return -1;
    temporary = "." + place.Name() + ".";
    for (unsigned char byte : random) temporary += kLetters[byte % (sizeof kLetters - 1)];
    const int fd = openat(place.Folder(), temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

void SyncFolder(const TTrustedPlace& place) {
  const int fd = openat(place.Folder(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);  // a folder that cannot be synced still holds the renamed file
  close(fd);
}

}  // namespace

TSafeFileWriter::TSafeFileWriter(const UnicodeString& target, TLinks links) : FTarget(target) {
  if (!FPlace.Walk(ToNativePath(target), links == TLinks::Follow ? TLastLink::FollowWhereOurs : TLastLink::Keep))
    throw EFCreateError(CannotCreateText(FPlace.Failure()));
  const UnicodeString refused = WhyNotReplaceable(FPlace);
  if (!refused.IsEmpty()) throw EFCreateError(CannotCreateText(refused));
  FDescriptor = CreateTemporary(FPlace, FTemporaryName);
  if (FDescriptor < 0) {
    const int error = errno;
    throw EFCreateError(CannotCreateText(ShownPath(FPlace.Path()) + L": " + SystemErrorText(error)));
  }
  // The very file created, whatever happens meanwhile to the names in the folder.
  FTemporary = DescriptorPath(FDescriptor);
}

UnicodeString TSafeFileWriter::CannotCreateText(const UnicodeString& why) const {
  return L"Cannot create file " + ShownQuoted(FTarget) + L". " + why;
}

TSafeFileWriter::~TSafeFileWriter() {
  if (!FCommitted) Discard();
}

void TSafeFileWriter::Discard() noexcept {
  if (FDescriptor >= 0) close(FDescriptor);
  FDescriptor = -1;
  if (!FTemporaryName.empty()) unlinkat(FPlace.Folder(), FTemporaryName.c_str(), 0);
  FTemporaryName.clear();
}

void TSafeFileWriter::Fail(const wchar_t* what) {
  const int error = errno;
  Discard();
  throw EWriteError(UnicodeString(what) + L" " + ShownQuoted(FTarget) + L". " + ShownPath(FPlace.Path()) + L": " +
                    SystemErrorText(error));
}

void TSafeFileWriter::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(FDescriptor, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail(L"Error writing file");
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void TSafeFileWriter::Commit() { Commit(LentMode(FPlace).value_or(NewFileMode(0666))); }

void TSafeFileWriter::CommitProgram() { Commit(LentMode(FPlace).value_or(NewFileMode(0777))); }

void TSafeFileWriter::Commit(unsigned mode) {
  if (FCommitted || FDescriptor < 0) throw EWriteError(L"Error writing file " + ShownQuoted(FTarget) + L".");
  if (fchmod(FDescriptor, static_cast<mode_t>(mode)) != 0) Fail(L"Error writing file");
  if (fsync(FDescriptor) != 0) Fail(L"Error writing file");
  const int closed = close(FDescriptor);
  FDescriptor = -1;
  if (closed != 0) Fail(L"Error writing file");
  // Checked again: the name may have changed since the writer was made.
  const UnicodeString refused = WhyNotReplaceable(FPlace);
  if (!refused.IsEmpty()) {
    Discard();
    throw EWriteError(CannotCreateText(refused));
  }
  if (renameat(FPlace.Folder(), FTemporaryName.c_str(), FPlace.Folder(), FPlace.Name().c_str()) != 0) {
    const int error = errno;
    Discard();
    throw EWriteError(CannotCreateText(WhyNotRenamed(FPlace, error)));
  }
  FCommitted = true;
  SyncFolder(FPlace);
}

void WriteFileSafely(const UnicodeString& target, std::string_view bytes) {
  TSafeFileWriter writer(target);
  writer.Write(bytes);
  writer.Commit();
}

void WriteTextFileSafely(const UnicodeString& target, const std::function<void(std::wostream&)>& write) {
  std::wostringstream text;
  write(text);
  if (!text) throw EWriteError(L"Error writing file " + ShownQuoted(target) + L".");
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
    throw EWriteError(L"Error writing file " + ShownQuoted(target) + L".");
  bytes.resize(static_cast<std::size_t>(toNext - bytes.data()));
  WriteFileSafely(target, bytes);
}

}  // namespace rtl
