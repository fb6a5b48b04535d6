// Real components for the service tests (see ServiceFixtures.h).
#include "tests/services/support/ServiceFixtures.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/net/Sha256.h"
#include "tests/support/SmtpServer.h"

namespace fs = std::filesystem;

namespace testsupport {
namespace {

const char* const PythonPath = "/usr/bin/python3";

// Starts the command with its output in the given file and returns the result of waiting for its
// exit.
int RunToEnd(const std::vector<std::string>& argv, const fs::path& output) {
  TChildProcess child(argv, output);
  return child.WaitForExit(30000);
}

}  // namespace

TCertificate TCertificate::Make(const fs::path& folder, const std::string& name) {
  // Key and certificate lie side by side as <name>.key and <name>.pem; openssl's output goes to
  // <name>.log, which is put into the error when the exit code is not zero.
  TCertificate c{folder / (name + ".pem"), folder / (name + ".key")};
  // -nodes leaves the key without a pass phrase, so the server can load it as is, and the
  // subjectAltName IP entry lets a client match the certificate against 127.0.0.1.
  const int rc = RunToEnd({"/usr/bin/openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                           "-nodes", "-keyout", c.Key.string(), "-out", c.Cert.string(), "-days", "2", "-subj",
                           "/O=" + name + "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"},
                          folder / (name + ".log"));
  if (rc != 0) throw std::runtime_error("openssl could not make a certificate:\n" + ReadFileBytes(folder / (name + ".log")));
  return c;
}

// FRoot and FState are built from FFolder in the initializer list, which works because FFolder is
// declared before them in the class.
TUpdateServer::TUpdateServer() : FRoot(FFolder / "root"), FState(FFolder / "state") {
  fs::create_directories(FRoot / "pelk_download" / "LindqarUpdater");
  fs::create_directories(FState);
  FCertificate = TCertificate::Make(FFolder.Path(), "server");
  // FOther is never passed to the server, so its certificate differs from the one the server
  // shows.
  FOther = TCertificate::Make(FFolder.Path(), "other");
  const std::string script = (fs::path(QUORVEL_SERVICES_SUPPORT_DIR) / "UpdateServer.py").string();
  FProcess = std::make_unique<TChildProcess>(
      std::vector<std::string>{PythonPath, script, FRoot.string(), FState.string(), "--cert", FCertificate.Cert.string(),
                               "--key", FCertificate.Key.string(), "--account", std::string(User) + ":" + Password},
      FFolder / "server.log");
  const auto end = std::chrono::steady_clock::now() + kOtherProcessDeadline;
  // The port file in the state folder is taken as the sign that the server is up; the loop polls
  // every 10 ms, throws at once if the process has ended, and gives up after
  // kOtherProcessDeadline.
  while (!fs::exists(FState / "port")) {
    if (!FProcess->Running()) throw std::runtime_error("the update server ended at start:\n" + ReadFileBytes(FFolder / "server.log"));
    if (std::chrono::steady_clock::now() > end) throw std::runtime_error("the update server did not start in time");
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // std::stoi skips leading blanks and stops at the first non-digit, so a trailing newline is
  // ignored; it throws if no number comes first.
  FPort = std::stoi(ReadFileBytes(FState / "port"));
}

void TUpdateServer::Publish(const std::string& name, const std::string& bytes) const { WriteFileBytes(FilePath(name), bytes); }

void TUpdateServer::PublishWithChecksum(const std::string& name, const std::string& bytes) const {
  Publish(name, bytes);
  // The listing is the hex digest, two spaces and the name, for "a.exe" "<digest>  a.exe\n", the
  // layout sha256sum reads.
  Publish(name + ".sha256", Sha256Hex(bytes) + "  " + name + "\n");
}

void TUpdateServer::SetFaults(const std::string& json) const {
  // Writing under a temporary name and then renaming replaces faults.json in one step, so a reader
  // sees the old file or the new one, never a partial write.
  WriteFileBytes(FState / "faults.json.tmp", json);
  fs::rename(FState / "faults.json.tmp", FState / "faults.json");
}

std::vector<std::string> TUpdateServer::Requests() const {
  std::vector<std::string> lines;
  // A missing log leaves the stream unopened, and the result is an empty list.
  std::ifstream in(FState / "requests.log");
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TTinyProxy::TTinyProxy(const std::string& account) {
  FPort = TSmtpServer::UnusedLoopbackPort();
  std::ostringstream config;
  config << "Port " << FPort << "\nListen 127.0.0.1\nAllow 127.0.0.1\nTimeout 30\n"
         << "LogFile \"" << (FFolder / "tinyproxy.log").string() << "\"\nLogLevel Connect\n";
  if (!account.empty()) {
    // The account splits at the first colon: "user:pw" gives "BasicAuth user pw". With no colon,
    // find returns npos, npos + 1 wraps to 0, and the whole account becomes both name and
    // password.
    const auto colon = account.find(':');
    config << "BasicAuth " << account.substr(0, colon) << " " << account.substr(colon + 1) << "\n";
  }
  WriteFileBytes(FFolder / "tinyproxy.conf", config.str());
  // -d keeps tinyproxy in the foreground, so the child process is the proxy itself.
  FProcess = std::make_unique<TChildProcess>(
      std::vector<std::string>{"/usr/bin/tinyproxy", "-d", "-c", (FFolder / "tinyproxy.conf").string()},
      FFolder / "tinyproxy.out");
  // Start is judged by the port accepting a connection, not by the process running.
  if (!WaitForPort(FPort))
    throw std::runtime_error("tinyproxy did not start:\n" + ReadFileBytes(FFolder / "tinyproxy.out"));
}

std::string TTinyProxy::Log() const {
  // An empty string when no log file exists yet.
  return fs::exists(FFolder / "tinyproxy.log") ? ReadFileBytes(FFolder / "tinyproxy.log") : std::string();
}

TSilentServer::TSilentServer() {
  FSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // The zeroed address leaves port 0, so bind takes a free port chosen by the kernel, and
  // getsockname reads it back into address.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // listen with a backlog of 8 lets connections complete in the kernel's queue although accept is
  // never called.
  if (FSocket < 0 || bind(FSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(FSocket, 8) != 0 ||
      getsockname(FSocket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    throw std::runtime_error("cannot open the silent socket");
  FPort = ntohs(address.sin_port);
}

TSilentServer::~TSilentServer() {
  if (FSocket >= 0) close(FSocket);
}

std::string Sha256Hex(const std::string& bytes) {
  TSha256 digest;
  digest.Update(bytes.data(), bytes.size());
  return digest.HexDigest();
}

bool WaitForPort(int port, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  // The do-while makes at least one attempt even for a zero timeout; each attempt uses a fresh
  // socket, closed at once so the probe holds no connection.
  do {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    if (ok) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  } while (std::chrono::steady_clock::now() < end);
  return false;
}

}  // namespace testsupport
