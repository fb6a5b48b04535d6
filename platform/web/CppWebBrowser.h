// The web-browser control: loads pages through an installed web engine, lends its document to whoever
// sets the document's UI handler, and answers the calls page scripts make on window.external through
// that handler's external object, for pages of trusted origins only.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "platform/vcl/Controls.h"
#include "platform/vcl/Focus.h"
#include "platform/web/ComTypes.h"

class TCppWebBrowser;

// What loads and shows pages for one browser control (Qt WebEngine's is in WebEngine.h).
class TWebEngine {
public:
  virtual ~TWebEngine() = default;
  // Starts loading an absolute address; the engine calls the browser's LoadFinished when done.
  virtual void Navigate(const UnicodeString& url) = 0;
  // Shows the browser's own context menu at a point of the screen.
  virtual void ShowBrowserMenu(int x, int y) = 0;
};

class TWebEngineFactory {
public:
  virtual ~TWebEngineFactory() = default;
  virtual std::unique_ptr<TWebEngine> CreateEngine(TCppWebBrowser& browser) = 0;
};
// The installed factory, or null; the caller keeps ownership.
TWebEngineFactory* WebEngineFactory();
void SetWebEngineFactory(TWebEngineFactory* factory);

// Makes the browser control known to form files; call once at start.
void RegisterWebClasses();

// What a right click in the page ended in: the UI handler dealt with it (its menu or none), or the
// browser showed its own menu.
enum class TContextMenuShown { ByHandler, BrowserMenu };

// Its page has every key while it has the focus, as in any browser. It has a tab stop, as on Windows:
// Tab enters the page at its first field, Shift+Tab at its last.
class TCppWebBrowser : public TWinControl, public TKeyboardOwner {
  VX_CLASS(TCppWebBrowser, TWinControl)
public:
  explicit TCppWebBrowser(TComponent* owner);
  ~TCppWebBrowser() override;

  // Loads an address, a local file name or "about:blank"; the optional arguments must be empty.
  // Its origin becomes trusted, for a local file its folder. Raises Exception when no web engine is
  // installed.
  void Navigate(const UnicodeString& URL, VARIANT* Flags = nullptr, VARIANT* TargetFrameName = nullptr,
                VARIANT* PostData = nullptr, VARIANT* Headers = nullptr);
  bool Busy() const { return FBusy; }
  UnicodeString LocationURL() const { return FLocationURL; }
  // The document with a reference added (the caller releases it); null until a page has loaded. It
  // gives ICustomDoc, through which the UI handler is set.
  IDispatch* Document();
  // The handler set through the document, or null.
  IDocHostUIHandler* UIHandler() const;

  // Origins ("https://host:port") whose pages may use window.external besides those navigated to. Local
  // files all share one origin: they are trusted by their folder (that of a file's address, or a
  // folder's own address), not its subfolders.
  void AddTrustedOrigin(const UnicodeString& originOrUrl);
  // Whether pages of that origin, or the local file at that address, may use window.external.
  bool IsTrustedOrigin(const UnicodeString& originOrUrl) const;

  // Goes when the control goes: holders of a weak copy learn that it was destroyed.
  std::weak_ptr<const void> Lifetime() const { return FLifetime; }

  // --- for the engine ---
  TWebEngine* Engine() const { return FEngine.get(); }
  // The engine, made by the installed factory on first use; raises Exception without one.
  TWebEngine& RequireEngine();
  void LoadStarted(const UnicodeString& url);
  void LoadFinished(const UnicodeString& url);
  // A right click at a point of the screen: the UI handler chooses, else the browser's menu shows.
  TContextMenuShown ContextMenuAt(int x, int y);
  // The secret every request of the page's bridge script carries; pages cannot read it.
  const std::string& BridgeToken() const { return FBridgeToken; }
  // Answers one bridge request (JSON, UTF-8) made by a page of the given origin; the reply is JSON too.
  // A call runs as any event of the application: forms released meanwhile are freed once it has
  // returned, and its callback may free this browser.
  std::string AnswerBridgeRequest(const UnicodeString& origin, std::string_view request);

private:
  class TDocument;

  std::unique_ptr<TWebEngine> FEngine;
  TDocument* FDocument = nullptr;  // one reference held
  bool FBusy = false;
  bool FLoaded = false;
  UnicodeString FLocationURL;
  std::set<UnicodeString> FTrustedOrigins;
  std::set<UnicodeString> FTrustedFolders;  // of local files, as LocalFolderOf gives them
  std::string FBridgeToken;
  std::shared_ptr<const void> FLifetime;
};
