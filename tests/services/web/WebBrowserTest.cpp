// The web-browser host on the real engine: page scripts calling the program through window.external
// (including the call that returns at once), errors the scripts get, and which pages and frames are
// served: a local file, our own HTTP server, a second server as a foreign origin, its frame inside
// our page, and a link away to it; the keys a shown page takes from its form, Tab into the page and out
// of it, its confirm() cancelled, and the browser or its form freed while the page has the focus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPushButton>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <filesystem>
#include <map>

#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtWidgetSet.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Focus.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/web/WebEngine.h"
#include "services/Tcppwebbrowseractivexhandler.h"
#include "tests/services/WebHostFakes.h"
#include "tests/support/QtWindows.h"
#include "tests/support/TestSupport.h"

using namespace webtest;

namespace {

class TWebEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    FPlatform = std::make_unique<TQtPlatform>(FArgc, FArgv);
    FWeb = std::make_unique<TWebEnginePlatform>();
  }
  void TearDown() override {
    FWeb.reset();
    FPlatform.reset();
  }

private:
  int FArgc = 1;
  char FName[18] = "services_web_test";
  char* FArgv[2] = {FName, nullptr};
  std::unique_ptr<TQtPlatform> FPlatform;
  std::unique_ptr<TWebEnginePlatform> FWeb;
};

[[maybe_unused]] ::testing::Environment* const Environment = ::testing::AddGlobalTestEnvironment(new TWebEnvironment);

template <class F>
bool WaitUntil(F done, int milliseconds = 20000) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > milliseconds) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(1);
  }
  return true;
}

void WaitLoaded(TCppWebBrowser& browser) { ASSERT_TRUE(WaitUntil([&] { return !browser.Busy(); })); }

// Runs a script in the main frame and gives its result as JSON text.
std::string Js(TCppWebBrowser& browser, const QString& script) {
  bool done = false;
  QVariant result;
  PageOf(browser)->runJavaScript(QStringLiteral("JSON.stringify((function(){") + script + QStringLiteral("})())"),
                                 [&](const QVariant& value) {
                                   result = value;
                                   done = true;
                                 });
  EXPECT_TRUE(WaitUntil([&] { return done; }));
  return result.toString().toStdString();
}

// Each call as "ok:<result>" or "error:<message>", so the script's view of a failure can be compared.
const QString Try = QStringLiteral(
    "const t = function (f) { try { return 'ok:' + String(f()); } catch (e) { return 'error:' + e.message; } };");

