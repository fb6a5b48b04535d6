// The settings a service test runs under: its own TMPDIR, registry file and update server settings,
// and no proxy variables; everything put back as it was afterwards.
#pragma once

#include <string>

#include "tests/support/TestSupport.h"

namespace testsupport {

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
