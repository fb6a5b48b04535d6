// Reading the user's proxy: "ProxyServer" values against each protocol, the list, the registry's
// "ProxyEnable" and the environment's proxy variables where the registry says nothing.
#include <gtest/gtest.h>

#include "platform/rtl/Exception.h"
#include "services/Tproxiessettings.h"
#include "tests/services/support/ServiceEnvironment.h"

namespace {

using testsupport::TServiceSandbox;
using vx::TProxiesSettings;

std::string InternetSettings(const std::string& values) {
  return "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings]\r\n" + values;
}

struct TParseCase {
  const wchar_t* Text;
  vx::TProxiesSettingsType Type;
  const wchar_t* Server;
  int Port;
};

TEST(TproxiessettingsTest, ParseInfoFindsEachProtocolsEntry) {
  TServiceSandbox sandbox;
  const TParseCase cases[] = {
      {L"http=p1:8080;https=p2:8443;ftp=p3:21", vx::pstHttp, L"p1", 8080},
      {L"http=p1:8080;https=p2:8443;ftp=p3:21", vx::pstHttps, L"p2", 8443},
      {L"http=p1:8080;https=p2:8443;ftp=p3:21", vx::pstFtp, L"p3", 21},
      {L"https=p2:8443", vx::pstHttp, L"", 0},             // "https=" is not "http="
      {L"p1:8080", vx::pstHttp, L"p1", 8080},              // one proxy serves every protocol
      {L"p1:8080", vx::pstFtp, L"p1", 8080},
      {L"HTTP=p1:80", vx::pstHttp, L"", 0},                // protocol names compared with regard to case
      {L"sftp=s:22;ftp=f:21", vx::pstFtp, L"f", 21},       // "sftp=" is not FTP
      {L"sftp=s:22", vx::pstFtp, L"", 0},
      {L" http=p1:3128 ; ftp=f:21", vx::pstHttp, L"p1", 3128},
      {L"http=[::1]:3128", vx::pstHttp, L"[::1]", 3128},   // split at the last colon
      {L"", vx::pstHttp, L"", 0},
      {L"http=p1:65535", vx::pstHttp, L"p1", 65535},
  };
  TProxiesSettings settings(vx::pstHttp);
  for (const TParseCase& c : cases) {
    TProxiesSettings typed(c.Type);
    UnicodeString server = L"old";
    int port = -1;
    typed.ParseInfo(c.Text, server, port);
    EXPECT_EQ(UnicodeString(c.Server), server) << c.Text;
    EXPECT_EQ(c.Port, port) << c.Text;
  }
}

TEST(TproxiessettingsTest, ParseInfoRefusesAPortThatIsNotOneAndNamesTheEntry) {
  TServiceSandbox sandbox;
  TProxiesSettings settings(vx::pstHttp);
  for (const wchar_t* text : {L"http=p1:x80", L"http=p1:0", L"http=p1:65536", L"http=p1:", L"http=p1:-5", L"p1:80a"}) {
    UnicodeString server;
    int port = 0;
    try {
      settings.ParseInfo(text, server, port);
      ADD_FAILURE() << "accepted " << UnicodeString(text);
    } catch (const EConvertError& e) {
      EXPECT_NE(0, e.Message.Pos(L"p1")) << e.Message;
      EXPECT_NE(0, e.Message.Pos(L"65535")) << e.Message;
    }
  }
}

TEST(TproxiessettingsTest, GetAllProxiesListsEntriesInOrder) {
  const auto list = TProxiesSettings::GetAllProxies(L"http=p1:8080;https=p2:8443;ftp=p3:21;socks=p4:1080;bad;x=h:port");
  ASSERT_EQ(5u, list.size());
  const wchar_t* types[] = {L"HTTP", L"HTTPS", L"FTP", L"SOCKS", L"X"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(UnicodeString(types[i]), list[static_cast<std::size_t>(i)].Type);
  EXPECT_EQ(L"p4", list[3].Server);
  EXPECT_EQ(1080, list[3].Port);
  EXPECT_EQ(0, list[4].Port);  // not a port: listed as 0

  const auto single = TProxiesSettings::GetAllProxies(L"p1:8080");
  ASSERT_EQ(3u, single.size());
  EXPECT_EQ(L"HTTP", single[0].Type);
  EXPECT_EQ(L"HTTPS", single[1].Type);
  EXPECT_EQ(L"FTP", single[2].Type);
  for (const auto& entry : single) {
    EXPECT_EQ(L"p1", entry.Server);
    EXPECT_EQ(8080, entry.Port);
  }
  EXPECT_TRUE(TProxiesSettings::GetAllProxies(L"").empty());
}

TEST(TproxiessettingsTest, ReadsTheRegistry) {
  TServiceSandbox sandbox;
  sandbox.WriteRegistry(InternetSettings("\"ProxyEnable\"=dword:00000000\r\n\"ProxyServer\"=\"http=p1:8080;ftp=p3:21\"\r\n"));
  TProxiesSettings off(vx::pstHttp);
  EXPECT_FALSE(off.Enabled());  // still read: server and port
  EXPECT_EQ(L"p1", off.Server());
  EXPECT_EQ(8080, off.Port());

  sandbox.WriteRegistry(InternetSettings("\"ProxyEnable\"=dword:00000001\r\n\"ProxyServer\"=\"http=p1:8080;ftp=p3:21\"\r\n"));
  TProxiesSettings on(vx::pstFtp);
  EXPECT_TRUE(on.Enabled());
  EXPECT_EQ(L"p3", on.Server());
  const vx::TProxiesInfoList list = TProxiesSettings::GetProxiesList();
  EXPECT_TRUE(list.Enabled);
  EXPECT_EQ(2u, list.Proxies.size());

  // Never switched on: no "ProxyEnable" at all.
  sandbox.WriteRegistry(InternetSettings("\"ProxyServer\"=\"p9:3128\"\r\n"));
  TProxiesSettings missing(vx::pstHttps);
  EXPECT_FALSE(missing.Enabled());
  EXPECT_EQ(L"p9", missing.Server());

  sandbox.WriteRegistry(InternetSettings("\"ProxyEnable\"=\"yes\"\r\n"));
  EXPECT_THROW(TProxiesSettings(vx::pstHttp), Exception);
  sandbox.WriteRegistry(InternetSettings("\"ProxyEnable\"=dword:1\r\n\"ProxyServer\"=\"http=p1:port\"\r\n"));
  EXPECT_THROW(TProxiesSettings(vx::pstHttp), EConvertError);
}

TEST(TproxiessettingsTest, WithoutTheKeyTheEnvironmentsProxiesCount) {
  TServiceSandbox sandbox;
  TProxiesSettings none(vx::pstHttp);
  EXPECT_FALSE(none.Enabled());
  EXPECT_EQ(L"", none.Server());

  sandbox.Environment().Set("http_proxy", "http://user:secret@proxy.local:3128/");
  sandbox.Environment().Set("https_proxy", "http://secure.local:8443");
  sandbox.Environment().Set("ftp_proxy", "ftpproxy");
  TProxiesSettings http(vx::pstHttp);
  EXPECT_TRUE(http.Enabled());
  EXPECT_EQ(L"proxy.local", http.Server());
  EXPECT_EQ(3128, http.Port());
  TProxiesSettings https(vx::pstHttps);
  EXPECT_EQ(L"secure.local", https.Server());
  EXPECT_EQ(8443, https.Port());
  TProxiesSettings ftp(vx::pstFtp);
  EXPECT_EQ(L"ftpproxy", ftp.Server());
  EXPECT_EQ(80, ftp.Port());

  // The registry's key, where there is one, holds over the environment.
  sandbox.WriteRegistry(InternetSettings("\"ProxyEnable\"=dword:0\r\n"));
  TProxiesSettings registry(vx::pstHttp);
  EXPECT_FALSE(registry.Enabled());
  EXPECT_EQ(L"", registry.Server());
}

}  // namespace