// A page server on a free loopback port, serving fixed texts by path.
class THttpServer {
public:
  explicit THttpServer(std::map<QString, QString> pages) : FPages(std::move(pages)) {
    EXPECT_TRUE(FServer.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&FServer, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = FServer.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Answer(socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
  }
  QString Url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(FServer.serverPort()).arg(path);
  }

private:
  void Answer(QTcpSocket* socket) {
    FRequests[socket] += socket->readAll();
    const QByteArray& request = FRequests[socket];
    if (!request.contains("\r\n\r\n")) return;
    const QString path = QString::fromLatin1(request.split(' ').value(1));
    FRequests.erase(socket);
    const auto page = FPages.find(path);
    const QByteArray body = page == FPages.end() ? QByteArray("not found") : page->second.toUtf8();
    socket->write((page == FPages.end() ? "HTTP/1.1 404 Not Found\r\n" : "HTTP/1.1 200 OK\r\n") +
                  QByteArray("Content-Type: text/html; charset=utf-8\r\nConnection: close\r\nContent-Length: ") +
                  QByteArray::number(body.size()) + "\r\n\r\n" + body);
    socket->disconnectFromHost();
  }
  QTcpServer FServer;
  std::map<QString, QString> FPages;
  std::map<QTcpSocket*, QByteArray> FRequests;
};

TEST(WebBrowser, PageScriptsCallTheProgramAndGetItsAnswersAndErrors) {
  testsupport::TTempDir dir;
  testsupport::WriteFileBytes(dir / "page.html",
                              "<html><head><meta charset='utf-8'></head><body><p>Station</p>"
                              "<script>window.atLoad = window.external.SayHelloWithReturnValue(1);</script></body></html>");
  auto form = std::make_unique<TForm>(nullptr);
  auto* browser = new TCppWebBrowser(form.get());
  TRecordingCallBack callBack;
  auto host = std::make_unique<vx::TCppWebBrowserActiveXHandler>(*browser, callBack);
  EXPECT_FALSE(browser->Busy());
  EXPECT_EQ(browser->LocationURL(), L"about:blank");

  browser->Navigate(dir.Native("page.html"));
  WaitLoaded(*browser);
  EXPECT_EQ(Js(*browser, "return window.atLoad;"), "\"Hello 1 é 日本\"");
  const std::string results = Js(*browser, Try + QStringLiteral(R"JS(return [
      t(() => window.external.SayHello()),
      t(() => window.external.SayHello1('é')),
      t(() => window.external.SayHello2('日本', `"quoted" 'single'`)),
      t(() => window.external.SayHelloWithReturnValue(7)),
      t(() => window.external.SayHelloWithReturnValue('x')),
      t(() => window.external.SayHello1()),
      t(() => window.external.SayGoodbye()),
      t(() => window.external.SayHello2('throw', 'disk full')),
      t(() => window.external.SayHello2('after', 'throw'))];)JS"));
  const QJsonArray got = QJsonDocument::fromJson(QByteArray::fromStdString(results)).array();
  const QStringList expected = {
      "ok:undefined",
      "ok:undefined",
      "ok:undefined",
      "ok:Hello 7 é 日本",
      "error:window.external.SayHelloWithReturnValue: argument 1: Type mismatch.",
      "error:window.external.SayHello1: Invalid number of parameters.",
      "error:window.external.SayGoodbye: Unknown name.",
      "error:Callback failed: disk full",
      "ok:undefined"};
  ASSERT_EQ(got.size(), expected.size()) << results;
  for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(got[i].toString(), expected[i]);
  EXPECT_EQ(callBack.Calls, (std::vector<std::string>{"Return:1", "SayHello", "SayHello1:é",
                                                       "SayHello2:日本|\"quoted\" 'single'", "Return:7",
                                                       "SayHello2:after|throw"}));

  // The page's own dialogs go to the dialogs service; ordinary prompts are answered as cancelled.
  {
    TScriptedDialogsScope dialogs;
    dialogs->Answers = {mrOk, mrCancel};  // the alert takes an answer too
    EXPECT_EQ(Js(*browser, "alert('Station é'); return [confirm('Go on?'), prompt('Name?', 'x')];"), "[false,null]");
    ASSERT_EQ(dialogs->Shown.size(), 2u);
    EXPECT_EQ(dialogs->Shown[0].Kind, TShownDialog::Message);
    EXPECT_EQ(dialogs->Shown[0].Text, L"Station é");
    EXPECT_EQ(dialogs->Shown[1].Text, L"Go on?");
    EXPECT_EQ(dialogs->Shown[1].Type, mtConfirmation);
  }

  // A page script failing in its own code leaves the host as it was.
  Js(*browser, "setTimeout(() => { throw new Error('own fault'); }, 0); return 0;");
  EXPECT_EQ(Js(*browser, "return window.external.SayHelloWithReturnValue(2);"), "\"Hello 2 é 日本\"");

  // The host goes before the browser: the page keeps its member names but reaches nothing.
  host.reset();
  callBack.Calls.clear();
  EXPECT_EQ(Js(*browser, Try + "return t(() => window.external.SayHello());"),
            "\"error:window.external.SayHello: Access is denied.\"");
  EXPECT_TRUE(callBack.Calls.empty());

  // And a host whose browser went first ends quietly.
  host = std::make_unique<vx::TCppWebBrowserActiveXHandler>(*browser, callBack);
  form.reset();
  host.reset();
}

TEST(WebBrowser, OnlyPagesOfTrustedOriginsReachTheProgram) {
  THttpServer foreign({{"/frame.html",
                        "<script>"
                        "const r = [];"
                        "try { r.push(String(window.external.SayHello1('frame'))); } catch (e) { r.push('error'); }"
                        "try { r.push(String(prompt('quorvel-external-request', JSON.stringify({token: '', op: 'call',"
                        " name: 'SayHello1', args: ['forged']})))); } catch (e) { r.push('error'); }"
                        "parent.postMessage(JSON.stringify(r), '*');"
                        "</script>"},
                       {"/away.html", "<script>try { window.external.SayHello1('away'); window.away = 'called'; }"
                                      " catch (e) { window.away = 'refused'; }</script>"}});
  THttpServer own({{"/main.html", "<script>window.addEventListener('message', e => { window.frameSaid = e.data; });"
                                  "</script><iframe src='" + foreign.Url("/frame.html") + "'></iframe>"}});
  TForm form(nullptr);
  auto* browser = new TCppWebBrowser(&form);
  TRecordingCallBack callBack;
  vx::TCppWebBrowserActiveXHandler host(*browser, callBack);

  browser->Navigate(UnicodeString(own.Url("/main.html").toStdWString()));
  WaitLoaded(*browser);
  EXPECT_EQ(Js(*browser, "return window.external.SayHelloWithReturnValue(3);"), "\"Hello 3 é 日本\"");
  ASSERT_TRUE(WaitUntil([&] { return Js(*browser, "return window.frameSaid || null;") != "null"; }));
  const std::string frameSaid = Js(*browser, "return JSON.parse(window.frameSaid);");
  EXPECT_EQ(frameSaid.substr(0, 9), "[\"error\",") << frameSaid;
  EXPECT_NE(frameSaid.find("Access is denied"), std::string::npos) << frameSaid;

  // A link away to the foreign server: its page gets no members.
  Js(*browser, "window.location.href = '" + foreign.Url("/away.html") + "'; return 0;");
  ASSERT_TRUE(WaitUntil([&] { return !browser->Busy() && Js(*browser, "return window.away || null;") != "null"; }));
  EXPECT_EQ(Js(*browser, "return window.away;"), "\"refused\"");
  EXPECT_EQ(callBack.Calls, std::vector<std::string>{"Return:3"});

  // Once the program lists that origin, its pages are served.
  browser->AddTrustedOrigin(UnicodeString(foreign.Url("").toStdWString()));
  Js(*browser, "window.location.reload(); return 0;");
  ASSERT_TRUE(WaitUntil([&] { return !browser->Busy() && Js(*browser, "return window.away || null;") != "null"; }));
  EXPECT_EQ(Js(*browser, "return window.away;"), "\"called\"");
  EXPECT_EQ(callBack.Calls.back(), "SayHello1:away");
}

// A browser on a form, its host calling a recording callback, showing a local page.
struct TShownPage {
  explicit TShownPage(const UnicodeString& file) {
    Browser->Navigate(file);
    WaitLoaded(*Browser);
  }
  TForm Form{nullptr};
  TCppWebBrowser* Browser = new TCppWebBrowser(&Form);
  TRecordingCallBack CallBack;
  vx::TCppWebBrowserActiveXHandler Host{*Browser, CallBack};
};

// What a page's own script got from one call, kept where the test can read it.
const char* const kRecordCall =
    "<script>try { window.external.SayHello1(location.pathname); window.result = 'called'; }"
    " catch (e) { window.result = e.message; }</script>";

// Every local file has the same origin: a page that another user planted in a shared folder, reached by a
// link from our own page, must not reach the program; a page beside ours does.
TEST(WebBrowser, LocalPagesReachTheProgramOnlyFromTheFolderNavigatedTo) {
  testsupport::TTempDir dir;
  std::filesystem::create_directories(dir / "own" / "sub");
  std::filesystem::create_directories(dir / "shared");
  testsupport::WriteFileBytes(dir / "own" / "page.html", "<p>Ours</p>");
  for (const char* page : {"own/next.html", "own/sub/deeper.html", "shared/planted.html"})
    testsupport::WriteFileBytes(dir / page, kRecordCall);
  TShownPage shown(dir.Native("own/page.html"));
  TCppWebBrowser* browser = shown.Browser;
  const struct {
    const char* Link;  // from the page before
    const char* Result;
  } links[] = {{"next.html", "called"},
               {"sub/deeper.html", "window.external.SayHello1: Access is denied."},
               {"../../shared/planted.html", "window.external.SayHello1: Access is denied."}};
  for (const auto& link : links) {
    SCOPED_TRACE(link.Link);
    Js(*browser, QStringLiteral("window.location.href = '%1'; return 0;").arg(link.Link));
    ASSERT_TRUE(WaitUntil([&] { return !browser->Busy() && Js(*browser, "return window.result || null;") != "null"; }));
    EXPECT_EQ(Js(*browser, "return window.result;"), std::string("\"") + link.Result + "\"");
  }
  EXPECT_EQ(shown.CallBack.Calls, std::vector<std::string>{"SayHello1:" + (dir / "own" / "next.html").string()});
}

// Page scripts that lie in wait where a request is made (a setter for "token" on every object, toJSON on
// every object and list, a replaced JSON.stringify and prompt) see neither the token nor the request, and
// their calls still work.
TEST(WebBrowser, PageScriptsNeverSeeTheBridgeToken) {
  testsupport::TTempDir dir;
  testsupport::WriteFileBytes(dir / "page.html", R"(<meta charset='utf-8'><script>
    const seen = [];
    const note = (what, value) => seen.push(what + ' ' + (value && typeof value === 'object' ? Object.entries(value) : value));
    Object.defineProperty(Object.prototype, 'token', {set(value) { note('setter', value); }, configurable: true});
    Object.prototype.toJSON = function () { note('Object.toJSON', this); return this; };
    Array.prototype.toJSON = function () { note('Array.toJSON', this); return this; };
    const stringify = JSON.stringify;
    JSON.stringify = function (value) { note('stringify', value); return stringify(value); };
    const prompt = window.prompt;
    window.prompt = function (message, text) { note('prompt', text); return prompt.call(window, message, text); };
    window.seen = seen;
    try {
      window.results = [window.external.SayHelloWithReturnValue(5), String(window.external.SayHello2('a', {toJSON() { return 'b'; }}))];
    } catch (e) { window.results = [e.message]; }
  </script>)");
  TShownPage shown(dir.Native("page.html"));
  TCppWebBrowser* browser = shown.Browser;
  EXPECT_EQ(Js(*browser, "return window.results.join('|');"), "\"Hello 5 é 日本|undefined\"");
  EXPECT_EQ(shown.CallBack.Calls, (std::vector<std::string>{"Return:5", "SayHello2:a|b"}));
  const std::string seen = Js(*browser, "return window.seen.join('\\n');");
  EXPECT_NE(seen.find("Array.toJSON"), std::string::npos) << seen;  // the page's code ran on its own arguments
  EXPECT_EQ(seen.find(browser->BridgeToken()), std::string::npos) << seen;
  EXPECT_EQ(seen.find("setter"), std::string::npos) << seen;
  EXPECT_EQ(seen.find("prompt"), std::string::npos) << seen;
}

// A callback that closes the window holding the browser, as a page's "Close" link may ask it to.
class TClosingCallBack : public vx::TCppCallBack {
public:
  std::unique_ptr<TForm> Form;
  void SayHello() override { Form.reset(); }
};

TEST(WebBrowser, CallbackMayDestroyTheBrowserItWasCalledFrom) {
  TClosingCallBack callBack;
  callBack.Form = std::make_unique<TForm>(nullptr);
  auto* browser = new TCppWebBrowser(callBack.Form.get());
  vx::TCppWebBrowserActiveXHandler host(*browser, callBack);
  testsupport::TTempDir dir;
  testsupport::WriteFileBytes(dir / "close.html", "<a id='close' onclick='window.external.SayHello()'>Close</a>");
  browser->Navigate(dir.Native("close.html"));
  WaitLoaded(*browser);
  PageOf(*browser)->runJavaScript(QStringLiteral("setTimeout(() => document.getElementById('close').click(), 0);"));
  ASSERT_TRUE(WaitUntil([&] { return !callBack.Form; }));
  WaitUntil([] { return false; }, 200);  // the page and its profile go meanwhile
}

// A recording callback whose SayHello1 also does what the test asks, as a page's "Close" or "Run" link would.
class TActingCallBack : public TRecordingCallBack {
public:
  std::function<void()> Action;
  void SayHello1(const UnicodeString& param1) override {
    TRecordingCallBack::SayHello1(param1);
    if (Action) Action();
  }
};

// A shown window that frees itself when closed, as most of the program's windows do, with a browser
// showing a local page whose scripts call the callback.
struct TFreedFormPage {
  explicit TFreedFormPage(const std::string& html) {
    testsupport::WriteFileBytes(Dir / "page.html", html);
    Form->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
    Form->OnDestroy = [this](TObject*) { Destroyed = true; };
    Form->SetBounds(0, 0, 400, 300);
    Browser->SetParent(Form);
    Browser->SetBounds(0, 0, 400, 300);
    Form->Show();
    Browser->Navigate(Dir.Native("page.html"));
    WaitLoaded(*Browser);
    Page = PageOf(*Browser);
  }
  ~TFreedFormPage() {
    if (!Destroyed) Form->Free();
  }
  testsupport::TTempDir Dir;
  TForm* Form = new TForm(nullptr);
  TCppWebBrowser* Browser = new TCppWebBrowser(Form);
  bool Destroyed = false;
  TActingCallBack CallBack;
  vx::TCppWebBrowserActiveXHandler Host{*Browser, CallBack};
  QPointer<QWebEnginePage> Page;
};

// A long job in a callback keeps the window alive by processing messages; meanwhile the user closes the
// window, or a command frees the browser. The page, the bridge and the callback's call stay whole until
// the call has returned; then the page goes, and a closed window with it.
TEST(WebBrowser, WindowOrBrowserMayGoWhileACallProcessesMessages) {
  for (const bool userCloses : {true, false}) {
    SCOPED_TRACE(userCloses ? "the user closes the window" : "a command frees the browser");
    TFreedFormPage shown("<p>Job</p>");
    shown.CallBack.Action = [&] {
      bool happened = false;
      QTimer::singleShot(0, [&] {
        if (userCloses) WidgetOf(*shown.Form)->close();
        else Application->Dispatch(nullptr, [&] { shown.Browser->Free(); });
        happened = true;
      });
      while (!happened) Application->ProcessMessages();
      for (int i = 0; i < 5; ++i) Application->ProcessMessages();
    };
    shown.Page->runJavaScript(QStringLiteral("setTimeout(() => window.external.SayHello1('job'), 0);"));
    EXPECT_TRUE(WaitUntil([&] {
      Application->ProcessMessages();
      return !shown.Page;
    }));
    EXPECT_EQ(shown.Destroyed, userCloses);
    EXPECT_EQ(shown.CallBack.Calls, std::vector<std::string>{"SayHello1:job"});
  }
}

// A page asks the program to close its window: the window is freed, as after any other event, and its
// page, which kept calling the program, calls it no more.
TEST(WebBrowser, WindowClosedFromACallIsFreedAndItsPageCallsNoMore) {
  TFreedFormPage shown("<script>setInterval(() => { try { window.external.SayHello(); } catch (e) {} }, 20);</script>");
  shown.CallBack.Action = [&] { shown.Form->Close(); };
  // Only the application's event processing runs here, as in its message loop, which frees nothing itself.
  ASSERT_TRUE(WaitUntil([&] { return !shown.CallBack.Calls.empty(); }));
  shown.Page->runJavaScript(QStringLiteral("window.external.SayHello1('close');"));
  EXPECT_TRUE(WaitUntil([&] { return shown.Destroyed; }, 5000));
  const std::size_t calls = shown.CallBack.Calls.size();
  WaitUntil([] { return false; }, 300);
  EXPECT_EQ(shown.CallBack.Calls.size(), calls);
}

// Every local file is one origin to the engine: a local page of another folder shown in a frame of a
// trusted page could call the program through its parent. It is not shown; a frame of the same folder is.
TEST(WebBrowser, TrustedPagesFrameLocalPagesOfTheirFolderOnly) {
  testsupport::TTempDir dir;
  std::filesystem::create_directories(dir / "own");
  std::filesystem::create_directories(dir / "shared");
  const char* const callParent =
      "<script>for (const w of [parent, top]) try { w.external.SayHello1(location.pathname); } catch (e) {}</script>";
  for (const char* page : {"own/beside.html", "shared/planted.html"}) testsupport::WriteFileBytes(dir / page, callParent);
  testsupport::WriteFileBytes(dir / "own" / "page.html",
                              "<iframe src='../shared/planted.html'></iframe><iframe src='beside.html'></iframe>");
  TShownPage shown(dir.Native("own/page.html"));
  const std::string beside = "SayHello1:" + (dir / "own" / "beside.html").string();
  EXPECT_EQ(shown.CallBack.Calls, (std::vector<std::string>{beside, beside}));
}

TEST(WebBrowser, ShownFormShowsThePageAndItsRightClickAsksTheHost) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 400, 300);
  auto* browser = new TCppWebBrowser(&form);
  browser->SetParent(&form);
  browser->SetBounds(0, 0, 400, 300);
  auto* menu = new TPopupMenu(&form);
  int popups = 0;
  menu->OnPopup = [&](TObject*) { ++popups; };
  browser->SetPopupMenu(menu);
  vx::TCppWebBrowserActiveXHandler host(*browser);
  browser->Navigate(L"data:text/html,<body style='background:%2300ff00'>Station</body>");
  WaitLoaded(*browser);
  form.Show();
  auto* view = QWebEngineView::forPage(PageOf(*browser));
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(view->size(), QSize(400, 300));
  emit view->customContextMenuRequested(QPoint(10, 20));
  EXPECT_EQ(popups, 1);
  EXPECT_EQ(QPoint(menu->PopupX(), menu->PopupY()), view->mapToGlobal(QPoint(10, 20)));
  form.Hide();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(QWebEngineView::forPage(PageOf(*browser)), nullptr);
}

