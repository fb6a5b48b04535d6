/*
 * Sets up the sandbox: a temporary folder, TMPDIR and QUORVEL_REGISTRY pointing inside it, no
 * proxy variables, and a registry file holding only the header.
 */
#include "tests/services/support/ServiceEnvironment.h"

namespace testsupport {

TServiceSandbox::TServiceSandbox() {
  std::filesystem::create_directories(TempFolder());
  FEnvironment.Set("TMPDIR", TempFolder().string());
  FEnvironment.Set("QUORVEL_REGISTRY", RegistryFile().string());
  for (const char* name : {"http_proxy", "https_proxy", "ftp_proxy", "HTTP_PROXY", "HTTPS_PROXY", "FTP_PROXY",
                           "all_proxy", "ALL_PROXY", "no_proxy", "NO_PROXY"})
    FEnvironment.Unset(name);
  // The registry file exists, header only, before any test writes keys.
  WriteRegistry("");
}

void TServiceSandbox::WriteRegistry(const std::string& body) const {
  WriteFileBytes(RegistryFile(), "Windows Registry Editor Version 5.00\r\n\r\n" + body);
}

}  // namespace testsupport
