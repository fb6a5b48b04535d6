// The local accounts the tests make for themselves (see LocalAccount.h).
//
// Two lock files per account: "in-use", which every holder keeps a shared lock on, and "changing", which
// whoever makes or removes the account takes alone. A holder takes "in-use" before "changing"; a remover
// takes "changing" and then only tries "in-use" alone, without waiting, so neither ever waits for the
// other while holding what the other needs.
#include "tests/support/LocalAccount.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "tests/support/ChildProcess.h"

namespace testsupport {
namespace {

// The comment of every account the tests make: only such an account is ever removed by them.
const char* const kMadeByTheTests = "Made by the Quorvel tests";

// An open lock file, locked with operation (flock's LOCK_SH or LOCK_EX, perhaps with LOCK_NB).
class TFileLock {
public:
  TFileLock(const std::string& path, int operation) {
    FFd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (FFd < 0) throw std::runtime_error("cannot open " + path);
    while (flock(FFd, operation) != 0) {
      const int why = errno;
      if (why == EINTR) continue;
      close(std::exchange(FFd, -1));
      if (why == EWOULDBLOCK) return;
      throw std::runtime_error("cannot lock " + path);
    }
  }
  ~TFileLock() {
    if (FFd >= 0) close(FFd);
  }
  TFileLock(const TFileLock&) = delete;
  TFileLock& operator=(const TFileLock&) = delete;
  bool Held() const { return FFd >= 0; }
  // The descriptor, given up by the object: the lock lasts until it is closed.
  int Release() { return std::exchange(FFd, -1); }

private:
  int FFd = -1;
};

// Runs the command through the shell; true when it succeeded, else what it said in why.
bool Run(const std::string& command, std::string& why) {
  FILE* output = popen((command + " 2>&1").c_str(), "r");
  if (!output) {
    why = "cannot run " + command;
    return false;
  }
  std::string said;
  char buffer[512];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, output)) > 0;) said.append(buffer, n);
  const int status = pclose(output);
  if (status == 0) return true;
  why = command + ": " + (said.empty() ? "failed" : said);
  return false;
}

// A group of that name that an account of the tests left behind: no member, nobody's primary group.
// (userdel removes the account's group with it, but not when it is killed in between.)
bool IsLeftoverGroup(const std::string& name) {
  const group* entry = getgrnam(name.c_str());
  if (!entry || entry->gr_mem[0]) return false;
  const gid_t gid = entry->gr_gid;
  bool someonesPrimary = false;
  setpwent();
  while (const passwd* account = getpwent()) someonesPrimary = someonesPrimary || account->pw_gid == gid;
  endpwent();
  return !someonesPrimary;
}

// Runs the commands that next() names, one after another, until it names none; a command that fails is
// tried again (useradd and userdel fail while a program that does not take these locks holds the account
// files) until the deadline.
void RunUntilDone(const std::string& what, const std::function<std::string()>& next) {
  const auto end = std::chrono::steady_clock::now() + kOtherProcessDeadline;
  for (std::string command, why; !(command = next()).empty();) {
    if (std::chrono::steady_clock::now() >= end) throw std::runtime_error(what + ": " + why);
    if (Run(command, why))
      why = command + " changed nothing";
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

TLocalUser FindOrMake(const std::string& name) {
  TLocalUser found{};
  RunUntilDone("cannot make the local user " + name, [&]() -> std::string {
    if (const passwd* account = getpwnam(name.c_str())) {
      found = TLocalUser{account->pw_uid, account->pw_gid};
      return "";
    }
    if (!getgrnam(name.c_str()))
      return "useradd --system --no-create-home --shell /usr/sbin/nologin --comment '" + std::string(kMadeByTheTests) +
             "' " + name;
    if (IsLeftoverGroup(name)) return "groupdel " + name;
    throw std::runtime_error("cannot make the local user " + name + ": a group of that name is someone else's");
  });
  return found;
}

void RemoveOurs(const std::string& name) {
  RunUntilDone("cannot remove the local user " + name, [&]() -> std::string {
    const passwd* account = getpwnam(name.c_str());
    if (account && std::string(account->pw_gecos) == kMadeByTheTests) return "userdel " + name;
    if (!account && IsLeftoverGroup(name)) return "groupdel " + name;
    return "";
  });
}

void CheckName(const std::string& name) {
  if (name.empty() || name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-_") != std::string::npos)
    throw std::runtime_error("not a name for a local user of the tests: " + name);
}

}  // namespace

std::string TestAccountFile(const std::string& name, const std::string& kind) {
  const std::string folder = "/run/quorvel-test-accounts";
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) throw std::runtime_error("cannot make " + folder);
  return folder + "/" + name + "." + kind;
}

TTestAccount::TTestAccount(const std::string& name) : FName(name) {
  CheckName(name);
  if (geteuid() != 0) throw std::runtime_error("only root can make the local user " + name);
  TFileLock hold(TestAccountFile(name, "in-use"), LOCK_SH);
  const TFileLock changing(TestAccountFile(name, "changing"), LOCK_EX);
  FUser = FindOrMake(name);
  FHold = hold.Release();
}

TTestAccount::~TTestAccount() {
  close(FHold);
  try {
    RemoveTestAccountWhenUnused(FName);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
  }
}

bool RemoveTestAccountWhenUnused(const std::string& name) {
  CheckName(name);
  if (geteuid() != 0) return false;
  const TFileLock changing(TestAccountFile(name, "changing"), LOCK_EX);
  const TFileLock unused(TestAccountFile(name, "in-use"), LOCK_EX | LOCK_NB);
  if (!unused.Held()) return false;
  RemoveOurs(name);
  return true;
}

}  // namespace testsupport