// While the page has the focus its keys are its own, as in any browser: Enter breaks a line in a text
// area and submits a form, Tab and Shift+Tab go between the page's fields, Escape reaches the page's
// script. Neither the form's default nor its cancel button sees them; past the page's last field Tab
// goes on to the form's next control, and in that edit Enter and Escape reach the buttons again.
TEST(WebBrowser, ThePageTakesTabEnterAndEscapeWhileItHasTheFocus) {
  testsupport::TTempDir dir;
  testsupport::WriteFileBytes(dir / "keys.html",
                              "<textarea id='area'></textarea>"
                              "<form onsubmit='window.submitted = (window.submitted || 0) + 1; return false;'>"
                              "<input id='one'><input id='two'><button id='send'>Send</button></form>"
                              "<script>window.escapes = 0;"
                              "addEventListener('keydown', e => { if (e.key === 'Escape') ++window.escapes; });</script>");
  TShownPage shown(dir.Native("keys.html"));
  TForm& form = shown.Form;
  form.SetBounds(0, 0, 400, 300);
  TCppWebBrowser* browser = shown.Browser;
  browser->SetParent(&form);
  browser->SetBounds(0, 0, 400, 200);
  auto* edit = new TEdit(&form);
  edit->SetParent(&form);
  edit->SetBounds(10, 210, 100, 21);
  int ok = 0, cancel = 0;
  const auto addButton = [&form](int left, int& clicks) {
    auto* button = new TButton(&form);
    button->SetParent(&form);
    button->SetBounds(left, 240, 75, 25);
    button->OnClick = [&clicks](TObject*) { ++clicks; };
    return button;
  };
  addButton(10, ok)->SetDefault(true);
  addButton(90, cancel)->SetCancel(true);
  testsupport::ShowActive(form);
  FocusControl(browser);
  ASSERT_EQ(QWebEngineView::forPage(PageOf(*browser))->focusProxy(), QApplication::focusWidget());
  const auto pageHas = [&](const QString& script, const std::string& expected) {
    EXPECT_TRUE(WaitUntil([&] { return Js(*browser, "return " + script + ";") == expected; }))
        << script.toStdString() << " is " << Js(*browser, "return " + script + ";");
  };

  // Keys go where a user's would: to whichever widget has the focus.
  const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  };
  Js(*browser, "document.getElementById('area').focus(); return 0;");
  QTest::keyClicks(QApplication::focusWidget(), "line1");
  press(Qt::Key_Return);
  QTest::keyClicks(QApplication::focusWidget(), "line2");
  pageHas("document.getElementById('area').value", "\"line1\\nline2\"");
  press(Qt::Key_Tab);
  press(Qt::Key_Tab);
  pageHas("document.activeElement.id", "\"two\"");
  press(Qt::Key_Backtab, Qt::ShiftModifier);
  pageHas("document.activeElement.id", "\"one\"");
  press(Qt::Key_Return);
  pageHas("window.submitted", "1");
  press(Qt::Key_Escape);
  pageHas("window.escapes", "1");
  EXPECT_EQ(browser, form.ActiveControl());
  EXPECT_EQ(0, ok);
  EXPECT_EQ(0, cancel);

  // Past the page's last field (its button) Tab goes on to the form's next control.
  press(Qt::Key_Tab);
  press(Qt::Key_Tab);
  pageHas("document.activeElement.id", "\"send\"");
  press(Qt::Key_Tab);
  EXPECT_TRUE(WaitUntil([&] { return form.ActiveControl() == edit; }));
  EXPECT_EQ(WidgetOf(*edit), QApplication::focusWidget());
  press(Qt::Key_Return);
  press(Qt::Key_Escape);
  EXPECT_EQ(1, ok);
  EXPECT_EQ(1, cancel);
  form.Hide();
}

