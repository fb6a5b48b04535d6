// CTest's fixture for the second local user: "make" before the tests that may need it, "remove" after
// them, whatever their results. Without root it does nothing (the tests then skip those cases).
//
// "make" leaves a process of its own holding the account for the run of CTest that started it (its
// parent), so that the run's test programs find it made and never remove it in between. That holder lets
// go when the run's "remove" asks, or when CTest ends however it ends (killed too); the account is then
// removed unless another run still holds it.
#include <fcntl.h>
#include <poll.h>
#include <sys/signalfd.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "tests/support/ChildProcess.h"
#include "tests/support/LocalAccount.h"
#include "tests/support/TestSupport.h"

namespace {

using testsupport::kOtherLocalUserName;

// A descriptor for the process that tells when it ends (glibc's header for it lacks C linkage here).
int OpenProcess(pid_t pid) { return static_cast<int>(syscall(SYS_pidfd_open, pid, 0)); }

// Where the holder of this run's account writes its process ID.
std::string HolderFile() { return testsupport::TestAccountFile(kOtherLocalUserName, "run-" + std::to_string(getppid())); }

[[noreturn]] void HoldUntilTheRunEnds(std::unique_ptr<testsupport::TTestAccount> account, int run, const std::string& file) {
  setsid();
  const int nothing = open("/dev/null", O_RDWR);
  for (int fd : {0, 1, 2}) dup2(nothing, fd);
  sigset_t asks;
  sigemptyset(&asks);
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&asks, signal);
  sigprocmask(SIG_BLOCK, &asks, nullptr);
  pollfd ends[] = {{run, POLLIN, 0}, {signalfd(-1, &asks, SFD_CLOEXEC), POLLIN, 0}};
  while (poll(ends, 2, -1) < 0 && errno == EINTR) {
  }
  account.reset();
  unlink(file.c_str());
  _exit(0);
}

// The holder of this run, when there is one and it is what its file says: a process of this program.
int RunsHolder(const std::string& file) {
  pid_t pid = 0;
  if (!(std::ifstream(file) >> pid) || pid <= 0) return -1;
  const int holder = OpenProcess(pid);
  std::error_code failed;
  if (holder >= 0 && std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", failed) ==
                         std::filesystem::read_symlink("/proc/self/exe", failed))
    return holder;
  if (holder >= 0) close(holder);
  return -1;
}

void Make() {
  const std::string file = HolderFile();
  // Made again in the same run (ctest --repeat repeats the fixture's steps too): held already.
  if (const int holder = RunsHolder(file); holder >= 0) {
    close(holder);
    return;
  }
  const int run = OpenProcess(getppid());
  if (run < 0) throw std::runtime_error("cannot watch the run of the tests");
  auto account = std::make_unique<testsupport::TTestAccount>(kOtherLocalUserName);
  const pid_t holder = fork();
  if (holder < 0) throw std::runtime_error("cannot fork");
  if (holder == 0) HoldUntilTheRunEnds(std::move(account), run, file);
  std::ofstream(file) << holder << "\n";
  // This process's copy of the hold goes with it; the holder's stays.
  _exit(0);
}

void Remove() {
  const std::string file = HolderFile();
  if (const int holder = RunsHolder(file); holder >= 0) {
    syscall(SYS_pidfd_send_signal, holder, SIGTERM, nullptr, 0);
    pollfd ended{holder, POLLIN, 0};
    poll(&ended, 1, static_cast<int>(std::chrono::milliseconds(testsupport::kOtherProcessDeadline).count()));
    close(holder);
  }
  unlink(file.c_str());
  // Also a leftover of a test program that was killed, once no other run holds the account.
  testsupport::RemoveTestAccountWhenUnused(kOtherLocalUserName);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const bool make = argc == 2 && std::strcmp(argv[1], "make") == 0;
    if (!make && !(argc == 2 && std::strcmp(argv[1], "remove") == 0)) {
      std::fputs("usage: quorvel_other_user make|remove\n", stderr);
      return 1;
    }
    if (geteuid() != 0) return 0;
    if (make)
      Make();
    else
      Remove();
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
  }
  return 1;
}
