#include "platform/web/CppWebBrowser.h"

#include <QDir>
#include <QUrl>
#include <random>

#include "platform/rtl/Exception.h"
#include "platform/rtl/Paths.h"
#include "platform/vcl/Application.h"
#include "platform/web/ComObject.h"
#include "platform/web/WebBridge.h"

VX_IMPLEMENT_CLASS(TCppWebBrowser, TWinControl)

namespace {

TWebEngineFactory* InstalledFactory = nullptr;

// The one origin of every local file.
const UnicodeString kLocalOrigin = L"file://";

std::string RandomToken() {
  std::random_device source;
  std::string token;
  static const char digits[] = "0123456789abcdef";
  for (int i = 0; i < 32; ++i) token += digits[source() % 16];
  return token;
}

// Addresses as the engine takes them: a local file name becomes a file address.
UnicodeString AbsoluteUrl(const UnicodeString& url) {
  const QString text = QString::fromStdWString(url.Std());
  const QUrl parsed(text);
  if (parsed.isValid() && parsed.scheme().size() > 1) return url;
  const QString path = QString::fromStdString(rtl::ToNativePath(url));
  return UnicodeString(QUrl::fromLocalFile(QDir(path).absolutePath()).toString().toStdWString());
}

// Runs a page's call as the application runs any event: forms released meanwhile are freed when it
// ends. Nothing of the browser is used once the call has begun, since the callback may free it (with
// its form); the external object is held until the call has returned.
std::string AnswerCall(IDispatch& external, const TBridgeRequest& request) {
  std::string reply = BridgeError(L"window.external." + request.Name + L": " + HResultText(E_FAIL));
  Application->Dispatch(nullptr, [&] { reply = CallExternal(external, request); });
  external.Release();
  return reply;
}

}  // namespace

void RegisterWebClasses() { RegisterClasses<TCppWebBrowser>(); }

TWebEngineFactory* WebEngineFactory() { return InstalledFactory; }
void SetWebEngineFactory(TWebEngineFactory* factory) { InstalledFactory = factory; }

// The document object the browser lends out: its one interface of note, ICustomDoc, sets the UI
// handler, which it holds by reference.
class TCppWebBrowser::TDocument final : public TComObject<IDispatch, ICustomDoc> {
public:
  HRESULT GetTypeInfoCount(UINT* count) override {
    if (count) *count = 0;
    return E_NOTIMPL;
  }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override { return E_NOTIMPL; }

  HRESULT SetUIHandler(IDocHostUIHandler* handler) override {
    // The new one first: it may be the one already held.
    if (handler) handler->AddRef();
    if (FHandler) FHandler->Release();
    FHandler = handler;
    return S_OK;
  }
  IDocHostUIHandler* Handler() const { return FHandler; }

private:
  ~TDocument() override {
    if (FHandler) FHandler->Release();
  }
  IDocHostUIHandler* FHandler = nullptr;
};

TCppWebBrowser::TCppWebBrowser(TComponent* owner)
    : TWinControl(owner), FBridgeToken(RandomToken()), FLifetime(std::make_shared<int>(0)) {
  InitTabStop(true);
}

TCppWebBrowser::~TCppWebBrowser() {
  FLifetime.reset();
  // The page goes first, so that no script call arrives while the handler is let go.
  FEngine.reset();
  if (FDocument) {
    FDocument->SetUIHandler(nullptr);
    FDocument->Release();
  }
}

TWebEngine& TCppWebBrowser::RequireEngine() {
  if (!FEngine) {
    if (!InstalledFactory) throw Exception(L"No web engine is installed: the page cannot be shown.");
    FEngine = InstalledFactory->CreateEngine(*this);
  }
  return *FEngine;
}

