// The updater client: what a program of the family calls when the user asks for an update check. It
// makes sure the shared updater program is installed and idle, tests the update server (offering
// Retry and the proxy settings on failure), refreshes the updater when the server holds another
// version, writes the hand-over file "LocalApplicationInfo.txt" and starts the updater.
//
// Settings (environment): QUORVEL_UPDATE_URL (https only), QUORVEL_UPDATE_USER,
// QUORVEL_UPDATE_PASSWORD, QUORVEL_UPDATE_CA_FILE, QUORVEL_UPDATE_TIMEOUT (seconds).
#pragma once

#include <memory>

#include "platform/net/IdHTTP.h"
#include "platform/rtl/Language.h"

namespace vx {

// The programs of the family; the hand-over file carries the number.
enum TLqApplication : int {
  lqaQuorvel = 0,
  lqaPatternEditor = 1,
  lqaContourViewer = 2,
  lqaStationBrowser = 3,
};

struct TUpdateServerSettings {
  UnicodeString BaseUrl;  // ends with "/"
  UnicodeString User;
  UnicodeString Password;
  UnicodeString CAFile;
  int TimeoutSeconds = 30;
};

// The settings from the environment; raises Exception naming the setting that is not valid (a base
// address that is not https, has no host or carries credentials; a time-out that is not a positive
// whole number). The password never appears in a message.
TUpdateServerSettings ReadUpdateServerSettings();

class TLindqarUpdaterManager {
public:
  // Raises Exception when a setting or the proxy settings are not valid.
  explicit TLindqarUpdaterManager(const TLanguage& language);
  ~TLindqarUpdaterManager();

  void UpdateApplication(const TLqApplication& application);
  UnicodeString GetLindqarUpdaterExeFileName();
  bool IsLindqarUpdaterInstalled();
  bool TestHttpConnection(UnicodeString& errorMessage);
  bool CheckForUpdateOfLindqarUpdater();
  void UpdateLindqarUpdater();
  void GenerateLocalApplicationInfoFile(const TLqApplication& application);
  void LaunchLindqarUpdater();

  // The update server's folder address, as the connection-failed dialog shows it.
  UnicodeString BaseUrl() const { return FSettings.BaseUrl; }
  TIdHTTP* HttpClient() const { return FHttp.get(); }

private:
  UnicodeString Text(const wchar_t* english, const wchar_t* french) const;
  UnicodeString HandOverFileName() const;

  TLanguage FLanguage;
  TUpdateServerSettings FSettings;
  std::unique_ptr<TIdHTTP> FHttp;
};

}  // namespace vx
