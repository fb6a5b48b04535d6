/*
 * Looks up running processes by the first 13 characters of the executable name and opens a handle
 * on the match. It ends that process through the handle with SIGTERM, then SIGKILL, waiting after
 * each signal.
 */
#include "foundation/Tkillprocess.h"

#include <csignal>

#include "platform/rtl/SysUtils.h"

namespace vx {
namespace {

constexpr int kSignificantLength = 13;
constexpr int kCloseWaitMs = 5000;
constexpr int kKillWaitMs = 2000;

// SubString clips at the end, so names shorter than 13 characters are compared whole.
UnicodeString Significant(const UnicodeString& name) { return name.SubString(1, kSignificantLength); }

}  // namespace

os::TProcessHandle TKillProcess::FindProcess(const wchar_t* exeName, unsigned long& processId) {
  return THFindProcess(Significant(exeName).c_str(), processId);
}

os::TProcessHandle TKillProcess::THFindProcess(const wchar_t* exeName, unsigned long& processId) {
  const UnicodeString wanted = Significant(exeName);
  for (const os::TProcessEntry& process : os::RunningProcesses()) {
    // Case is ignored. The search stops at the first matching name, even when its handle cannot be
    // opened.
    if (!SameText(Significant(process.ExeName), wanted)) continue;
    os::TProcessHandle handle = os::TProcessHandle::Open(process.Id);
    // processId is written only for a handle that opened, so callers see it unchanged on failure.
    if (handle) processId = static_cast<unsigned long>(process.Id);
    return handle;
  }
  return {};
}

os::TProcessHandle TKillProcess::NTFindProcess(const wchar_t* exeName, unsigned long& processId) {
  return THFindProcess(exeName, processId);
}

bool TKillProcess::ProcessIsRunning(const wchar_t* exeName) {
  unsigned long processId = 0;
  return static_cast<bool>(FindProcess(exeName, processId));
}

bool TKillProcess::TerminateAppEnum(const os::TProcessHandle& process, unsigned long processId) {
  if (static_cast<unsigned long>(process.Id()) == processId) process.Signal(SIGTERM);
  return true;
}

bool TKillProcess::KillProcess(const wchar_t* exeName) {
  unsigned long processId = 0;
  os::TProcessHandle process = FindProcess(exeName, processId);
  if (!process) return false;
  TerminateAppEnum(process, processId);
  // A process that exits within 5 seconds of SIGTERM counts as ended without force.
  if (process.WaitForExit(kCloseWaitMs)) return true;
  if (!process.Signal(SIGKILL)) return false;
  // An end by force cannot be refused, but it is not immediate: wait for it, so that the caller that
  // looks for the program next no longer finds it.
  process.WaitForExit(kKillWaitMs);
  return true;
}

}  // namespace vx