void TCppWebBrowser::Navigate(const UnicodeString& URL, VARIANT* Flags, VARIANT* TargetFrameName, VARIANT* PostData,
                              VARIANT* Headers) {
  for (const VARIANT* optional : {Flags, TargetFrameName, PostData, Headers})
    if (optional && optional->vt != VT_EMPTY) throw Exception(L"Navigate takes no flags, frame, data or headers.");
  const UnicodeString url = AbsoluteUrl(URL);
  TWebEngine& engine = RequireEngine();
  AddTrustedOrigin(url);
  FBusy = true;
  engine.Navigate(url);
}

void TCppWebBrowser::LoadStarted(const UnicodeString& url) {
  FBusy = true;
  FLocationURL = url;
}

void TCppWebBrowser::LoadFinished(const UnicodeString& url) {
  FBusy = false;
  FLocationURL = url;
  if (!FDocument) FDocument = new TDocument;
}

IDispatch* TCppWebBrowser::Document() {
  if (!FDocument) return nullptr;
  FDocument->AddRef();
  return FDocument;
}

IDocHostUIHandler* TCppWebBrowser::UIHandler() const { return FDocument ? FDocument->Handler() : nullptr; }

void TCppWebBrowser::AddTrustedOrigin(const UnicodeString& originOrUrl) {
  const UnicodeString origin = OriginOf(originOrUrl);
  if (origin == kLocalOrigin) {
    const UnicodeString folder = LocalFolderOf(originOrUrl);
    if (!folder.IsEmpty()) FTrustedFolders.insert(folder);
  } else if (!origin.IsEmpty()) {
    FTrustedOrigins.insert(origin);
  }
}

bool TCppWebBrowser::IsTrustedOrigin(const UnicodeString& originOrUrl) const {
  const UnicodeString origin = OriginOf(originOrUrl);
  if (origin == kLocalOrigin) return FTrustedFolders.count(LocalFolderOf(originOrUrl)) > 0;
  return !origin.IsEmpty() && FTrustedOrigins.count(origin) > 0;
}

TContextMenuShown TCppWebBrowser::ContextMenuAt(int x, int y) {
  POINT point{x, y};
  if (IDocHostUIHandler* handler = UIHandler()) {
    handler->AddRef();
    const HRESULT hr = handler->ShowContextMenu(CONTEXT_MENU_DEFAULT, &point, nullptr, nullptr);
    handler->Release();
    if (hr == S_OK) return TContextMenuShown::ByHandler;
  }
  if (FEngine) FEngine->ShowBrowserMenu(x, y);
  return TContextMenuShown::BrowserMenu;
}

std::string TCppWebBrowser::AnswerBridgeRequest(const UnicodeString& origin, std::string_view text) {
  TBridgeRequest request;
  UnicodeString error;
  if (!DecodeBridgeRequest(text, request, error)) return BridgeError(L"window.external: " + error);
  // Frames and pages other than ours never learn the token; origins we did not load are refused. A local
  // page is judged by its own address, which its bridge script sends: the origin names no folder.
  const bool local = OriginOf(origin) == kLocalOrigin;
  const bool allowed = request.Token == FBridgeToken &&
                       (local ? OriginOf(request.Page) == kLocalOrigin && IsTrustedOrigin(request.Page)
                              : IsTrustedOrigin(origin));
  // A page that is refused is offered the members all the same, so that its calls are told why they fail.
  const bool describing = request.Kind == TBridgeRequest::Describe;
  IDispatch* external = nullptr;
  if (allowed || (describing && request.Token == FBridgeToken))
    if (IDocHostUIHandler* handler = UIHandler())
      if (FAILED(handler->GetExternal(&external))) external = nullptr;
  if (describing) {
    VARIANT offered;
    offered.vt = VT_BOOL;
    offered.boolVal = external ? VARIANT_TRUE : VARIANT_FALSE;
    if (external) external->Release();
    return BridgeReply(offered);
  }
  if (!external) return BridgeError(L"window.external." + request.Name + L": " + HResultText(E_ACCESSDENIED));
  return AnswerCall(*external, request);
}
