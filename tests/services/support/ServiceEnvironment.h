// The settings a service test runs under: its own TMPDIR, registry file and update server settings,
// and no proxy variables; everything put back as it was afterwards.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "tests/support/TestSupport.h"

namespace testsupport {

class TEnvironmentScope {
public:
  TEnvironmentScope() = default;
  ~TEnvironmentScope();
  TEnvironmentScope(const TEnvironmentScope&) = delete;
  TEnvironmentScope& operator=(const TEnvironmentScope&) = delete;
  void Set(const std::string& name, const std::string& value);
  void Unset(const std::string& name);

private:
  void Remember(const std::string& name);
  std::map<std::string, std::optional<std::string>> FSaved;
};

// A folder with a temporary folder and a registry file of its own, set for the life of the object.
class TServiceSandbox {
public:
  TServiceSandbox();
  std::filesystem::path TempFolder() const { return FFolder / "tmp"; }
  std::filesystem::path RegistryFile() const { return FFolder / "registry.reg"; }
  std::filesystem::path Path(const std::string& name) const { return FFolder / name; }
  // Writes the registry file: the header, then the given keys and values in the export format.
  void WriteRegistry(const std::string& body) const;
  TEnvironmentScope& Environment() { return FEnvironment; }

private:
  TTempDir FFolder;
  TEnvironmentScope FEnvironment;
};

}  // namespace testsupport
