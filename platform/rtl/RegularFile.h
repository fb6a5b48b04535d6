// Opening outside files for reading without ever blocking: only regular files are opened, so a folder,
// FIFO, socket or device in a file's place is "cannot open" like a missing file. The path is walked as
// TrustedPath.h says: a link in a folder other users can change is not followed, and neither a file with
// more than one name there (whoever owns it) nor a file the kernel makes as it is read (proc, sysfs,
// mqueue and the like, named in the refusal) is opened; Failure() says why.
#pragma once

#include <fcntl.h>

#include <string>

#include "platform/rtl/UnicodeString.h"

namespace rtl {

// A descriptor of a regular file, closed when dropped. The file is opened with O_NONBLOCK, so that a
// FIFO or device swapped in after any earlier test cannot hold the open, and fstat then judges what
// was opened; the descriptor is blocking again once it is known to be a regular file.
class TRegularFile {
public:
  // access: O_RDONLY or O_RDWR. When the file cannot be opened, errno and Error() are set (EISDIR for a
  // folder, ENXIO for anything else that is not a regular file, EPERM for a file or link refused) and
  // Failure() says why.
  explicit TRegularFile(const UnicodeString& path, int access = O_RDONLY);
  ~TRegularFile();
  TRegularFile(const TRegularFile&) = delete;
  TRegularFile& operator=(const TRegularFile&) = delete;

  bool IsOpen() const { return FFd >= 0; }
  int Fd() const { return FFd; }
  // Gives the descriptor up to the caller, who closes it.
  int Release();
  long long Size() const { return FSize; }
  const UnicodeString& Failure() const { return FFailure; }
  int Error() const { return FError; }
  // A name under which the same open file can be opened once more (by stream classes that only take
  // names), whatever happens meanwhile to the name it was opened by.
  std::string ReopenPath() const;

private:
  int FFd = -1;
  long long FSize = 0;
  int FError = 0;
  UnicodeString FFailure;
};

// The reason a read gives when the file became shorter after it was opened.
inline constexpr const wchar_t* kFileCutShort = L"The file was cut short while it was read";

// The reason for an errno left by a failed open: "Not a regular file" for ENXIO, else the system's text.
UnicodeString OpenFailureText(int error);

// The rest of the open file's bytes; false with the system's reason in failure when reading fails, or
// with "The file is larger than N bytes" when it holds more than limit (whatever its size said: files
// of /proc say 0).
bool ReadAll(const TRegularFile& file, std::string& bytes, UnicodeString& failure,
             std::size_t limit = std::string::npos);

}  // namespace rtl
