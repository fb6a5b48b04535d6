#include "platform/web/WebEngine.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include "platform/qt/QtPeers.h"

#include "platform/vcl/Application.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Focus.h"
#include "platform/web/WebBridge.h"

namespace {

QString ToQ(const UnicodeString& text) { return QString::fromStdWString(text.Std()); }
UnicodeString FromQ(const QString& text) { return UnicodeString(text.toStdWString()); }

class TBridgePage : public QWebEnginePage {
public:
  TBridgePage(QWebEngineProfile* profile, TCppWebBrowser& browser) : QWebEnginePage(profile), FBrowser(&browser) {}
  // The browser is going: later requests of the page reach nothing.
  void Detach() { FBrowser = nullptr; }
  // Whether a script call is being answered right now (its callback may be what ends the browser).
  bool Answering() const { return FAnswering > 0; }
  // Deletes the page once the call being answered has returned to it. Not before: the callback may
  // process messages meanwhile, and with them a deletion posted now.
  void DeleteWhenAnswered() { FDeleteWhenAnswered = true; }

protected:
  bool javaScriptPrompt(const QUrl& securityOrigin, const QString& msg, const QString& defaultValue,
                        QString* result) override {
    if (msg != QLatin1String(BridgeMarker.data(), static_cast<qsizetype>(BridgeMarker.size()))) {
      // The dialogs service asks for no text: an ordinary prompt is answered as cancelled.
      return false;
    }
    if (!FBrowser) return false;
    const QByteArray request = defaultValue.toUtf8();
    ++FAnswering;
    const std::string answer =
        FBrowser->AnswerBridgeRequest(FromQ(securityOrigin.toString()), {request.constData(), size_t(request.size())});
    if (--FAnswering == 0 && FDeleteWhenAnswered) deleteLater();
    *result = QString::fromStdString(answer);
    return true;
  }
  // Every local file is one origin to the engine: a frame showing one could script the page around it
  // and call the program through it. A trusted page's frames show local files of trusted folders only.
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
    if (!isMainFrame && url.isLocalFile() && FBrowser && FBrowser->IsTrustedOrigin(FromQ(this->url().toString())) &&
        !FBrowser->IsTrustedOrigin(FromQ(url.toString())))
      return false;
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
  }
  void javaScriptAlert(const QUrl&, const QString& msg) override {
    if (FBrowser) ShowMessage(FromQ(msg));
  }
  bool javaScriptConfirm(const QUrl&, const QString& msg) override {
    return FBrowser && MessageDlg(FromQ(msg), mtConfirmation, mbOKCancel, 0) == mrOk;
  }

private:
  TCppWebBrowser* FBrowser;
  int FAnswering = 0;
  bool FDeleteWhenAnswered = false;
};

// The page hands the focus on past its first or its last field: the form's tab order says where it
// goes, as from any other control.
class TBrowserView : public QWebEngineView {
public:
  explicit TBrowserView(TCppWebBrowser& browser) : FBrowser(browser) {}

protected:
  bool focusNextPrevChild(bool next) override {
    TCustomForm* form = GetParentForm(&FBrowser);
    if (!form || form->ActiveControl() != &FBrowser) return QWebEngineView::focusNextPrevChild(next);
    Application->Dispatch(&FBrowser, [form, next] { SelectNext(form, next); });
    return true;
  }

private:
  TCppWebBrowser& FBrowser;
};

