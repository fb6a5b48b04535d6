// The web-browser host: how soon a browser with its host is ready (blank page loaded, UI handler set),
// the first time (the engine starts) and afterwards, and how many synchronous calls with a returned
// value page scripts can make in a second, against the bridge alone without a browser.
// As root, the engine starts only with QTWEBENGINE_DISABLE_SANDBOX=1 in the environment.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QWebEnginePage>

#include "platform/qt/QtPlatform.h"
#include "platform/vcl/Forms.h"
#include "platform/web/WebEngine.h"
#include "services/Tcppwebbrowseractivexhandler.h"

namespace {

class TCounter : public vx::TCppCallBack {
public:
  UnicodeString SayHelloWithReturnValue(int param1) override { return L"Hello " + UnicodeString(param1); }
};

void HostReady(benchmark::State& state) {
  TCounter callBack;
  for (auto _ : state) {
    TForm form(nullptr);
    auto* browser = new TCppWebBrowser(&form);
    vx::TCppWebBrowserActiveXHandler host(*browser, callBack);
    benchmark::DoNotOptimize(host.UiHandler());
  }
}
// The first run includes starting the engine.
BENCHMARK(HostReady)->Name("HostReady/first")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(HostReady)->Name("HostReady/again")->Iterations(5)->Unit(benchmark::kMillisecond);

void SynchronousCalls(benchmark::State& state) {
  TCounter callBack;
  TForm form(nullptr);
  auto* browser = new TCppWebBrowser(&form);
  vx::TCppWebBrowserActiveXHandler host(*browser, callBack);
  QTemporaryDir dir;
  QFile page(dir.filePath(QStringLiteral("bench.html")));
  page.open(QIODevice::WriteOnly);
  page.write("<p>bench</p>");
  page.close();
  browser->Navigate(UnicodeString(page.fileName().toStdWString()));
  while (browser->Busy()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  const int calls = static_cast<int>(state.range(0));
  const QString script = QStringLiteral(
      "(function () { let n = 0; for (let i = 0; i < %1; ++i) n += window.external.SayHelloWithReturnValue(i).length;"
      " return n; })()").arg(calls);
  for (auto _ : state) {
    QEventLoop loop;
    QVariant result;
    PageOf(*browser)->runJavaScript(script, [&](const QVariant& value) {
      result = value;
      loop.quit();
    });
    loop.exec();
    if (result.toInt() <= 0) state.SkipWithError("the page could not call the program");
  }
  state.counters["calls/s"] = benchmark::Counter(double(calls) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(SynchronousCalls)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BridgeAlone(benchmark::State& state) {
  TCounter callBack;
  TForm form(nullptr);
  auto* browser = new TCppWebBrowser(&form);
  vx::TCppWebBrowserActiveXHandler host(*browser, callBack);
  browser->AddTrustedOrigin(L"http://127.0.0.1:1");
  const std::string request =
      R"({"token":")" + browser->BridgeToken() + R"(","op":"call","name":"SayHelloWithReturnValue","args":[7]})";
  for (auto _ : state) benchmark::DoNotOptimize(browser->AnswerBridgeRequest(L"http://127.0.0.1:1", request));
  state.counters["calls/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BridgeAlone);

}  // namespace

int main(int argc, char** argv) {
  TQtPlatform platform(argc, argv);
  TWebEnginePlatform web;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
