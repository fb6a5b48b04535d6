// A helper program run by a test (see ChildProcess.h).
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <new>
#include <stdexcept>
#include <thread>

namespace testsupport {
namespace {

// Waits for the child without blocking for ever; true once it has ended, with its wait status.
bool Reap(pid_t pid, std::chrono::milliseconds timeout, int& status) {
  // Polls with WNOHANG every 10 ms, at least once even for a zero timeout; ECHILD also counts as
  // ended, since no such child is left to wait for.
  const auto end = std::chrono::steady_clock::now() + timeout;
  do {
    const pid_t got = waitpid(pid, &status, WNOHANG);
    if (got == pid || (got < 0 && errno == ECHILD)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  } while (std::chrono::steady_clock::now() < end);
  return false;
}

}  // namespace

TChildProcess::TChildProcess(const std::vector<std::string>& argv, const std::filesystem::path& outputFile) {
  // Everything the child needs is prepared before fork.
  std::vector<std::string> args = argv;
  // raw points into the strings of args, which the child inherits through fork, so execv gets its
  // null-ended array without allocating after the fork.
  std::vector<char*> raw;
  for (auto& a : args) raw.push_back(a.data());
  raw.push_back(nullptr);
  const std::string output = outputFile.string();
  FPid = fork();
  if (FPid < 0) throw std::runtime_error("cannot start " + argv.at(0));
  if (FPid == 0) {
    // The child gets SIGTERM when the thread that forked it ends, so a crashed test leaves no
    // helper behind.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // O_APPEND lets output and error share the file; dup2 clears close-on-exec on descriptors 1
    // and 2, so only they reach the new program. Where the file cannot be opened, the child keeps
    // the test's own output.
    const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd >= 0) {
      dup2(fd, 1);
      dup2(fd, 2);
    }
    // execv returns only on failure, and 127 is then the status WaitForExit reports; _exit skips
    // the atexit handlers and stdio buffers copied from the test.
    execv(raw[0], raw.data());
    _exit(127);
  }
}

TChildProcess::TChildProcess(const std::function<void()>& work) {
  FPid = fork();
  if (FPid < 0) throw std::runtime_error("cannot fork");
  if (FPid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    work();
    _exit(0);
  }
}

TChildProcess::~TChildProcess() { Stop(); }

bool TChildProcess::Running() {
  if (FPid <= 0) return false;
  int status = 0;
  if (waitpid(FPid, &status, WNOHANG) != FPid) return true;
  FPid = -1;
  return false;
}

int TChildProcess::WaitForExit(int timeoutMs) {
  if (FPid <= 0) return -1;
  int status = 0;
  if (!Reap(FPid, std::chrono::milliseconds(timeoutMs), status)) return -1;
  FPid = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void TChildProcess::Stop() {
  if (FPid <= 0) return;
  kill(FPid, SIGTERM);
  int status = 0;
  if (!Reap(FPid, std::chrono::seconds(5), status)) {
    kill(FPid, SIGKILL);
    Reap(FPid, std::chrono::seconds(5), status);
  }
  FPid = -1;
}

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  for (;;) {
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

TActCount::TActCount() {
  // Anonymous shared memory made before the fork stays the same page in the child, so its Add() is
  // seen here.
  void* shared = mmap(nullptr, sizeof *FCount, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) throw std::runtime_error("cannot share memory with another process");
  FCount = new (shared) std::atomic<std::uint64_t>(0);
}

TActCount::~TActCount() { munmap(FCount, sizeof *FCount); }

bool TActCount::WaitFor(std::uint64_t value) const {
  return WaitUntil([&] { return Value() >= value; });
}

bool TRoundsBeside::Next() {
  if (!FStarted) {
    FStarted = true;
    if (!FCount.WaitFor(1)) return false;
    FFirst = FCount.Value();
    return true;
  }
  // With rounds 400, calls 2 to 400 return true and the 401st brings FDone to 400 and sets the
  // deadline once; later rounds go on only while the count has not passed its first value. With
  // rounds 0, FDone never equals FRounds, the deadline stays at the clock's epoch and the second
  // call ends the rounds.
  if (++FDone == FRounds) FDeadline = std::chrono::steady_clock::now() + kOtherProcessDeadline;
  FActed = FCount.Value() > FFirst;
  if (FDone < FRounds) return true;
  // The fixed rounds are done: more while the other process has not acted during them, until it has had
  // all the time a busy machine may take.
  return !FActed && std::chrono::steady_clock::now() < FDeadline;
}

std::string TextFromChild(const std::function<std::string()>& work, unsigned timeLimitSeconds) {
  int fds[2];
  if (pipe(fds) != 0) return "failed: no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    // SIGALRM's default action ends the child at the time limit, which the parent reports as an
    // end by signal with the text written so far.
    alarm(timeLimitSeconds);
    std::string text;
    try {
      text = work();
    } catch (const std::exception& e) {
      text = std::string("failed: ") + e.what();
    }
    for (std::size_t at = 0; at < text.size();) {
      const ssize_t n = write(fds[1], text.data() + at, text.size() - at);
      if (n <= 0) break;
      at += static_cast<std::size_t>(n);
    }
    _exit(0);
  }
  // Closing the write end lets read see end of file once the child exits; everything is read
  // before waitpid, since a child whose text fills the pipe would otherwise wait for ever.
  close(fds[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  close(fds[0]);
  if (child < 0) return "failed: no fork";
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status)) return "failed: ended by signal " + std::to_string(WTERMSIG(status)) + " after: " + text;
  return text;
}

bool UnshareMounts(int flags) {
  // Mounts are made private recursively, so the child's later mounts do not spread to the
  // namespace it left; mount is not tried when unshare failed.
  return unshare(CLONE_NEWNS | flags) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

}  // namespace testsupport
