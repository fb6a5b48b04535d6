// A helper program run by a test (a server, a proxy, a stand-in): started without a shell, its output
// to a file, ended with its owner (SIGTERM, then SIGKILL) and never outliving a crashed test program.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <cstdint>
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

// How long a test waits for another process to do its part (start, answer, act): as long as a machine
// busy with other work (three busy processes per core) may keep that process from running, and more. A
// wait that ends sooner costs nothing; one that runs out means the other process never did its part.
constexpr std::chrono::seconds kOtherProcessDeadline(30);

// Waits until done() is true, up to the deadline; whether it became true.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline = kOtherProcessDeadline);

// How many times another process has done its part (moved a folder, started), in memory it shares with
// this one: made before the fork, so that the work of a TChildProcess sees it and calls Add().
class TActCount {
public:
  TActCount();
  ~TActCount();
  TActCount(const TActCount&) = delete;
  TActCount& operator=(const TActCount&) = delete;
  void Add() { FCount->fetch_add(1); }
  std::uint64_t Value() const { return FCount->load(); }
  // Waits until the count has reached at least value, up to the deadline.
  bool WaitFor(std::uint64_t value) const;

private:
  std::atomic<std::uint64_t>* FCount;
};

// Rounds of a test's fixed work that mean something only while another process acts beside them:
//   TRoundsBeside rounds(moves, 400);
//   while (rounds.Next()) { ...one round... }
//   EXPECT_TRUE(rounds.OtherActed()) << "...";
// The first round starts once the count shows that the other process acts; there are at least the given
// number of rounds, and more until it has acted again during them. Where it does not act within the
// deadline, there are no rounds or no more of them, and OtherActed() is false.
class TRoundsBeside {
public:
  TRoundsBeside(const TActCount& count, unsigned rounds) : FCount(count), FRounds(rounds) {}
  bool Next();
  bool OtherActed() const { return FActed; }

private:
  const TActCount& FCount;
  const unsigned FRounds;
  unsigned FDone = 0;
  bool FStarted = false, FActed = false;
  std::uint64_t FFirst = 0;
  std::chrono::steady_clock::time_point FDeadline;
};

// Runs work in a forked copy of this process, which may change what only it sees (its mount namespace,
// its user), and returns the text work returned; "failed: why" when work raised, or did not end within
// the time limit (a walk that never ends).
std::string TextFromChild(const std::function<std::string()>& work, unsigned timeLimitSeconds = 60);

// For work in such a child: mounts of its own that no other process sees (with flags, more namespaces of
// its own, such as CLONE_NEWIPC); false with errno where this machine does not allow it.
bool UnshareMounts(int flags = 0);

}  // namespace testsupport