// A form as a keyboard user meets it: an edit before the browser, OK and Cancel after it, the focus
// starting in the edit. The page has three fields and may call the program.
struct TKeyboardForm {
  TKeyboardForm() {
    testsupport::WriteFileBytes(Dir / "fields.html", "<input id='first'><input id='middle'><input id='last'>");
    Form->SetBounds(0, 0, 400, 300);
    const auto place = [this](TWinControl* control, int top, int height) {
      control->SetParent(Form);
      control->SetBounds(10, top, 200, height);
      return control;
    };
    Edit = static_cast<TEdit*>(place(new TEdit(Form), 10, 21));
    Browser = static_cast<TCppWebBrowser*>(place(new TCppWebBrowser(Form), 40, 150));
    Ok = static_cast<TButton*>(place(new TButton(Form), 200, 25));
    Cancel = static_cast<TButton*>(place(new TButton(Form), 230, 25));
    Host = std::make_unique<vx::TCppWebBrowserActiveXHandler>(*Browser, CallBack);
    Browser->Navigate(Dir.Native("fields.html"));
    WaitLoaded(*Browser);
    testsupport::ShowActive(*Form);
    FocusControl(Edit);
  }
  ~TKeyboardForm() { Form->Free(); }
  // What the page says of itself, once it says it (the page answers the keys in its own time).
  void PageHas(const QString& script, const std::string& expected) {
    EXPECT_TRUE(WaitUntil([&] { return Js(*Browser, "return " + script + ";") == expected; }))
        << script.toStdString() << " is " << Js(*Browser, "return " + script + ";");
  }
  QWidget* PageWidget() const { return QWebEngineView::forPage(PageOf(*Browser))->focusProxy(); }

