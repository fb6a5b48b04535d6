// Real components for the service tests, each a child process ended with its fixture: the HTTPS update
// server (tests/support/UpdateServer.py) with a certificate made for it, tinyproxy, and a socket that
// is listened on and never accepted. Every wait is bounded.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/TestSupport.h"

namespace testsupport {

// A self-signed certificate for IP 127.0.0.1, made by openssl for one fixture. Its subject carries the
// name, so that no two of them stand for the same authority.
struct TCertificate {
  std::filesystem::path Cert, Key;
  static TCertificate Make(const std::filesystem::path& folder, const std::string& name);
};

class TUpdateServer {
public:
  static constexpr const char* User = "pelktools";
  static constexpr const char* Password = "s3cr3tpw42";
  static constexpr const char* Folder = "/pelk_download/LindqarUpdater/";

  TUpdateServer();
  int Port() const { return FPort; }
  std::string BaseUrl() const { return "https://127.0.0.1:" + std::to_string(FPort) + Folder; }
  // The certificate that the server shows (trusted by the tests), and another one that it does not.
  std::filesystem::path CAFile() const { return FCertificate.Cert; }
  std::filesystem::path OtherCAFile() const { return FOther.Cert; }
  // Where the served files of the update folder go.
  std::filesystem::path FilePath(const std::string& name) const { return FRoot / "pelk_download" / "LindqarUpdater" / name; }
  void Publish(const std::string& name, const std::string& bytes) const;
  // The file and its checksum listing "<sha256>  name".
  void PublishWithChecksum(const std::string& name, const std::string& bytes) const;
  // The JSON of fault switches keyed by path (see UpdateServer.py).
  void SetFaults(const std::string& json) const;
  std::vector<std::string> Requests() const;

private:
  TTempDir FFolder;
  std::filesystem::path FRoot, FState;
  TCertificate FCertificate, FOther;
  std::unique_ptr<TChildProcess> FProcess;
  int FPort = 0;
};

class TTinyProxy {
public:
  // With an account ("user:password") the proxy wants credentials (407 without them).
  explicit TTinyProxy(const std::string& account = {});
  int Port() const { return FPort; }
  std::string Log() const;

private:
  TTempDir FFolder;
  std::unique_ptr<TChildProcess> FProcess;
  int FPort = 0;
};

// A loopback socket that listens and never accepts: connections complete, then nothing answers.
class TSilentServer {
public:
  TSilentServer();
  ~TSilentServer();
  int Port() const { return FPort; }

private:
  int FSocket = -1;
  int FPort = 0;
};

std::string Sha256Hex(const std::string& bytes);
// Waits for a loopback port to accept connections; false after the timeout.
bool WaitForPort(int port, std::chrono::milliseconds timeout = kOtherProcessDeadline);

}  // namespace testsupport
