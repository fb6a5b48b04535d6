#include "platform/os/Processes.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

namespace os {
namespace {

// Read with the system calls themselves: a process that ends between the open and the read makes the read
// fail with ESRCH, which a file stream turns into an exception rather than an empty text.
std::string ReadSmallFile(const std::filesystem::path& path) {
  std::string text;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return text;
  char buffer[1024];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return text;
}

// The command name and state from /proc/<id>/stat: "id (name) S ...", where the name may itself hold
// blanks and parentheses, so the state follows the last ')'.
bool ReadStat(const std::filesystem::path& folder, std::string& name, char& state) {
  std::string stat = ReadSmallFile(folder / "stat");
  std::size_t open = stat.find('(');
  std::size_t close = stat.rfind(')');
  if (open == std::string::npos || close == std::string::npos || close < open || close + 2 >= stat.size())
    return false;
  name = stat.substr(open + 1, close - open - 1);
  state = stat[close + 2];
  return true;
}

std::string ExecutableName(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink(folder / "exe", ec);
  if (ec) return {};
  std::string name = exe.filename().string();
  const std::string deleted = " (deleted)";
  if (name.size() > deleted.size() && name.ends_with(deleted)) name.resize(name.size() - deleted.size());
  return name;
}

}  // namespace

std::vector<TProcessEntry> RunningProcesses() {
  std::vector<TProcessEntry> processes;
  std::error_code ec;
  for (std::filesystem::directory_iterator it("/proc", ec), end; !ec && it != end; it.increment(ec)) {
    const std::filesystem::directory_entry& entry = *it;
    const std::string id = entry.path().filename().string();
    if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos) continue;
    std::string commandName;
    char state = 0;
    // A process may end while we look at it: then it is simply not listed.
    if (!ReadStat(entry.path(), commandName, state) || state == 'Z' || state == 'X') continue;
    std::string name = ExecutableName(entry.path());
    processes.push_back({static_cast<pid_t>(std::stol(id)),
                         UnicodeString::FromUtf8(name.empty() ? commandName : name)});
  }
  return processes;
}

TProcessHandle TProcessHandle::Open(pid_t id) {
  TProcessHandle handle;
  int fd = static_cast<int>(::syscall(SYS_pidfd_open, id, 0));
  if (fd >= 0) {
    handle.FFd = fd;
    handle.FId = id;
  }
  return handle;
}

TProcessHandle::~TProcessHandle() { Close(); }

TProcessHandle::TProcessHandle(TProcessHandle&& other) noexcept : FFd(other.FFd), FId(other.FId) {
  other.FFd = -1;
}

TProcessHandle& TProcessHandle::operator=(TProcessHandle&& other) noexcept {
  if (this != &other) {
    Close();
    FFd = other.FFd;
    FId = other.FId;
    other.FFd = -1;
  }
  return *this;
}

void TProcessHandle::Close() {
  if (FFd >= 0) ::close(FFd);
  FFd = -1;
}

bool TProcessHandle::Signal(int signal) const {
  return FFd >= 0 && ::syscall(SYS_pidfd_send_signal, FFd, signal, nullptr, 0) == 0;
}

bool TProcessHandle::WaitForExit(int timeoutMs) const {
  if (FFd < 0) return true;
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd watch{FFd, POLLIN, 0};
    int ready = ::poll(&watch, 1, left > 0 ? static_cast<int>(left) : 0);
    if (ready > 0) return true;
    if (ready == 0 || errno != EINTR) return false;
  }
}

}  // namespace os