  testsupport::TTempDir Dir;
  TForm* Form = new TForm(nullptr);
  TEdit* Edit;
  TCppWebBrowser* Browser;
  TButton* Ok;
  TButton* Cancel;
  TActingCallBack CallBack;
  std::unique_ptr<vx::TCppWebBrowserActiveXHandler> Host;
};

// Keys go where a user's would: to whichever widget has the focus.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// The browser is in the form's tab order as any control with a tab stop: one Tab from the edit before it
// puts the focus on the page's first field (not on the page as a whole), Shift+Tab from the button after
// it on its last, and past either end of the page the form's order goes on.
TEST(WebBrowser, TabAndShiftTabEnterThePageAtItsFirstAndLastField) {
  TKeyboardForm shown;
  TForm& form = *shown.Form;
  EXPECT_TRUE(shown.Browser->TabStop());
  Press(Qt::Key_Tab);
  EXPECT_EQ(shown.Browser, form.ActiveControl());
  EXPECT_EQ(shown.PageWidget(), QApplication::focusWidget());
  // The page focuses its field in its own process: a key typed before it has is the page's to lose.
  shown.PageHas("document.activeElement.id", "\"first\"");
  QTest::keyClicks(QApplication::focusWidget(), "f");
  shown.PageHas("document.getElementById('first').value", "\"f\"");
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(WaitUntil([&] { return form.ActiveControl() == shown.Edit; }));
  EXPECT_EQ(WidgetOf(*shown.Edit), QApplication::focusWidget());

  FocusControl(shown.Ok);
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(shown.Browser, form.ActiveControl());
  shown.PageHas("document.activeElement.id", "\"last\"");
  QTest::keyClicks(QApplication::focusWidget(), "l");
  shown.PageHas("document.getElementById('last').value", "\"l\"");
  shown.PageHas("document.getElementById('middle').value", "\"\"");
  Press(Qt::Key_Tab);
  EXPECT_TRUE(WaitUntil([&] { return form.ActiveControl() == shown.Ok; }));
  EXPECT_EQ(WidgetOf(*shown.Ok), QApplication::focusWidget());
}

