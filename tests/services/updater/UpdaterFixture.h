// A sandbox for the updater client: its own temporary folder and registry, an installed updater, the
// HTTPS update server and the settings that point at it, and a scripted dialogs service.
#pragma once

#include <memory>
#include <string>

#include "platform/os/VersionInfo.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "services/Tlindqarupdatermanager.h"
#include "tests/services/support/ServiceEnvironment.h"
#include "tests/services/support/ServiceFixtures.h"

namespace testsupport {

// The bytes of an executable carrying the version numbers (a Windows image with a version resource).
std::string VersionedImage(const os::TVersionNumbers& version);
// The stand-in updater program built with the tests.
std::string StandInBytes();

class TUpdaterSandbox : public TServiceSandbox {
public:
  TUpdaterSandbox();
  std::filesystem::path UpdaterFolder() const { return Path("updater"); }
  std::filesystem::path UpdaterExe() const { return UpdaterFolder() / "LindqarUpdater.exe"; }
  std::filesystem::path HandOverFile() const { return TempFolder() / "LocalApplicationInfo.txt"; }
  std::filesystem::path StartRecord() const { return Path("started.txt"); }
  // Installs bytes as the updater (mode 0755) and records its folder as "Path".
  void Install(const std::string& bytes, const std::string& extraRegistry = {});
  // The names in the updater's folder.
  std::vector<std::string> UpdaterFolderNames() const;
  // Waits for the stand-in to write its record, as long as a busy machine may take; empty when it did not.
  std::string WaitForStartRecord() const;

  TUpdateServer Server;
  TScriptedDialogsScope Dialogs;
};

std::string RegistryString(const std::string& text);

}  // namespace testsupport
