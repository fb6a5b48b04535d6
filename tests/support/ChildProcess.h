// A helper program run by a test (a server, a proxy, a stand-in): started without a shell, its output
// to a file, ended with its owner (SIGTERM, then SIGKILL) and never outliving a crashed test program.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

class TChildProcess {
public:
  // argv[0] is the program's full path; standard output and error are appended to outputFile.
  TChildProcess(const std::vector<std::string>& argv, const std::filesystem::path& outputFile);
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

}  // namespace testsupport
