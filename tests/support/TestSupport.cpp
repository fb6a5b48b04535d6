#include "tests/support/TestSupport.h"

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace testsupport {

std::filesystem::path FixturePath(const std::string& relative) {
  const char* root = std::getenv("QUORVEL_FIXTURES");
  return std::filesystem::path(root ? root : "tests/fixtures") / relative;
}

std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

TTempDir::TTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  FPath = pattern;
}

TTempDir::~TTempDir() {
  std::error_code ec;
  std::filesystem::remove_all(FPath, ec);
}

TCurrentDir::TCurrentDir(const std::filesystem::path& path) : FPrevious(std::filesystem::current_path()) {
  std::filesystem::current_path(path);
}

TCurrentDir::~TCurrentDir() {
  std::error_code ec;
  std::filesystem::current_path(FPrevious, ec);
}

TFileSizeLimit::TFileSizeLimit(rlim_t limit) {
  getrlimit(RLIMIT_FSIZE, &FSaved);
  FHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit lowered = FSaved;
  lowered.rlim_cur = limit;
  setrlimit(RLIMIT_FSIZE, &lowered);
}

TFileSizeLimit::~TFileSizeLimit() {
  setrlimit(RLIMIT_FSIZE, &FSaved);
  std::signal(SIGXFSZ, FHandler);
}

std::optional<TLocalUser> OtherLocalUser() {
  if (geteuid() != 0) return std::nullopt;
  const char* const name = "quorvel-other";
  // useradd fails while another one holds the account files, and when the other made the user first.
  for (int attempt = 0; attempt < 50; ++attempt) {
    if (const passwd* user = getpwnam(name)) return TLocalUser{user->pw_uid, user->pw_gid};
    if (std::system("useradd --system --no-create-home --shell /usr/sbin/nologin quorvel-other >/dev/null 2>&1") != 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  throw std::runtime_error("cannot make the local user quorvel-other");
}

}  // namespace testsupport
