// The proxy the current user set for going on the Internet: one protocol's proxy (HTTP, FTP, HTTPS) or
// the whole list, read from the registry's Internet Settings key ("ProxyEnable", "ProxyServer"), or,
// where the registry has no such key, from the http_proxy, https_proxy and ftp_proxy variables.
#pragma once

#include <vector>

#include "platform/rtl/UnicodeString.h"

namespace vx {

enum TProxiesSettingsType : int { pstHttp = 0, pstFtp = 1, pstHttps = 2 };

struct TProxyInfo {
  UnicodeString Type;  // the protocol in upper case ("HTTP")
  UnicodeString Server;
  int Port = 0;
};

struct TProxiesInfoList {
  bool Enabled = false;
  std::vector<TProxyInfo> Proxies;
};

class TProxiesSettings {
public:
  // Reads the settings at once; raises Exception when they are damaged (a port that is not a port, a
  // "ProxyEnable" that is not a number, a damaged registry file).
  explicit TProxiesSettings(TProxiesSettingsType type);

  void LoadFromWindowsRegistry();
  // This type's entry of a "ProxyServer" text: server empty and port 0 when it names none. A port must
  // be a whole number from 1 to 65535, else EConvertError names the entry.
  void ParseInfo(UnicodeString text, UnicodeString& server, int& port) const;

  static TProxiesInfoList GetProxiesList();
  // Every entry of a "ProxyServer" text, in its order; the single "host:port" form stands for HTTP,
  // HTTPS and FTP. A port that is not a port reads as 0 here.
  static std::vector<TProxyInfo> GetAllProxies(UnicodeString text);

  TProxiesSettingsType Type() const { return FType; }
  bool Enabled() const { return FEnabled; }
  UnicodeString Server() const { return FServer; }
  int Port() const { return FPort; }

private:
  TProxiesSettingsType FType;
  bool FEnabled = false;
  UnicodeString FServer;
  int FPort = 0;
};

// "ProxyEnable" and "ProxyServer" as the user set them; false when neither the registry nor the
// environment says anything about proxies.
bool ReadProxySettings(bool& enabled, UnicodeString& proxyServer);

}  // namespace vx
