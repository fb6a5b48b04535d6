/*
 * Builds the pieces the updater tests share: VersionedImage makes an executable image whose
 * version resource carries the numbers both as fixed values and as FileVersion text, and
 * TUpdaterSandbox points every update setting at its own server. Install writes the updater bytes
 * and its registry "Path" and must run before a check.
 */
#include "tests/services/updater/UpdaterFixture.h"

#include <sys/stat.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/PeImage.h"

namespace fs = std::filesystem;

namespace testsupport {

std::string VersionedImage(const os::TVersionNumbers& v) {
  const UnicodeString text = UnicodeString(static_cast<int>(v.Major)) + L"." + UnicodeString(static_cast<int>(v.Minor)) + L"." +
                             UnicodeString(static_cast<int>(v.Release)) + L"." + UnicodeString(static_cast<int>(v.Build));
  return BuildPeImage(os::BuildVersionInfo(v, {{L"FileVersion", text}}));
}

std::string StandInBytes() { return ReadFileBytes(QUORVEL_UPDATER_STANDIN); }

std::string RegistryString(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    // A backslash or a quote gets a backslash before it, so a\b"c becomes "a\\b\"c".
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out + "\"";
}

TUpdaterSandbox::TUpdaterSandbox() {
  fs::create_directories(UpdaterFolder());
  Environment().Set("QUORVEL_UPDATE_URL", Server.BaseUrl());
  Environment().Set("QUORVEL_UPDATE_USER", TUpdateServer::User);
  Environment().Set("QUORVEL_UPDATE_PASSWORD", TUpdateServer::Password);
  Environment().Set("QUORVEL_UPDATE_CA_FILE", Server.CAFile().string());
  // A 3-second time-out keeps the failing cases short.
  Environment().Set("QUORVEL_UPDATE_TIMEOUT", "3");
  Environment().Set("QUORVEL_STANDIN_RECORD", StartRecord().string());
  // Unset, so no value from the surrounding environment carries in.
  Environment().Unset("QUORVEL_STANDIN_SECONDS");
}

void TUpdaterSandbox::Install(const std::string& bytes, const std::string& extraRegistry) {
  WriteFileBytes(UpdaterExe(), bytes);
  fs::permissions(UpdaterExe(), fs::perms(0755));
  // The folder is recorded with a trailing "/".
  WriteRegistry("[HKEY_CURRENT_USER\\Software\\Lindqar\\LindqarUpdater]\r\n\"Path\"=" +
                RegistryString(UpdaterFolder().string() + "/") + "\r\n" + extraRegistry);
}

std::vector<std::string> TUpdaterSandbox::UpdaterFolderNames() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(UpdaterFolder())) names.push_back(entry.path().filename().string());
  return names;
}

std::string TUpdaterSandbox::WaitForStartRecord() const {
  // An empty string means the record never appeared.
  return WaitUntil([&] { return fs::exists(StartRecord()); }) ? ReadFileBytes(StartRecord()) : std::string();
}

}  // namespace testsupport
