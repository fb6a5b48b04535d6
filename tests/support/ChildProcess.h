// A helper program run by a test (a server, a proxy, a stand-in): started without a shell, its output
// to a file, ended with its owner (SIGTERM, then SIGKILL) and never outliving a crashed test program.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

class TChildProcess {
public:
  // argv[0] is the program's full path; standard output and error are appended to outputFile.
  TChildProcess(const std::vector<std::string>& argv, const std::filesystem::path& outputFile);
  // Runs work in a forked copy of this process, which ends when work returns (another user's doings
  // beside the test, as that user).
  explicit TChildProcess(const std::function<void()>& work);
  ~TChildProcess();
  TChildProcess(const TChildProcess&) = delete;
  TChildProcess& operator=(const TChildProcess&) = delete;

  pid_t Pid() const { return FPid; }
  // False once it has ended (it is then reaped).
  bool Running();
  // Asks it to end, waits up to 5 seconds, then kills it.
  void Stop();
  // Waits up to the timeout for it to end; its exit status, or -1 when it did not end or was killed.
  int WaitForExit(int timeoutMs);

private:
  pid_t FPid = -1;
};

// Runs work in a forked copy of this process, which may change what only it sees (its mount namespace,
// its user), and returns the text work returned; "failed: why" when work raised, or did not end within
// the time limit (a walk that never ends).
std::string TextFromChild(const std::function<std::string()>& work, unsigned timeLimitSeconds = 60);

// For work in such a child: mounts of its own that no other process sees (with flags, more namespaces of
// its own, such as CLONE_NEWIPC); false with errno where this machine does not allow it.
bool UnshareMounts(int flags = 0);

}  // namespace testsupport
