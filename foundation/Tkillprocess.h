// Finding, testing and ending a running process by the name of its executable, as the updater does
// before it replaces a program. Names match on their first 13 characters, without regard to case.
#pragma once

#include "platform/os/Processes.h"

namespace vx {

class TKillProcess {
public:
  // Asks the process to close (SIGTERM, as closing its windows), waits up to 5 seconds, then ends it
  // (SIGKILL). False when no such process runs or it could not be ended.
  bool KillProcess(const wchar_t* exeName);
  bool ProcessIsRunning(const wchar_t* exeName);

  // A handle on the first running process of that name, its id stored; no handle when none runs.
  os::TProcessHandle FindProcess(const wchar_t* exeName, unsigned long& processId);
  // The two ways Windows lists processes, kept by name for their callers; both are the one /proc
  // search here.
  os::TProcessHandle THFindProcess(const wchar_t* exeName, unsigned long& processId);
  os::TProcessHandle NTFindProcess(const wchar_t* exeName, unsigned long& processId);
  // Asks the process to close when it is the one with that id; true, so that a caller walking several
  // candidates goes on.
  static bool TerminateAppEnum(const os::TProcessHandle& process, unsigned long processId);
};

}  // namespace vx
