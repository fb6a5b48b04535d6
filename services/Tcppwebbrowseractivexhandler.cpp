/*
 * Configures a browser control when the host is constructed and takes the configuration back when
 * the host is destroyed. Configuring navigates to a blank page, pumps messages until the browser
 * stops being busy, builds a TDocHostUiHandler from whichever of the pop-up menu and the callback
 * exist, and installs it on the document through ICustomDoc. The browser's lifetime token tells
 * both the wait loop and the destructor whether the browser still exists.
 */
#include "services/Tcppwebbrowseractivexhandler.h"

#include <thread>

#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Application.h"
#include "services/Tdochostuihandler.h"

namespace vx {

TCppWebBrowserActiveXHandler::TCppWebBrowserActiveXHandler(TCppWebBrowser& browser, TCppCallBack& callBack)
    : FCallBack(&callBack) {
  ConfigureCppWebBrowser(browser);
}

TCppWebBrowserActiveXHandler::TCppWebBrowserActiveXHandler(TCppWebBrowser& browser) {
  ConfigureCppWebBrowser(browser);
}

TCppWebBrowserActiveXHandler::~TCppWebBrowserActiveXHandler() {
  // No handler was installed when the document lacked ICustomDoc or the wait ended because the
  // browser went away.
  if (!FUiHandler) return;
  // A browser that outlives the host must stop calling a callback that may go with it.
  if (!FBrowserLifetime.expired() && FBrowser->UIHandler() == FUiHandler)
    if (IDispatch* document = FBrowser->Document()) {
      // The document is only detached when it still uses this host's handler, so a handler that
      // someone else installed is left in place.
      ICustomDoc* customDoc = nullptr;
      if (SUCCEEDED(document->QueryInterface(IID_ICustomDoc, reinterpret_cast<void**>(&customDoc)))) {
        customDoc->SetUIHandler(nullptr);
        customDoc->Release();
      }
      document->Release();
    }
  // Drops the host's own reference; if the document still holds one, the handler lives on until
  // the document lets it go.
  FUiHandler->Release();
}

void TCppWebBrowserActiveXHandler::ConfigureCppWebBrowser(TCppWebBrowser& browser) {
  FBrowser = &browser;
  FBrowserLifetime = browser.Lifetime();
  // The document is read below only after this page has finished loading.
  browser.Navigate(L"about:blank");
  const auto deadline = std::chrono::steady_clock::now() + BlankPageTimeLimit;
  while (browser.Busy()) {
    if (std::chrono::steady_clock::now() >= deadline)
      throw Exception(L"The web browser did not load its blank page within " +
                      FloatToStr(BlankPageTimeLimit.count() / 1000.0) + L" seconds.");
    // Pumping messages lets the browser load the page, and it can also destroy the browser, hence
    // the check that follows.
    Application->ProcessMessages();
    // The host is then left without a UI handler, and its destructor does nothing.
    if (FBrowserLifetime.expired()) return;
    // Waiting for the page's own process: leave the processor to it between looks.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  IDispatch* document = browser.Document();
  ICustomDoc* customDoc = nullptr;
  const bool custom =
      document && SUCCEEDED(document->QueryInterface(IID_ICustomDoc, reinterpret_cast<void**>(&customDoc)));
  // From here on, only customDoc's reference is kept.
  if (document) document->Release();
  if (custom) {
    TPopupMenu* menu = browser.PopupMenu();
    TDocHostUiHandler* handler = nullptr;
    // Each of the four combinations of menu and callback has its own handler constructor.
    if (menu && FCallBack) handler = new TDocHostUiHandler(*menu, *FCallBack);
    else if (menu) handler = new TDocHostUiHandler(*menu);
    else if (FCallBack) handler = new TDocHostUiHandler(*FCallBack);
    else handler = new TDocHostUiHandler();
    // When this runs a second time, it replaces the earlier handler and drops the host's reference
    // to it.
    if (FUiHandler) FUiHandler->Release();
    FUiHandler = handler;
    customDoc->SetUIHandler(FUiHandler);
    customDoc->Release();
  }
  // Runs even when no handler was made, so that after a full run FBrowserMenuAllowed is true.
  SetIsDefaultContextMenuFromBrowserEnabled(true);
}

void TCppWebBrowserActiveXHandler::SetIsDefaultContextMenuFromBrowserEnabled(bool enabled) {
  FBrowserMenuAllowed = enabled;
  if (FUiHandler) FUiHandler->SetIsDefaultContextMenuFromBrowserEnabled(enabled);
}

}  // namespace vx
