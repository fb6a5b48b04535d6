// A new file that only its owner may read, created under a random name in the target's folder (never
// through a link, never over an existing file), filled, then renamed onto the target. Dropped without
// Commit, it is removed again, and the target is left as it was.
#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>

#include "platform/rtl/UnicodeString.h"

namespace vx {

class TExclusiveFile {
public:
  // Raises EFCreateError with the system's reason when the folder cannot take the file.
  explicit TExclusiveFile(const UnicodeString& target);
  ~TExclusiveFile();
  TExclusiveFile(const TExclusiveFile&) = delete;
  TExclusiveFile& operator=(const TExclusiveFile&) = delete;

  // Raises EWriteError with the system's reason.
  void Write(std::string_view bytes);
  long long Size() const { return FSize; }
  // Gives the file its mode, syncs it and renames it onto the target; raises EWriteError on failure.
  void Commit(mode_t mode);

private:
  [[noreturn]] void Fail(const UnicodeString& what, int error) const;

  UnicodeString FTarget;
  std::string FNativeTarget;
  std::string FTemporary;
  int FDescriptor = -1;
  long long FSize = 0;
  bool FCommitted = false;
};

}  // namespace vx