class TQtWebEngine : public TWebEngine {
public:
  explicit TQtWebEngine(TCppWebBrowser& browser)
      : FProfile(std::make_unique<QWebEngineProfile>()), FPage(std::make_unique<TBridgePage>(FProfile.get(), browser)) {
    QWebEngineScript bridge;
    bridge.setName(QStringLiteral("quorvel-external"));
    bridge.setSourceCode(QString::fromStdString(BridgeScript(browser.BridgeToken())));
    bridge.setInjectionPoint(QWebEngineScript::DocumentCreation);
    bridge.setWorldId(QWebEngineScript::MainWorld);
    bridge.setRunsOnSubFrames(false);
    FPage->scripts().insert(bridge);
    QObject::connect(FPage.get(), &QWebEnginePage::loadStarted,
                     [this, &browser] { browser.LoadStarted(FromQ(FPage->url().toString())); });
    QObject::connect(FPage.get(), &QWebEnginePage::loadFinished,
                     [this, &browser](bool) { browser.LoadFinished(FromQ(FPage->url().toString())); });
  }
  ~TQtWebEngine() override {
    // A view still showing the page goes first; its peer learns it through its guarded pointer. Having
    // the focus, it gives it up before: hidden as it goes, it would pass a Tab to the page it takes down.
    if (FView && FView->isAncestorOf(QApplication::focusWidget())) QApplication::focusWidget()->clearFocus();
    delete FView;
    FPage->disconnect();
    FPage->Detach();
    if (FPage->Answering()) {
      // A callback ended the browser while the page waits for its answer: the page may go only once
      // the call has returned to it, and its profile after it, as Qt requires.
      QWebEngineProfile* profile = FProfile.release();
      QObject::connect(FPage.get(), &QObject::destroyed, profile, &QObject::deleteLater);
      FPage.release()->DeleteWhenAnswered();
      return;
    }
    // The page before its profile, which Qt requires.
    FPage.reset();
  }

  void Navigate(const UnicodeString& url) override { FPage->load(QUrl(ToQ(url))); }
  void ShowBrowserMenu(int x, int y) override {
    if (!FView || !FView->lastContextMenuRequest()) return;
    QMenu* menu = FView->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(QPoint(x, y));
  }
  QWebEnginePage* Page() const { return FPage.get(); }
  // The view that shows the page while the control's form is shown.
  QWebEngineView* MakeView(TCppWebBrowser& browser) {
    delete FView;
    FView = new TBrowserView(browser);
    FView->setPage(FPage.get());
    return FView;
  }
  // Right clicks go to the browser, which asks its UI handler, not straight to the control's menu.
  void RouteContextMenu(TCppWebBrowser& browser) {
    FView->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::disconnect(FView, &QWidget::customContextMenuRequested, nullptr, nullptr);
    QObject::connect(FView, &QWidget::customContextMenuRequested, [this, &browser](const QPoint& at) {
      const QPoint global = FView->mapToGlobal(at);
      browser.ContextMenuAt(global.x(), global.y());
    });
  }

private:
  std::unique_ptr<QWebEngineProfile> FProfile;
  std::unique_ptr<TBridgePage> FPage;
  QPointer<QWebEngineView> FView;
};

std::unique_ptr<TQtPeer> MakeBrowserPeer(TControl& control) {
  auto* browser = dynamic_cast<TCppWebBrowser*>(&control);
  if (!browser || (!browser->Engine() && !WebEngineFactory())) return nullptr;
  auto* engine = dynamic_cast<TQtWebEngine*>(&browser->RequireEngine());
  if (!engine) return nullptr;
  auto peer = std::make_unique<TQtPeer>(control, engine->MakeView(*browser));
  engine->RouteContextMenu(*browser);
  return peer;
}

class TQtWebEngineFactory : public TWebEngineFactory {
public:
  std::unique_ptr<TWebEngine> CreateEngine(TCppWebBrowser& browser) override {
    return std::make_unique<TQtWebEngine>(browser);
  }
};

}  // namespace

TWebEnginePlatform::TWebEnginePlatform() : FFactory(std::make_unique<TQtWebEngineFactory>()) {
  SetWebEngineFactory(FFactory.get());
  RegisterQtPeerMaker(&MakeBrowserPeer);
}

TWebEnginePlatform::~TWebEnginePlatform() {
  if (WebEngineFactory() == FFactory.get()) SetWebEngineFactory(nullptr);
}

QWebEnginePage* PageOf(const TCppWebBrowser& browser) {
  auto* engine = dynamic_cast<TQtWebEngine*>(browser.Engine());
  return engine ? engine->Page() : nullptr;
}
