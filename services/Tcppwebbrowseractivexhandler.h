// Sets up a browser control once: a blank page, a UI handler on its document made from the control's
// pop-up menu and the program's callback, and the browser's own context menu allowed.
#pragma once

#include <chrono>
#include <memory>

#include "platform/web/CppWebBrowser.h"
#include "services/Tcppcallback_example.h"

namespace vx {

class TDocHostUiHandler;

class TCppWebBrowserActiveXHandler {
public:
  // Both configure the browser at once. The callback is borrowed and must outlive the host; the
  // browser may go before or after the host.
  TCppWebBrowserActiveXHandler(TCppWebBrowser& browser, TCppCallBack& callBack);
  explicit TCppWebBrowserActiveXHandler(TCppWebBrowser& browser);
  ~TCppWebBrowserActiveXHandler();
  TCppWebBrowserActiveXHandler(const TCppWebBrowserActiveXHandler&) = delete;
  TCppWebBrowserActiveXHandler& operator=(const TCppWebBrowserActiveXHandler&) = delete;

  // Loads the blank page, waiting at most BlankPageTimeLimit (then raises Exception; returns quietly
  // when the browser is destroyed meanwhile), and sets the UI handler on its document.
  void ConfigureCppWebBrowser(TCppWebBrowser& browser);
  void SetIsDefaultContextMenuFromBrowserEnabled(bool enabled);

  TDocHostUiHandler* UiHandler() const { return FUiHandler; }
  // How long the blank page may take to load.
  static inline std::chrono::milliseconds BlankPageTimeLimit{30000};

private:
  TCppCallBack* FCallBack = nullptr;
  TDocHostUiHandler* FUiHandler = nullptr;  // our reference; the document holds another
  bool FBrowserMenuAllowed = true;
  TCppWebBrowser* FBrowser = nullptr;
  std::weak_ptr<const void> FBrowserLifetime;
};

}  // namespace vx
