// Replacing a whole file so that a failure never destroys the previous one: the new content goes to a fresh
// temporary file in the target's folder, is flushed and synced, and only then renamed over the target. On
// any failure (or when the writer is dropped without Commit) the temporary file is removed and the target
// is left byte for byte as it was.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "platform/rtl/TrustedPath.h"
#include "platform/rtl/UnicodeString.h"

namespace rtl {

class TSafeFileWriter {
public:
  // The target's folders are walked as TrustedPath.h says: a link in a folder that users other than this
  // one and root can change is refused anywhere on the way, which raises EFCreateError naming that link.
  // A target that is itself a symbolic link: the file it points to is replaced and the link stays (a
  // user's own files, in a folder only they or root can change; a link in any other folder is replaced
  // like a file), or the link itself is replaced by the new file (a file of the program's own, which
  // nothing planted there may redirect). Only regular files are replaced: a device, FIFO or folder at the
  // name, or where a followed link leads, is an error naming the target.
  enum class TLinks { Follow, Replace };

  // Creates the temporary file (exclusively, never following a link) beside the target, which may be a
  // Windows-style path. Raises EFCreateError naming the target when the folder cannot take it.
  explicit TSafeFileWriter(const UnicodeString& target, TLinks links = TLinks::Follow);
  ~TSafeFileWriter();
  TSafeFileWriter(const TSafeFileWriter&) = delete;
  TSafeFileWriter& operator=(const TSafeFileWriter&) = delete;

  // For writers that need a file of their own (image and PDF writers): write to this native path, then
  // Commit. The file exists and is empty until then; the path names the file created, not a name in
  // its folder.
  const std::string& TemporaryPath() const { return FTemporary; }
  int Descriptor() const { return FDescriptor; }

  // Appends bytes; raises EWriteError naming the target (a full disk, a file size limit).
  void Write(std::string_view bytes);
  // Syncs the temporary file, gives it permissions and renames it over the target in the folder held
  // since the writer was made. Raises EWriteError naming the target and the reason. The replaced file
  // lends its permission bits (0777, never set-user-ID, set-group-ID or sticky) only when it is a regular
  // file of this user's with a single name, less write for others in a folder others can change: anything
  // else may be another user's, planted or hard-linked there. Otherwise 0666 less the umask.
  void Commit();
  // The same for an installed program: otherwise 0777 less the umask.
  void CommitProgram();
  // The same with the given permissions instead (a file only its owner may read: 0600).
  void Commit(unsigned mode);

  const UnicodeString& Target() const { return FTarget; }

private:
  // Discards the temporary file and raises EWriteError with what, the target and errno's reason.
  [[noreturn]] void Fail(const wchar_t* what);
  UnicodeString CannotCreateText(const UnicodeString& why) const;
  void Discard() noexcept;

  UnicodeString FTarget;
  TTrustedPlace FPlace;
  std::string FTemporaryName;  // in the folder held
  std::string FTemporary;
  int FDescriptor = -1;
  bool FCommitted = false;
};

// The whole content of a file replaced safely in one call.
void WriteFileSafely(const UnicodeString& target, std::string_view bytes);

// The same for a one-byte text file (Windows-1252, CR LF lines, see TextFileStream.h) that write
// produces on a wide stream. When write raises, nothing is created and the exception goes on.
void WriteTextFileSafely(const UnicodeString& target, const std::function<void(std::wostream&)>& write);

}  // namespace rtl
