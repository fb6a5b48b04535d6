// Stand-ins for the web-host tests that need no real browser: an engine that loads at once (or never)
// and a callback that records what page scripts asked of it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/Exception.h"
#include "platform/web/CppWebBrowser.h"
#include "services/Tcppcallback_example.h"

namespace webtest {

class TFakeEngine : public TWebEngine {
public:
  TFakeEngine(TCppWebBrowser& browser, bool loads) : FBrowser(browser), FLoads(loads) {}
  void Navigate(const UnicodeString& url) override {
    FBrowser.LoadStarted(url);
    if (OnNavigate) OnNavigate();
    if (FLoads) FBrowser.LoadFinished(url);
  }
  void ShowBrowserMenu(int, int) override { ++BrowserMenus; }
  int BrowserMenus = 0;
  std::function<void()> OnNavigate;

private:
  TCppWebBrowser& FBrowser;
  bool FLoads;
};

// Installed for the life of the object; Loads = false makes pages that never finish loading.
class TFakeEngineFactory : public TWebEngineFactory {
public:
  explicit TFakeEngineFactory(bool loads = true) : FLoads(loads) { SetWebEngineFactory(this); }
  ~TFakeEngineFactory() override { SetWebEngineFactory(nullptr); }
  std::unique_ptr<TWebEngine> CreateEngine(TCppWebBrowser& browser) override {
    auto engine = std::make_unique<TFakeEngine>(browser, FLoads);
    Last = engine.get();
    if (OnCreate) OnCreate(*engine);
    return engine;
  }
  TFakeEngine* Last = nullptr;
  std::function<void(TFakeEngine&)> OnCreate;

private:
  bool FLoads;
};

class TRecordingCallBack : public vx::TCppCallBack {
public:
  void DummyRequiredEmptyMethod() override { Calls.push_back("Dummy"); }
  void SayHello() override { Calls.push_back("SayHello"); }
  void SayHello1(const UnicodeString& param1) override { Calls.push_back("SayHello1:" + param1.ToUtf8()); }
  void SayHello2(const UnicodeString& param1, const UnicodeString& param2) override {
    if (param1 == L"throw") throw Exception(L"Callback failed: " + param2);
    Calls.push_back("SayHello2:" + param1.ToUtf8() + "|" + param2.ToUtf8());
  }
  UnicodeString SayHelloWithReturnValue(int param1) override {
    Calls.push_back("Return:" + std::to_string(param1));
    return L"Hello " + UnicodeString(param1) + L" é 日本";
  }
  std::vector<std::string> Calls;
};

}  // namespace webtest
