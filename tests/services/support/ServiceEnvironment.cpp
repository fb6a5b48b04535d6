#include "tests/services/support/ServiceEnvironment.h"

#include <cstdlib>

namespace testsupport {

TEnvironmentScope::~TEnvironmentScope() {
  for (const auto& [name, value] : FSaved) {
    if (value)
      setenv(name.c_str(), value->c_str(), 1);
    else
      unsetenv(name.c_str());
  }
}

void TEnvironmentScope::Remember(const std::string& name) {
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

TServiceSandbox::TServiceSandbox() {
  std::filesystem::create_directories(TempFolder());
  FEnvironment.Set("TMPDIR", TempFolder().string());
  FEnvironment.Set("QUORVEL_REGISTRY", RegistryFile().string());
  for (const char* name : {"http_proxy", "https_proxy", "ftp_proxy", "HTTP_PROXY", "HTTPS_PROXY", "FTP_PROXY",
                           "all_proxy", "ALL_PROXY", "no_proxy", "NO_PROXY"})
    FEnvironment.Unset(name);
  WriteRegistry("");
}

void TServiceSandbox::WriteRegistry(const std::string& body) const {
  WriteFileBytes(RegistryFile(), "Windows Registry Editor Version 5.00\r\n\r\n" + body);
}

}  // namespace testsupport