// The form's tab order, not the order the controls were made in, says where the focus goes past the
// page's last field and before its first: made Edit, Browser, OK, Cancel, the form's order is OK,
// Browser, Cancel, Edit.
TEST(WebBrowser, PastThePageTheFocusFollowsTheFormsTabOrder) {
  TKeyboardForm shown;
  TForm& form = *shown.Form;
  shown.Ok->SetTabOrder(0);
  shown.Edit->SetTabOrder(3);
  ASSERT_EQ(1, shown.Browser->TabOrder());
  ASSERT_EQ(2, shown.Cancel->TabOrder());
  FocusControl(shown.Ok);
  Press(Qt::Key_Tab);
  EXPECT_EQ(shown.Browser, form.ActiveControl());
  shown.PageHas("document.activeElement.id", "\"first\"");
  Press(Qt::Key_Tab);
  Press(Qt::Key_Tab);
  shown.PageHas("document.activeElement.id", "\"last\"");
  Press(Qt::Key_Tab);
  EXPECT_TRUE(WaitUntil([&] { return form.ActiveControl() == shown.Cancel; }));
  EXPECT_EQ(WidgetOf(*shown.Cancel), QApplication::focusWidget());

  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(shown.Browser, form.ActiveControl());
  shown.PageHas("document.activeElement.id", "\"last\"");
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  shown.PageHas("document.activeElement.id", "\"first\"");
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(WaitUntil([&] { return form.ActiveControl() == shown.Ok; }));
  EXPECT_EQ(WidgetOf(*shown.Ok), QApplication::focusWidget());
}

