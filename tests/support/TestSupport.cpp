/*
 * Gives tests fixture paths, whole-file reads and writes, and scope-bound objects that change
 * state shared by the whole process and put it back in their destructors: environment variables, a
 * temporary folder, the current folder, the file-size limit and the effective user. Because each
 * restorer writes back what its constructor saved, nested or overlapping objects must end in
 * reverse order of creation. OtherLocalUser, TActingAs and GiveTree only work as root: GiveTree
 * hands a folder to that user while still root, and TActingAs then makes the checks apply that
 * root would pass.
 */
#include "tests/support/TestSupport.h"

#include <grp.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "tests/support/LocalAccount.h"

namespace testsupport {

std::filesystem::path FixturePath(const std::string& relative) {
  // When QUORVEL_FIXTURES is unset, the path is relative, so the tests must start from the folder
  // that holds tests/fixtures.
  const char* root = std::getenv("QUORVEL_FIXTURES");
  return std::filesystem::path(root ? root : "tests/fixtures") / relative;
}

std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  // The extra parentheses stop the line being read as a function declaration; binary mode keeps
  // every byte, NULs included.
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // The stream is checked after the write, so a short write, such as one cut off under
  // TFileSizeLimit, throws instead of passing silently.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

TTempDir::TTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-test-XXXXXX").string();
  // mkdtemp replaces the six X characters in the buffer itself and creates the folder with mode
  // 0700, so pattern holds the real name afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  FPath = pattern;
}

void TEnvironmentScope::Restore() {
  // Each name appears once, with the value it had before the first Set or Unset, so restoring in
  // map order cannot clash.
  for (const auto& [name, value] : FSaved) {
    if (value)
      setenv(name.c_str(), value->c_str(), 1);
    else
      unsetenv(name.c_str());
  }
  FSaved.clear();
}

void TEnvironmentScope::Remember(const std::string& name) {
  // Only the first value is kept: Set("A", "1") then Set("A", "2") still restores A's value from
  // before both.
  if (FSaved.count(name)) return;
  const char* value = std::getenv(name.c_str());
  FSaved[name] = value ? std::optional<std::string>(value) : std::nullopt;
}

void TEnvironmentScope::Set(const std::string& name, const std::string& value) {
  Remember(name);
  setenv(name.c_str(), value.c_str(), 1);
}

void TEnvironmentScope::Unset(const std::string& name) {
  Remember(name);
  unsetenv(name.c_str());
}

TTempDir::~TTempDir() {
  std::error_code ec;
  // The error_code overload keeps the destructor from throwing; on failure the folder is left
  // behind.
  std::filesystem::remove_all(FPath, ec);
}

std::string PicturePath(const std::string& name) {
  // /proc/self/exe is Linux's link to the running program, so pictures land beside the test binary
  // whatever the current folder is.
  const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "pictures";
  std::filesystem::create_directories(folder);
  return (folder / name).string();
}

// The old folder is saved in the initialiser list, before the change in the body.
TCurrentDir::TCurrentDir(const std::filesystem::path& path) : FPrevious(std::filesystem::current_path()) {
  std::filesystem::current_path(path);
}

TCurrentDir::~TCurrentDir() {
  std::error_code ec;
  std::filesystem::current_path(FPrevious, ec);
}

TFileSizeLimit::TFileSizeLimit(rlim_t limit) {
  getrlimit(RLIMIT_FSIZE, &FSaved);
  // Ignoring SIGXFSZ makes a write past the limit fail with EFBIG instead of killing the test
  // process.
  FHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit lowered = FSaved;
  // Only the soft limit is lowered; the hard limit stays, so the destructor may raise it again.
  lowered.rlim_cur = limit;
  setrlimit(RLIMIT_FSIZE, &lowered);
}

TFileSizeLimit::~TFileSizeLimit() {
  setrlimit(RLIMIT_FSIZE, &FSaved);
  std::signal(SIGXFSZ, FHandler);
}

std::optional<TLocalUser> OtherLocalUser() {
  // Without root, useradd cannot run, so there is no second user.
  if (geteuid() != 0) return std::nullopt;
  // Held until this program ends, when it is removed unless another program (of this run or another)
  // still holds it, or CTest's fixture holds it for the whole run.
  static const TTestAccount account(kOtherLocalUserName);
  // The function-local static is made once, on the first call, and destroyed at program exit.
  return account.User();
}

TActingAs::TActingAs(const TLocalUser& user) {
  // getgroups(0, nullptr) returns the number of supplementary groups, or -1, which max turns into
  // an empty list.
  FGroups.resize(static_cast<std::size_t>(std::max(0, getgroups(0, nullptr))));
  if (getgroups(static_cast<int>(FGroups.size()), FGroups.data()) < 0) FGroups.clear();
  // The groups and group ID are dropped first, while still root; after seteuid, setgroups and
  // setegid are no longer allowed.
  if (setgroups(0, nullptr) != 0 || setegid(user.Gid) != 0 || seteuid(user.Uid) != 0)
    throw std::runtime_error("cannot act as another user");
}

TActingAs::~TActingAs() {
  // Root comes back first because setegid and setgroups need it. A destructor cannot throw, and
  // the remaining tests must not go on as the other user, so the process aborts instead.
  if (seteuid(0) != 0 || setegid(0) != 0 || setgroups(FGroups.size(), FGroups.data()) != 0) std::abort();
}

void GiveTree(const std::filesystem::path& folder, const TLocalUser& user) {
  // lchown changes a symbolic link itself, never its target. The top folder is done separately
  // because the iterator yields only what is inside it.
  if (lchown(folder.c_str(), user.Uid, user.Gid) != 0) throw std::runtime_error("cannot give " + folder.string());
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (lchown(entry.path().c_str(), user.Uid, user.Gid) != 0)
      throw std::runtime_error("cannot give " + entry.path().string());
}

}  // namespace testsupport
