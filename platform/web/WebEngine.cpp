#include "platform/web/WebEngine.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

#include "platform/vcl/Dialogs.h"
#include "platform/web/WebBridge.h"

namespace {

QString ToQ(const UnicodeString& text) { return QString::fromStdWString(text.Std()); }
UnicodeString FromQ(const QString& text) { return UnicodeString(text.toStdWString()); }

class TBridgePage : public QWebEnginePage {
public:
  TBridgePage(QWebEngineProfile* profile, TCppWebBrowser& browser) : QWebEnginePage(profile), FBrowser(browser) {}

protected:
  bool javaScriptPrompt(const QUrl& securityOrigin, const QString& msg, const QString& defaultValue,
                        QString* result) override {
    if (msg != QLatin1String(BridgeMarker.data(), static_cast<qsizetype>(BridgeMarker.size()))) {
      // The dialogs service asks for no text: an ordinary prompt is answered as cancelled.
      return false;
    }
    const QByteArray request = defaultValue.toUtf8();
    *result = QString::fromStdString(
        FBrowser.AnswerBridgeRequest(FromQ(securityOrigin.toString()), {request.constData(), size_t(request.size())}));
    return true;
  }
  void javaScriptAlert(const QUrl&, const QString& msg) override { ShowMessage(FromQ(msg)); }
  bool javaScriptConfirm(const QUrl&, const QString& msg) override {
    return MessageDlg(FromQ(msg), mtConfirmation, mbOKCancel, 0) == mrOk;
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
    FPage->disconnect();
    // The page before its profile, which Qt requires.
    FPage.reset();
  }

  void Navigate(const UnicodeString& url) override { FPage->load(QUrl(ToQ(url))); }
  void ShowBrowserMenu(int, int) override {}
  QWebEnginePage* Page() const { return FPage.get(); }

private:
  std::unique_ptr<QWebEngineProfile> FProfile;
  std::unique_ptr<TBridgePage> FPage;
};

class TQtWebEngineFactory : public TWebEngineFactory {
public:
  std::unique_ptr<TWebEngine> CreateEngine(TCppWebBrowser& browser) override {
    return std::make_unique<TQtWebEngine>(browser);
  }
};

}  // namespace

TWebEnginePlatform::TWebEnginePlatform() : FFactory(std::make_unique<TQtWebEngineFactory>()) {
  SetWebEngineFactory(FFactory.get());
}

TWebEnginePlatform::~TWebEnginePlatform() {
  if (WebEngineFactory() == FFactory.get()) SetWebEngineFactory(nullptr);
}

QWebEnginePage* PageOf(const TCppWebBrowser& browser) {
  auto* engine = dynamic_cast<TQtWebEngine*>(browser.Engine());
  return engine ? engine->Page() : nullptr;
}
