// Screens of a chosen size for a test's Qt application (see TestScreens.h).
#include "tests/support/TestScreens.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <thread>

#include "tests/support/ChildProcess.h"
#include "tests/support/TestSupport.h"

namespace testsupport {
namespace {

namespace fs = std::filesystem;

// The program's full path, found along PATH; empty when it is not there.
fs::path FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "/usr/bin:/bin");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    const fs::path candidate = fs::path(folder) / name;
    if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

// Waits up to the timeout for done, as long as the process runs.
bool WaitFor(TChildProcess& process, const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    if (!process.Running()) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// What a helper program wrote, for the reason a test is skipped.
std::string OutputOf(const fs::path& file) { return fs::exists(file) ? ReadFileBytes(file) : std::string("(nothing)"); }

// How long a helper program may take to start; one that takes longer counts as not started.
constexpr std::chrono::seconds kStartTime = kOtherProcessDeadline;

}  // namespace

TOffscreenScreen::TOffscreenScreen(int width, int height) {
  const fs::path config = FFolder / "screen.json";
  WriteFileBytes(config, "{\"screens\": [{\"name\": \"test screen\", \"x\": 0, \"y\": 0, \"width\": " + std::to_string(width) +
                              ", \"height\": " + std::to_string(height) +
                              ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n");
  FEnvironment.Set("QT_QPA_PLATFORM", "offscreen:configfile=" + config.string());
}

TOffscreenScreen::~TOffscreenScreen() = default;

TXvfbOpenboxScreen::TXvfbOpenboxScreen(int width, int height) {
  const fs::path server = FindProgram("Xvfb"), windowManager = FindProgram("openbox");
  if (server.empty() || windowManager.empty()) {
    FFailure = std::string(server.empty() ? "Xvfb" : "openbox") + " is not installed (scripts/setup.sh installs it)";
    return;
  }
  if (!StartServer(server, width, height) || !StartWindowManager(windowManager)) {
    FWindowManager.reset();
    FServer.reset();
    FEnvironment.Restore();
    return;
  }
  FEnvironment.Set("QT_QPA_PLATFORM", "xcb");
  // There is no desktop session on this display: Qt's look for its message bus finds none at once,
  // instead of having the bus library try to start one for the display.
  FEnvironment.Set("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (FFolder / "no-session-bus").string());
}

TXvfbOpenboxScreen::~TXvfbOpenboxScreen() = default;

bool TXvfbOpenboxScreen::StartServer(const fs::path& program, int width, int height) {
  // The server takes the first display number no other server holds (its lock file decides, so servers
  // started at the same time never share one) and writes it to the descriptor it is handed, left open
  // across exec, once it accepts clients.
  const fs::path numberFile = FFolder / "display";
  const int numberFd = open(numberFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (numberFd < 0) {
    FFailure = "cannot write " + numberFile.string();
    return false;
  }
  FServer = std::make_unique<TChildProcess>(
      std::vector<std::string>{program.string(), "-displayfd", std::to_string(numberFd), "-screen", "0",
                               std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp"},
      FFolder / "xvfb.log");
  close(numberFd);
  std::string number;
  const auto written = [&] {
    number = ReadFileBytes(numberFile);
    return !number.empty() && number.back() == '\n';
  };
  if (!WaitFor(*FServer, written, kStartTime)) {
    FFailure = "Xvfb did not start: " + OutputOf(FFolder / "xvfb.log");
    return false;
  }
  number.pop_back();
  FEnvironment.Set("DISPLAY", ":" + number);
  return true;
}

bool TXvfbOpenboxScreen::StartWindowManager(const fs::path& program) {
  // openbox runs its start-up command once it manages the screen.
  const fs::path started = FFolder / "openbox-started";
  FWindowManager = std::make_unique<TChildProcess>(
      std::vector<std::string>{program.string(), "--sm-disable", "--startup", "touch " + started.string()}, FFolder / "openbox.log");
  if (WaitFor(*FWindowManager, [&] { return fs::exists(started); }, kStartTime)) return true;
  FFailure = "openbox did not start: " + OutputOf(FFolder / "openbox.log");
  return false;
}

}  // namespace testsupport
