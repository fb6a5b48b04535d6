#include "services/Tlindqarupdatermanager.h"

#include <cstdlib>

#include "foundation/Diskdirectoryutil.h"
#include "foundation/Getprojectversionnumber.h"
#include "foundation/Showmsg.h"
#include "foundation/Tkillprocess.h"
#include "platform/net/Sha256.h"
#include "platform/os/Registry.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/SafeWrite.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/RzLauncher.h"
#include "services/Tformhttpconnectionfailed.h"
#include "services/Tformupdatinglindqarupdater.h"
#include "services/Tproxiessettings.h"
#include "services/Updaterfiles.h"

namespace vx {
namespace {

const wchar_t* const UpdaterKey = L"Software\\Lindqar\\LindqarUpdater";
const wchar_t* const UpdaterExeName = L"LindqarUpdater.exe";
const wchar_t* const HandOverName = L"LocalApplicationInfo.txt";
const wchar_t* const DefaultBaseUrl = L"https://corvana.example/pelk_download/LindqarUpdater/";
constexpr int MB_ICONERROR = 0x10;

UnicodeString Environment(const char* name, const UnicodeString& defaultValue) {
  const char* value = std::getenv(name);
  return value && *value ? UnicodeString::FromUtf8(value) : defaultValue;
}

// The value as it was set may itself hold a password: the message names the setting only.
void CheckBaseUrl(const UnicodeString& url) {
  const UnicodeString setting = L"The setting QUORVEL_UPDATE_URL ";
  if (!SameText(url.SubString(1, 8), L"https://"))
    throw Exception(setting + L"must be an https address.");
  const UnicodeString rest = url.SubString(9, url.Length());
  int hostEnd = rest.Length() + 1;
  for (int i = 1; i <= rest.Length(); ++i)
    if (rest[i] == L'/' || rest[i] == L'?' || rest[i] == L'#') {
      hostEnd = i;
      break;
    }
  const UnicodeString authority = rest.SubString(1, hostEnd - 1);
  if (authority.Pos(L"@")) throw Exception(setting + L"must not carry a user name or password.");
  if (authority.IsEmpty() || authority[1] == L':') throw Exception(setting + L"must name a server.");
  for (int i = 1; i <= url.Length(); ++i)
    if (url[i] <= L' ') throw Exception(setting + L"must not hold blanks or control characters.");
}

// "host" or "host:port" of an address, which is what the user recognises the server by.
UnicodeString ServerHost(const UnicodeString& url) {
  UnicodeString rest = url.SubString(url.Pos(L"://") + 3, url.Length());
  const int slash = rest.Pos(L"/");
  return slash ? rest.SubString(1, slash - 1) : rest;
}

// One byte per character, CR LF after each line, as the updater reads the file.
std::string Latin1Line(const UnicodeString& value) {
  std::string line;
  for (wchar_t c : value.Std()) {
    if (c == L'\r' || c == L'\n') throw Exception(L"a value holds a line break: " + EscapeControlCharacters(value));
    if (static_cast<unsigned long>(c) > 255)
      throw Exception(L"the character '" + EscapeControlCharacters(UnicodeString(c)) +
                      L"' cannot be written in one byte: " + EscapeControlCharacters(value));
    line += static_cast<char>(static_cast<unsigned char>(c));
  }
  return line + "\r\n";
}

void ReadVersion(const UnicodeString& fileName, int& major, int& minor, int& release, int& build) {
  try {
    GetProjectVersionNumber(fileName, major, minor, release, build);
  } catch (const Exception&) {
    // A damaged version text tells nothing: it counts as no version at all.
    major = minor = release = build = 0;
  }
}

}  // namespace

TUpdateServerSettings ReadUpdateServerSettings() {
  TUpdateServerSettings settings;
  settings.BaseUrl = Trim(Environment("QUORVEL_UPDATE_URL", DefaultBaseUrl));
  CheckBaseUrl(settings.BaseUrl);
  if (settings.BaseUrl[settings.BaseUrl.Length()] != L'/') settings.BaseUrl += L"/";
  settings.User = Environment("QUORVEL_UPDATE_USER", L"pelktools");
  // No account password is built into the program: the installation provides it.
  settings.Password = Environment("QUORVEL_UPDATE_PASSWORD", UnicodeString());
  settings.CAFile = Environment("QUORVEL_UPDATE_CA_FILE", UnicodeString());
  const UnicodeString timeout = Trim(Environment("QUORVEL_UPDATE_TIMEOUT", L"30"));
  if (!TryStrToInt(timeout, settings.TimeoutSeconds) || settings.TimeoutSeconds < 1 || settings.TimeoutSeconds > 86400)
    throw Exception(L"The setting QUORVEL_UPDATE_TIMEOUT must be a whole number of seconds from 1 to 86400, not " +
                    ShownQuoted(timeout) + L".");
  return settings;
}

TLindqarUpdaterManager::TLindqarUpdaterManager(const TLanguage& language)
    : FLanguage(language), FSettings(ReadUpdateServerSettings()), FHttp(std::make_unique<TIdHTTP>(nullptr)) {
  FHttp->Request()->Username = FSettings.User;
  FHttp->Request()->Password = FSettings.Password;
  FHttp->Request()->BasicAuthentication = true;
  FHttp->CAFile = FSettings.CAFile;
  FHttp->ConnectTimeout = FSettings.TimeoutSeconds * 1000;
  FHttp->ReadTimeout = FSettings.TimeoutSeconds * 1000;
  // A server that keeps sending, however slowly, neither holds the program nor fills the disk.
  FHttp->TransferTimeout = FSettings.TimeoutSeconds * 1000 * kTransferTimeoutFactor;
  FHttp->MaxReplyBytes = kMaxDownloadBytes;
  TProxiesSettings proxy(pstHttp);
  if (proxy.Enabled()) {
    FHttp->ProxyParams()->ProxyServer = proxy.Server();
    FHttp->ProxyParams()->ProxyPort = proxy.Port();
  }
}

TLindqarUpdaterManager::~TLindqarUpdaterManager() = default;

UnicodeString TLindqarUpdaterManager::Text(const wchar_t* english, const wchar_t* french) const {
  return LanguageText(FLanguage, english, french);
}

UnicodeString TLindqarUpdaterManager::HandOverFileName() const {
  return GetTempPathW() + L"\\" + HandOverName;
}

UnicodeString TLindqarUpdaterManager::GetLindqarUpdaterExeFileName() {
  TRegistry registry;
  registry.RootKey = HKEY_CURRENT_USER;
  UnicodeString fileName;
  if (registry.OpenKey(UpdaterKey, false)) {
    if (registry.ValueExists(L"Path"))
      fileName = ExcludeTrailingPathDelimiter(registry.ReadString(L"Path")) + L"\\" + UpdaterExeName;
    registry.CloseKey();
  }
  // Only a full path says where the updater is; a relative one would depend on the current folder.
  const std::string native = rtl::ToNativePath(fileName);
  return !native.empty() && native[0] == '/' ? fileName : UnicodeString();
}

bool TLindqarUpdaterManager::IsLindqarUpdaterInstalled() {
  const UnicodeString fileName = GetLindqarUpdaterExeFileName();
  return !fileName.IsEmpty() && FileExistsNoMsg(fileName);
}

void TLindqarUpdaterManager::UpdateApplication(const TLqApplication& application) {
  if (!IsLindqarUpdaterInstalled())
    throw Exception(Text(L"Cannot check for program update:\n\n  The LindqarUpdater utility program does not appear to be properly installed on this machine.",
                         L"Ne peut vérifier si une mise à jour est disponible: \n\n L'utilitaire LindqarUpdater ne semble pas avoir été installé correctement sur cet ordinateur."));
  TKillProcess processes;
  if (processes.ProcessIsRunning(UpdaterExeName))
    throw Exception(Text(L"Cannot check for program update:\n\n  An instance of the LindqarUpdater utility program is already running.",
                         L"Ne peut vérifier si une mise à jour est disponible: \n\n Une autre instance de l'utilitaire LindqarUpdater est présentement active."));
  DeleteFile(HandOverFileName());

  const UnicodeString failureCaption =
      Text(L"Failed to Connect to the Corvana Server", L"Ne peut se connecter au serveur 'Corvana'");
  UnicodeString errorMessage;
  while (!TestHttpConnection(errorMessage)) {
    ShowMsg(errorMessage, failureCaption, MB_ICONERROR);
    auto dialog = std::make_unique<TFormHttpConnectionFailed>(nullptr, FLanguage);
    dialog->ShowServerAddress(ServerHost(FSettings.BaseUrl));
    if (dialog->ShowModal() == mrCancel) throw Exception(failureCaption);
  }
  if (CheckForUpdateOfLindqarUpdater()) UpdateLindqarUpdater();
  GenerateLocalApplicationInfoFile(application);
  LaunchLindqarUpdater();
}

bool TLindqarUpdaterManager::TestHttpConnection(UnicodeString& errorMessage) {
  errorMessage = UnicodeString();
  try {
    FHttp->Head(FSettings.BaseUrl);
    return true;
  } catch (const Exception& e) {
    errorMessage = e.Message;
    return false;
  }
}

bool TLindqarUpdaterManager::CheckForUpdateOfLindqarUpdater() {
  int major = 0, minor = 0, release = 0, build = 0;
  ReadVersion(GetLindqarUpdaterExeFileName(), major, minor, release, build);
  TUpdaterVersion server;
  try {
    const std::string text = FHttp->GetText(FSettings.BaseUrl + L"LindqarUpdaterVersion.txt", kMaxVersionTextBytes);
    if (!ParseUpdaterVersionText(text, server)) return false;
  } catch (const Exception&) {
    // Without a readable version on the server there is nothing to update to.
    return false;
  }
  return server.Major != major || server.Minor != minor || server.Release != release;
}

void TLindqarUpdaterManager::UpdateLindqarUpdater() {
  const UnicodeString target = GetLindqarUpdaterExeFileName();
  const UnicodeString mismatch = Text(L"The downloaded 'LindqarUpdater.exe' does not match its published checksum.",
                                      L"Le fichier 'LindqarUpdater.exe' téléchargé ne correspond pas à sa somme de contrôle publiée.");
  auto notice = std::make_unique<TFormUpdatingLindqarUpdater>(nullptr, FLanguage);
  notice->BeginDownload();
  notice->Show();
  TOtherFormsDisabled others(notice.get());
  Application->ProcessMessages();

  // The published digest first: without it the download cannot be trusted. One that is missing or too
  // long to be a listing is no better than a wrong one.
  std::string expected;
  try {
    expected = ChecksumForFile(FHttp->GetText(FSettings.BaseUrl + UpdaterExeName + L".sha256", kMaxChecksumTextBytes),
                               "LindqarUpdater.exe");
  } catch (const EIdHTTPProtocolException&) {
  } catch (const EIdHTTPReplyTooLong&) {
  }
  if (expected.empty()) throw Exception(mismatch);

  // Written beside the installed updater (random name, only for us) and renamed over it once complete
  // and checked: it then keeps the installed file's permissions when that file was ours.
  rtl::TSafeFileWriter file(target);
  TSha256 digest;
  TFormUpdatingLindqarUpdater* shown = notice.get();
  FHttp->OnWork = [shown](long long received, long long total) {
    shown->ShowProgress(received, total);
    Application->ProcessMessages();
  };
  try {
    FHttp->Get(FSettings.BaseUrl + UpdaterExeName, [&](const char* data, std::size_t size) {
      file.Write(std::string_view(data, size));
      digest.Update(data, size);
    });
  } catch (...) {
    FHttp->OnWork = nullptr;
    throw;
  }
  FHttp->OnWork = nullptr;
  if (FHttp->ResponseCode() != 200)
    throw Exception(L"The update server answered " + ShownQuoted(FHttp->ResponseText()) +
                    L" instead of sending 'LindqarUpdater.exe'.");
  if (digest.HexDigest() != expected) throw Exception(mismatch);
  file.CommitProgram();
}

void TLindqarUpdaterManager::GenerateLocalApplicationInfoFile(const TLqApplication& application) {
  const UnicodeString problem =
      Text(L"The LindqarUpdater utility program encountered a problem while checking for a program update:\n\n   Could not create the local temporary file 'localApplicationInfo.txt'.",
           L"L'utilitaire LindqarUpdater a rencontré un problème lors de la vérification pour une mise à jour:\n\n   Impossible de créer le fichier temporaire 'localApplicationInfo.txt'.");
  try {
    const UnicodeString exeName = Application->ExeName();
    int major = 0, minor = 0, release = 0, build = 0;
    ReadVersion(exeName, major, minor, release, build);
    UnicodeString parameters;
    for (int i = 1; i <= Application->ParamCount(); ++i) parameters += Application->ParamStr(i) + L" ";
    std::string text;
    text += Latin1Line(UnicodeString(static_cast<int>(FLanguage == lgEnglish ? 0 : 1)));
    text += Latin1Line(UnicodeString(static_cast<int>(application)));
    text += Latin1Line(UnicodeString(major));
    text += Latin1Line(UnicodeString(minor));
    text += Latin1Line(UnicodeString(release));
    text += Latin1Line(ExcludeTrailingPathDelimiter(ExtractFilePath(exeName)));
    text += Latin1Line(ExtractFileName(exeName));
    text += Latin1Line(Trim(parameters));
    // A fresh file renamed onto the name: whatever another user left or linked there is not written through.
    rtl::TSafeFileWriter file(HandOverFileName(), rtl::TSafeFileWriter::TLinks::Replace);
    file.Write(text);
    file.Commit(0600);
  } catch (const Exception& e) {
    throw Exception(problem + L"\n\n   " + e.Message);
  }
}

void TLindqarUpdaterManager::LaunchLindqarUpdater() {
  const UnicodeString fileName = GetLindqarUpdaterExeFileName();
  auto launcher = std::make_unique<TRzLauncher>(nullptr);
  launcher->SetFileName(fileName);
  launcher->SetStartDir(ExtractFilePath(fileName));
  if (!launcher->Launch())
    throw Exception(Text(L"Cannot check for program update:\n\n  The LindqarUpdater utility program could not be started.",
                         L"Ne peut vérifier si une mise à jour est disponible: \n\n L'utilitaire LindqarUpdater n'a pas pu être démarré.") +
                    L"\n\n  " + launcher->LastError());
}

}  // namespace vx
