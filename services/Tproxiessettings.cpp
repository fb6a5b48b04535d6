#include "services/Tproxiessettings.h"

#include <cstdlib>

#include "platform/os/Registry.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

namespace vx {
namespace {

const wchar_t* const InternetSettingsKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";

UnicodeString KeyOf(TProxiesSettingsType type) {
  switch (type) {
    case pstHttp: return L"http";
    case pstFtp: return L"ftp";
    case pstHttps: return L"https";
  }
  return UnicodeString();
}

// The entries of a "ProxyServer" text, trimmed, empty ones left out.
std::vector<UnicodeString> Entries(const UnicodeString& text) {
  std::vector<UnicodeString> entries;
  UnicodeString rest = text;
  while (!rest.IsEmpty()) {
    const int semicolon = rest.Pos(L";");
    const UnicodeString entry = Trim(semicolon ? rest.SubString(1, semicolon - 1) : rest);
    rest = semicolon ? rest.SubString(semicolon + 1, rest.Length()) : UnicodeString();
    if (!entry.IsEmpty()) entries.push_back(entry);
  }
  return entries;
}

// A text without "=" names one proxy for every protocol.
bool IsSingleProxy(const UnicodeString& text) { return !text.Pos(L"=") && !Entries(text).empty(); }

bool TryPort(const UnicodeString& text, int& port) {
  const UnicodeString digits = Trim(text);
  if (digits.IsEmpty() || digits.Length() > 5) return false;
  for (int i = 1; i <= digits.Length(); ++i)
    if (digits[i] < L'0' || digits[i] > L'9') return false;
  port = StrToInt(digits);
  return port >= 1 && port <= 65535;
}

// host ":" port split at the last ":", so that "[::1]:3128" keeps its address whole.
bool SplitHostPort(const UnicodeString& address, UnicodeString& server, int& port) {
  const int colon = address.LastDelimiter(L":");
  server = colon ? Trim(address.SubString(1, colon - 1)) : UnicodeString();
  if (TryPort(colon ? address.SubString(colon + 1, address.Length()) : address, port)) return true;
  port = 0;
  return false;
}

// "http://user:secret@host:3128/" as the environment gives a proxy: host ":" port, nothing else.
UnicodeString AddressOfProxyVariable(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return UnicodeString();
  UnicodeString address = Trim(UnicodeString::FromUtf8(value));
  if (const int scheme = address.Pos(L"://")) address = address.SubString(scheme + 3, address.Length());
  const int slash = address.Pos(L"/");
  if (slash) address = address.SubString(1, slash - 1);
  if (const int at = address.LastDelimiter(L"@")) address = address.SubString(at + 1, address.Length());
  const int colon = address.LastDelimiter(L":]");
  if (!colon || address[colon] == L']') address += L":80";
  return address;
}

}  // namespace

bool ReadProxySettings(bool& enabled, UnicodeString& proxyServer) {
  enabled = false;
  proxyServer = UnicodeString();
  TRegistry registry;
  registry.RootKey = HKEY_CURRENT_USER;
  if (registry.OpenKey(InternetSettingsKey, false)) {
    // A user who never switched the proxy on has no "ProxyEnable" at all.
    enabled = registry.ValueExists(L"ProxyEnable") && registry.ReadBool(L"ProxyEnable");
    proxyServer = registry.ReadString(L"ProxyServer");
    registry.CloseKey();
    return true;
  }
  const std::pair<const char*, const wchar_t*> variables[] = {
      {"http_proxy", L"http="}, {"https_proxy", L"https="}, {"ftp_proxy", L"ftp="}};
  for (const auto& [name, key] : variables) {
    const UnicodeString address = AddressOfProxyVariable(name);
    if (address.IsEmpty()) continue;
    proxyServer += (proxyServer.IsEmpty() ? UnicodeString() : UnicodeString(L";")) + key + address;
    enabled = true;
  }
  return enabled;
}

TProxiesSettings::TProxiesSettings(TProxiesSettingsType type) : FType(type) { LoadFromWindowsRegistry(); }

void TProxiesSettings::LoadFromWindowsRegistry() {
  FEnabled = false;
  FServer = UnicodeString();
  FPort = 0;
  UnicodeString proxyServer;
  if (ReadProxySettings(FEnabled, proxyServer)) ParseInfo(proxyServer, FServer, FPort);
}

void TProxiesSettings::ParseInfo(UnicodeString text, UnicodeString& server, int& port) const {
  server = UnicodeString();
  port = 0;
  const std::vector<UnicodeString> entries = Entries(text);
  UnicodeString address;
  if (IsSingleProxy(text)) {
    address = entries.front();
  } else {
    // The protocol must open the entry ("sftp=" is not FTP); its name is compared with regard to case.
    const UnicodeString key = KeyOf(FType) + L"=";
    bool found = false;
    for (const UnicodeString& entry : entries) {
      if (entry.SubString(1, key.Length()) != key) continue;
      address = Trim(entry.SubString(key.Length() + 1, entry.Length()));
      found = true;
      break;
    }
    if (!found) return;
  }
  UnicodeString host;
  int number = 0;
  if (!SplitHostPort(address, host, number))
    throw EConvertError(L"The proxy setting " + ShownQuoted(address) +
                        L" has no valid port: a port is a whole number from 1 to 65535.");
  server = host;
  port = number;
}

std::vector<TProxyInfo> TProxiesSettings::GetAllProxies(UnicodeString text) {
  std::vector<TProxyInfo> list;
  if (IsSingleProxy(text)) {
    TProxyInfo info;
    SplitHostPort(Entries(text).front(), info.Server, info.Port);
    for (const wchar_t* type : {L"HTTP", L"HTTPS", L"FTP"}) {
      info.Type = type;
      list.push_back(info);
    }
    return list;
  }
  for (const UnicodeString& entry : Entries(text)) {
    const int equals = entry.Pos(L"=");
    if (!equals) continue;
    TProxyInfo info;
    info.Type = AnsiUpperCase(Trim(entry.SubString(1, equals - 1)));
    SplitHostPort(Trim(entry.SubString(equals + 1, entry.Length())), info.Server, info.Port);
    list.push_back(info);
  }
  return list;
}

TProxiesInfoList TProxiesSettings::GetProxiesList() {
  TProxiesInfoList list;
  UnicodeString proxyServer;
  if (ReadProxySettings(list.Enabled, proxyServer)) list.Proxies = GetAllProxies(proxyServer);
  return list;
}

}  // namespace vx
