// Running processes, from /proc: the list of them with the names of their executables, and a handle that
// follows one process (a pidfd, so that a reused process id never reaches another process).
#pragma once

#include <sys/types.h>

#include <vector>

#include "platform/rtl/UnicodeString.h"

namespace os {

struct TProcessEntry {
  pid_t Id = 0;
  UnicodeString ExeName;  // the file name of its executable, without folder
};

// Every process that has not ended (zombies left out), in the order /proc gives them. The name is that of
// the executable file, or the kernel's command name when the executable cannot be read (another user's).
std::vector<TProcessEntry> RunningProcesses();

class TProcessHandle {
public:
  TProcessHandle() = default;
  // Nothing opened when the process no longer exists.
  static TProcessHandle Open(pid_t id);
  ~TProcessHandle();
  TProcessHandle(TProcessHandle&& other) noexcept;
  TProcessHandle& operator=(TProcessHandle&& other) noexcept;
  TProcessHandle(const TProcessHandle&) = delete;
  TProcessHandle& operator=(const TProcessHandle&) = delete;

  explicit operator bool() const { return FFd >= 0; }
  pid_t Id() const { return FId; }
  // False when the signal could not be sent (no right to, or the process is gone).
  bool Signal(int signal) const;
  // True once the process has ended, waiting at most timeoutMs for it.
  bool WaitForExit(int timeoutMs) const;

private:
  void Close();
  int FFd = -1;
  pid_t FId = 0;
};

}  // namespace os