// The page's confirm() cancelled by Escape or by the window's close answers false, as its Cancel button
// does. (An ordinary prompt() is never shown: it has no value, as the dialogs test above shows.)
TEST(WebBrowser, APageConfirmCancelledByEscapeOrTheCloseAnswersFalse) {
  std::unique_ptr<TDialogs> previous = SetDialogs(std::make_unique<TQtDialogs>());
  TShownPage shown(L"about:blank");
  for (const bool byEscape : {true, false}) {
    SCOPED_TRACE(byEscape ? "Escape" : "the close");
    // Cancels the box once it is up, from inside its own loop.
    bool asked = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      QWidget* box = QApplication::activeModalWidget();
      if (!box || asked) return;
      asked = true;
      if (byEscape) QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape);
      else box->close();
      // A box that stayed open is ended by its first button, so that the test goes on.
      if (box->isVisible())
        if (auto* button = box->findChild<QPushButton*>()) button->click();
    });
    watch.start(10);
    EXPECT_EQ(Js(*shown.Browser, "return confirm('Go on?');"), "false");
    EXPECT_TRUE(asked);
  }
  SetDialogs(std::move(previous));
}

// The page's view has the focus when the browser, or its form, is freed, by a command or by the page's
// own call (the page then outlives its view until the call has returned): nothing is left focused that
// went, no focus goes into the page that goes, and the form's keyboard goes on from what is left.
TEST(WebBrowser, FreeingTheBrowserOrItsFormWhileThePageHasTheFocusLeavesNoFocusOnWhatWent) {
  for (const bool formGoes : {false, true})
    for (const bool fromACall : {false, true}) {
      SCOPED_TRACE(std::string(formGoes ? "the form goes" : "the browser goes") + (fromACall ? " from a call" : ""));
      TKeyboardForm shown;
      Press(Qt::Key_Tab);
      shown.PageHas("document.activeElement.id", "\"first\"");
      ASSERT_EQ(shown.PageWidget(), QApplication::focusWidget());
      QPointer<QWidget> view = QWebEngineView::forPage(PageOf(*shown.Browser));
      QPointer<QWidget> pageWidget = shown.PageWidget();
      QPointer<QWebEnginePage> page = PageOf(*shown.Browser);
      int entered = 0;
      for (TWinControl* control : std::initializer_list<TWinControl*>{shown.Edit, shown.Ok, shown.Cancel})
        control->OnEnter = [&entered](TObject*) { ++entered; };
      const auto free = [&] {
        if (!formGoes) return shown.Browser->Free();
        shown.Form->Free();
        shown.Form = new TForm(nullptr);  // for the fixture to free
      };
      if (fromACall) {
        shown.CallBack.Action = free;
        page->runJavaScript(QStringLiteral("setTimeout(() => window.external.SayHello1('close'), 0);"));
      } else {
        free();
      }
      EXPECT_TRUE(WaitUntil([&] { return !page; }));
      testsupport::Settle();
      EXPECT_TRUE(view.isNull());
      EXPECT_TRUE(pageWidget.isNull());
      EXPECT_EQ(nullptr, QApplication::focusWidget());
      EXPECT_EQ(0, entered);  // the focus went to no other control on the way
      if (formGoes) continue;
      EXPECT_EQ(nullptr, shown.Form->ActiveControl());
      QTest::keyClick(WidgetOf(*shown.Form), Qt::Key_Tab);
      EXPECT_EQ(shown.Edit, shown.Form->ActiveControl());
      EXPECT_EQ(WidgetOf(*shown.Edit), QApplication::focusWidget());
    }
}

}  // namespace
