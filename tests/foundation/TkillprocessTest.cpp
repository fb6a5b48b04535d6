#include "foundation/Tkillprocess.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "tests/support/ChildProcess.h"
#include "tests/support/TestSupport.h"

namespace {

// A copy of sleep under a long name of its own, started as our child; with ignoreTerm the child ignores
// the request to close (an ignored signal stays ignored across exec).
class TChild {
public:
  TChild(const testsupport::TTempDir& dir, const std::string& name, bool ignoreTerm) {
    const std::filesystem::path exe = dir / name;
    std::filesystem::copy_file("/bin/sleep", exe);
    FPid = fork();
    if (FPid == 0) {
      if (ignoreTerm) signal(SIGTERM, SIG_IGN);
      // Long past any test, however busy the machine: the test ends it.
      execl(exe.c_str(), exe.c_str(), "3600", static_cast<char*>(nullptr));
      _exit(127);
    }
    // Wait until the child runs its own executable rather than our copy of ourselves.
    const std::string link = "/proc/" + std::to_string(FPid) + "/exe";
    std::error_code ec;
    if (!testsupport::WaitUntil([&] { return std::filesystem::read_symlink(link, ec) == exe; }))
      ADD_FAILURE() << "the child never started " << name;
  }
  ~TChild() {
    if (FPid <= 0) return;
    kill(FPid, SIGKILL);
    Reap();
  }
  // The signal that ended the child, once it has ended.
  int Reap() {
    int status = 0;
    if (FPid > 0 && waitpid(FPid, &status, 0) == FPid) FPid = 0;
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  }
  pid_t Pid() const { return FPid; }

private:
  pid_t FPid = 0;
};

// Names unique to this test process, so that tests running side by side never see each other's children.
std::string Prefix(const char* kind) { return std::string(kind) + std::to_string(getpid() % 1000000); }

TEST(KillProcess, FindsByTheFirstThirteenCharactersIgnoringCase) {
  testsupport::TTempDir dir;
  const std::string prefix = Prefix("QvFind");  // 12 or 13 characters
  const std::string name = (prefix + "XYZ").substr(0, 13) + "-long-tail-of-name";
  TChild child(dir, name, false);
  vx::TKillProcess killer;
  UnicodeString upper = UnicodeString::FromUtf8(name.substr(0, 13) + "another.exe").UpperCase();
  EXPECT_TRUE(killer.ProcessIsRunning(upper.c_str()));
  unsigned long id = 0;
  os::TProcessHandle handle = killer.FindProcess(upper.c_str(), id);
  EXPECT_TRUE(handle);
  EXPECT_EQ(id, static_cast<unsigned long>(child.Pid()));

  const UnicodeString full = UnicodeString::FromUtf8(name);
  EXPECT_FALSE(killer.ProcessIsRunning(full.SubString(1, 12).c_str()));  // one character short
  UnicodeString differs = full;
  differs[5] = L'#';
  EXPECT_FALSE(killer.ProcessIsRunning(differs.c_str()));
  EXPECT_FALSE(killer.ProcessIsRunning(nullptr));
}

// Kills a child of that kind through KillProcess and tells what happened to it.
struct TKillResult {
  bool Reported = false;
  std::chrono::milliseconds Took{};
  bool RunningAfter = true;  // asked before the child is reaped, while it is a zombie
  int Signal = 0;
  bool FoundAgain = true;
};

TKillResult KillChild(const char* kind, bool ignoreTerm) {
  testsupport::TTempDir dir;
  const std::string name = Prefix(kind) + "-sleeper";
  const UnicodeString exeName = UnicodeString::FromUtf8(name);
  TChild child(dir, name, ignoreTerm);
  vx::TKillProcess killer;
  TKillResult result;
  auto start = std::chrono::steady_clock::now();
  result.Reported = killer.KillProcess(exeName.c_str());
  result.Took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  result.RunningAfter = killer.ProcessIsRunning(exeName.c_str());
  result.Signal = child.Reap();
  result.FoundAgain = killer.KillProcess(exeName.c_str());
  return result;
}

// One child closes on the request within the wait; the other ignores it and is ended after 5 seconds.
TEST(KillProcess, AsksToCloseThenEnds) {
  using std::chrono::milliseconds;
  const struct {
    const char* kind;
    bool ignoreTerm;
    int signal;
    milliseconds atLeast, below;
  } cases[] = {
      {"QvClose", false, SIGTERM, milliseconds(0), milliseconds(4000)},
      {"QvStub", true, SIGKILL, milliseconds(4900), milliseconds(60000)},
  };
  for (const auto& c : cases) {
    TKillResult r = KillChild(c.kind, c.ignoreTerm);
    EXPECT_TRUE(r.Reported) << c.kind;
    EXPECT_GE(r.Took, c.atLeast) << c.kind;
    EXPECT_LT(r.Took, c.below) << c.kind;
    EXPECT_FALSE(r.RunningAfter) << c.kind;
    EXPECT_EQ(r.Signal, c.signal) << c.kind;
    EXPECT_FALSE(r.FoundAgain) << c.kind;
  }
}

}  // namespace
