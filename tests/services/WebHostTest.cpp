// The web-browser host without a real browser: its COM objects' contracts and reference counts, the
// context-menu choice, the bounded blank-page wait, the lifetimes of host and browser, and script
// calls through the bridge (arguments converted or refused, errors, origins).
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "platform/rtl/Exception.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/web/WebBridge.h"
#include "services/Tcppwebbrowseractivexhandler.h"
#include "services/Tdochostuihandler.h"
#include "services/Texternaldispatchforcppcallback.h"
#include "tests/services/WebHostFakes.h"

using namespace webtest;

namespace {

// A dispatch object that only counts its references, to watch what holders do with them.
class TCountedDispatch final : public IDispatch {
public:
  HRESULT QueryInterface(REFIID, void** ppv) override {
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return ++Count; }
  ULONG Release() override {
    if (Count == 0) ADD_FAILURE() << "released once too often";
    return --Count;
  }
  HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override { return E_NOTIMPL; }
  ULONG Count = 1;
};

struct TReply {
  bool Ok = false;
  QJsonValue Value;
  std::string Error;
};

TReply Parse(const std::string& reply) {
  const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(reply)).object();
  return {object.value("ok").toBool(), object.value("value"), object.value("error").toString().toStdString()};
}

std::string CallJson(const std::string& token, const std::string& name, const std::string& args) {
  return R"({"token":")" + token + R"(","op":"call","name":")" + name + R"(","args":)" + args + "}";
}

class WebHost : public ::testing::Test {
protected:
  TFakeEngineFactory Factory;
  TRecordingCallBack CallBack;
  std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
  TCppWebBrowser* Browser = new TCppWebBrowser(Form.get());
  void SetUp() override { Browser->AddTrustedOrigin(L"http://127.0.0.1:8080"); }

  TReply Call(const std::string& name, const std::string& args, const UnicodeString& origin = L"http://127.0.0.1:8080") {
    return Parse(Browser->AnswerBridgeRequest(origin, CallJson(Browser->BridgeToken(), name, args)));
  }
};

TEST_F(WebHost, ScriptCallsReachTheCallbackWithConvertedArgumentsOrGetAnError) {
  vx::TCppWebBrowserActiveXHandler host(*Browser, CallBack);
  struct TCase {
    std::string Name, Args;
    bool Ok;
    std::string Record;  // what the callback saw, or the error text
    QJsonValue Value = QJsonValue(QJsonValue::Undefined);
  } cases[] = {
      {"SayHello", "[]", true, "SayHello"},
      {"sayhello", "[]", true, "SayHello"},  // names are matched without regard to case
      {"DummyRequiredEmptyMethod", "[]", true, "Dummy"},
      {"SayHello1", R"(["é 日本 \"quoted\" 'single'"])", true, "SayHello1:é 日本 \"quoted\" 'single'"},
      {"SayHello1", "[12]", true, "SayHello1:12"},
      {"SayHello1", "[2.5]", true, "SayHello1:2.5"},
      {"SayHello1", "[true]", true, "SayHello1:True"},
      {"SayHello2", R"(["a","b"])", true, "SayHello2:a|b"},
      {"SayHelloWithReturnValue", "[7]", true, "Return:7", QJsonValue("Hello 7 é 日本")},
      {"SayHelloWithReturnValue", R"([" 42 "])", true, "Return:42", QJsonValue("Hello 42 é 日本")},
      {"SayHelloWithReturnValue", "[2.5]", true, "Return:2", QJsonValue("Hello 2 é 日本")},
      {"SayHelloWithReturnValue", R"(["abc"])", false,
       "window.external.SayHelloWithReturnValue: argument 1: Type mismatch."},
      {"SayHelloWithReturnValue", "[1e12]", false, "window.external.SayHelloWithReturnValue: argument 1: Out of present range."},
      {"SayHello2", R"(["a",{"x":1}])", false, "window.external.SayHello2: argument 2: Type mismatch."},
      {"SayHello1", "[null]", false, "window.external.SayHello1: argument 1: Type mismatch."},
      {"SayHello1", "[]", false, "window.external.SayHello1: Invalid number of parameters."},
      {"SayHello", R"(["extra"])", false, "window.external.SayHello: Invalid number of parameters."},
      {"SayHello3", "[]", false, "window.external.SayHello3: Unknown name."},
      {"SayHello2", R"(["throw","é"])", false, "Callback failed: é"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name + c.Args);
    CallBack.Calls.clear();
    const TReply reply = Call(c.Name, c.Args);
    EXPECT_EQ(reply.Ok, c.Ok);
    if (c.Ok) {
      ASSERT_EQ(CallBack.Calls.size(), 1u);
      EXPECT_EQ(CallBack.Calls[0], c.Record);
      EXPECT_EQ(reply.Value, c.Value);
    } else {
      EXPECT_EQ(reply.Error, c.Record);
      EXPECT_TRUE(CallBack.Calls.empty());
    }
  }
}

TEST_F(WebHost, OnlyTrustedOriginsWithTheTokenReachTheCallback) {
  vx::TCppWebBrowserActiveXHandler host(*Browser, CallBack);
  Browser->AddTrustedOrigin(L"https://listed.example");
  const std::string describe = R"({"token":")" + Browser->BridgeToken() + R"(","op":"describe"})";
  EXPECT_TRUE(Parse(Browser->AnswerBridgeRequest(L"http://127.0.0.1:8080", describe)).Value.toBool());
  // A refused page gets the members too, so that its calls are told they are refused (below).
  EXPECT_TRUE(Parse(Browser->AnswerBridgeRequest(L"http://127.0.0.1:8081", describe)).Value.toBool());
  EXPECT_FALSE(Parse(Browser->AnswerBridgeRequest(L"http://127.0.0.1:8080", R"({"token":"0","op":"describe"})"))
                   .Value.toBool());

  struct TCase {
    UnicodeString Origin;
    bool Token;
    bool Runs;
  } cases[] = {
      {L"http://127.0.0.1:8080", true, true},     // the page navigated to
      {L"http://127.0.0.1:8080/", true, true},    // as the engine may write it
      {L"https://listed.example", true, true},    // listed by the program (port 443)
      {L"https://listed.example:443", true, true},
      {L"http://127.0.0.1:8081", true, false},    // another port is another origin
      {L"http://listed.example", true, false},    // another scheme too
      {L"http://127.0.0.1:8080", false, false},   // a frame or page that does not know the token
      {L"", true, false},                         // opaque origins (data:, sandboxed frames)
      {L"null", true, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Origin.ToUtf8() + (c.Token ? " with token" : " without token"));
    CallBack.Calls.clear();
    const TReply reply =
        Parse(Browser->AnswerBridgeRequest(c.Origin, CallJson(c.Token ? Browser->BridgeToken() : "0", "SayHello", "[]")));
    EXPECT_EQ(reply.Ok, c.Runs);
    EXPECT_EQ(CallBack.Calls.size(), c.Runs ? 1u : 0u);
    if (!c.Runs) {
      EXPECT_EQ(reply.Error, "window.external.SayHello: Access is denied.");
    }
  }
  // Local files are trusted once a local file was navigated to.
  EXPECT_FALSE(Browser->IsTrustedOrigin(L"file:///tmp/page.html"));
  Browser->Navigate(L"/tmp/page.html");
  EXPECT_TRUE(Browser->IsTrustedOrigin(L"file:///tmp/other.html"));
  EXPECT_EQ(Browser->LocationURL(), L"file:///tmp/page.html");
}

// Every local file has the one origin "file://": a local page is trusted by its folder, which the bridge
// script names in each request, and only when it is a folder of a file navigated to.
TEST_F(WebHost, LocalPagesAreTrustedByTheirFolderOnly) {
  vx::TCppWebBrowserActiveXHandler host(*Browser, CallBack);
  Browser->Navigate(L"/srv/help/index.html");
  Browser->AddTrustedOrigin(L"file:///srv/listed/");
  const struct {
    const char* Page;
    bool Runs;
  } cases[] = {
      {"file:///srv/help/other.html", true},
      {"file:///srv/help/other.html?x=1#top", true},
      {"file:///srv/help/", true},                    // the folder's own listing
      {"file:///srv/listed/a.html", true},            // listed by the program
      {"file:///srv/help/sub/a.html", false},         // a subfolder is another folder
      {"file:///srv/a.html", false},
      {"file:///srv/help", false},                    // that names /srv/
      {"file:///srv/help/../shared/a.html", false},
      {"file:///tmp/shared/a.html", false},           // planted where others may write
      {"file://otherhost/srv/help/a.html", false},
      {"http://127.0.0.1:8080/a.html", false},        // a trusted origin, but not what a local page has
      {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Page);
    CallBack.Calls.clear();
    const std::string request = R"({"token":")" + Browser->BridgeToken() + R"(","page":")" + c.Page +
                                R"(","op":"call","name":"SayHello","args":[]})";
    for (const UnicodeString origin : {L"file://", L"file:///"}) {
      EXPECT_EQ(Parse(Browser->AnswerBridgeRequest(origin, request)).Ok, c.Runs);
    }
    EXPECT_EQ(CallBack.Calls.size(), c.Runs ? 2u : 0u);
  }
  EXPECT_FALSE(Browser->IsTrustedOrigin(L"file://"));
  EXPECT_FALSE(Browser->IsTrustedOrigin(L"file:///"));
}

TEST_F(WebHost, BadRequestsGetAClearErrorAndRunNothing) {
  vx::TCppWebBrowserActiveXHandler host(*Browser, CallBack);
  for (std::string request : {std::string(""), std::string("[]"), std::string("{\"op\":\"call\"}"),
                              std::string("{\"token\":1,\"op\":\"call\"}"), std::string("not json"),
                              CallJson(Browser->BridgeToken(), "", "[]"), CallJson(Browser->BridgeToken(), "SayHello", "7"),
                              CallJson(Browser->BridgeToken(), "Say\\u0000Hello", "[]"),
                              CallJson(Browser->BridgeToken(), "SayHello1", "[" + std::string(200, '1') + "]"),
                              R"({"token":")" + Browser->BridgeToken() + R"(","op":"delete"})"}) {
    SCOPED_TRACE(request);
    const TReply reply = Parse(Browser->AnswerBridgeRequest(L"about:blank", request));
    EXPECT_FALSE(reply.Ok);
    EXPECT_EQ(reply.Error.rfind("window.external", 0), 0u);
  }
  std::string many = "[";
  for (int i = 0; i < 65; ++i) many += i ? ",1" : "1";
  EXPECT_EQ(Call("SayHello", many + "]").Error, "window.external: too many arguments");
  EXPECT_TRUE(CallBack.Calls.empty());
}

TEST_F(WebHost, ContextMenuIsTheHostsPopupTheBrowsersOrNone) {
  // With a pop-up menu and no callback: the menu shows where the user clicked; scripts get no external.
  auto* menu = new TPopupMenu(Form.get());
  int popups = 0;
  menu->OnPopup = [&](TObject*) { ++popups; };
  Browser->SetPopupMenu(menu);
  {
    vx::TCppWebBrowserActiveXHandler host(*Browser);
    EXPECT_EQ(Browser->ContextMenuAt(120, 45), TContextMenuShown::ByHandler);
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(menu->PopupX(), 120);
    EXPECT_EQ(menu->PopupY(), 45);
    EXPECT_EQ(Factory.Last->BrowserMenus, 0);
    IDispatch* external = reinterpret_cast<IDispatch*>(1);
    EXPECT_EQ(host.UiHandler()->GetExternal(&external), E_NOTIMPL);
    EXPECT_EQ(external, nullptr);
    EXPECT_EQ(Call("SayHello", "[]").Error, "window.external.SayHello: Access is denied.");
  }
  // Without a menu: the browser's own, until the host forbids it.
  Browser->SetPopupMenu(nullptr);
  vx::TCppWebBrowserActiveXHandler host(*Browser, CallBack);
  EXPECT_EQ(Browser->ContextMenuAt(5, 5), TContextMenuShown::BrowserMenu);
  EXPECT_EQ(Factory.Last->BrowserMenus, 1);
  host.SetIsDefaultContextMenuFromBrowserEnabled(false);
  EXPECT_EQ(Browser->ContextMenuAt(5, 5), TContextMenuShown::ByHandler);
  EXPECT_EQ(Factory.Last->BrowserMenus, 1);
  EXPECT_EQ(popups, 1);
}

TEST(WebHostCom, InterfacesKeepTheirContracts) {
  TRecordingCallBack callBack;
  auto* external = new vx::TExternalDispatchForCppCallBack(callBack);
  UINT count = 0;
  EXPECT_EQ(external->GetTypeInfoCount(&count), S_OK);
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(external->GetTypeInfoCount(nullptr), E_INVALIDARG);
  ITypeInfo* typeInfo = nullptr;
  EXPECT_EQ(external->GetTypeInfo(1, 0, &typeInfo), DISP_E_BADINDEX);
  EXPECT_EQ(external->GetTypeInfo(0, 0, nullptr), E_INVALIDARG);
  ASSERT_EQ(external->GetTypeInfo(0, 0, &typeInfo), S_OK);
  typeInfo->Release();

  LPOLESTR names[] = {L"SayHello2", L"param2", L"nothing"};
  DISPID ids[3] = {};
  EXPECT_EQ(external->GetIDsOfNames(IID_NULL, names, 2, 0, ids), S_OK);
  EXPECT_EQ(ids[0], 3);
  EXPECT_EQ(ids[1], 1);
  EXPECT_EQ(external->GetIDsOfNames(IID_NULL, names, 3, 0, ids), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(ids[2], DISPID_UNKNOWN);
  LPOLESTR unknown[] = {L"SayGoodbye"};
  EXPECT_EQ(external->GetIDsOfNames(IID_NULL, unknown, 1, 0, ids), DISP_E_UNKNOWNNAME);

  // Arguments arrive last first; Invoke gives them to the method in declaration order.
  VARIANT args[2];
  args[0].vt = args[1].vt = VT_BSTR;
  args[0].bstrVal = L"second";
  args[1].bstrVal = L"first";
  DISPPARAMS params{args, nullptr, 2, 0};
  EXPECT_EQ(external->Invoke(3, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr), S_OK);
  EXPECT_EQ(callBack.Calls.back(), "SayHello2:first|second");
  EXPECT_EQ(external->Invoke(9, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr), DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(external->Invoke(3, IID_NULL, 0, DISPATCH_PROPERTYGET, &params, nullptr, nullptr, nullptr),
            DISP_E_MEMBERNOTFOUND);

  void* out = reinterpret_cast<void*>(1);
  EXPECT_EQ(external->QueryInterface(IID_ICustomDoc, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(external->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
  ASSERT_EQ(external->QueryInterface(IID_IDispatch, &out), S_OK);
  EXPECT_EQ(external->Release(), 1u);
  EXPECT_EQ(external->Release(), 0u);

  auto* handler = new vx::TDocHostUiHandler;
  out = reinterpret_cast<void*>(1);
  EXPECT_EQ(handler->QueryInterface(IID_IDispatch, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(handler->GetExternal(nullptr), E_POINTER);
  EXPECT_EQ(handler->GetHostInfo(nullptr), E_NOTIMPL);
  EXPECT_EQ(handler->TranslateUrl(0, nullptr, nullptr), E_NOTIMPL);
  POINT point{1, 2};
  EXPECT_EQ(handler->ShowContextMenu(0, &point, nullptr, nullptr), E_NOTIMPL);
  EXPECT_EQ(handler->Release(), 0u);
}

// Every object of ours answers as the component object model has it: E_POINTER for a null out-pointer,
// E_NOINTERFACE with the out-pointer emptied, and one IUnknown whichever interface is asked.
TEST_F(WebHost, EveryObjectAnswersQueryInterfaceAlike) {
  vx::TCppWebBrowserActiveXHandler host(*Browser, CallBack);
  IDispatch* document = Browser->Document();
  ASSERT_NE(document, nullptr);
  IDispatch* external = nullptr;
  ASSERT_EQ(Browser->UIHandler()->GetExternal(&external), S_OK);
  ITypeInfo* typeInfo = nullptr;
  ASSERT_EQ(external->GetTypeInfo(0, 0, &typeInfo), S_OK);
  IUnknown* objects[] = {document, Browser->UIHandler(), external, typeInfo};
  for (IUnknown* object : objects) {
    EXPECT_EQ(object->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(object->QueryInterface(IID_NULL, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
  }

  // The document's two interfaces lead to the same IUnknown, which holds a reference of its own.
  void* custom = nullptr;
  ASSERT_EQ(document->QueryInterface(IID_ICustomDoc, &custom), S_OK);
  void* viaCustom = nullptr;
  void* viaDispatch = nullptr;
  ASSERT_EQ(static_cast<ICustomDoc*>(custom)->QueryInterface(IID_IUnknown, &viaCustom), S_OK);
  ASSERT_EQ(document->QueryInterface(IID_IUnknown, &viaDispatch), S_OK);
  EXPECT_EQ(viaCustom, viaDispatch);
  static_cast<IUnknown*>(viaCustom)->Release();
  static_cast<IUnknown*>(viaDispatch)->Release();
  static_cast<ICustomDoc*>(custom)->Release();
  typeInfo->Release();
  external->Release();
  document->Release();
}

TEST(WebHostCom, SetExternalTakesTheNewReferenceBeforeLettingTheOldGo) {
  TCountedDispatch external;
  auto* handler = new vx::TDocHostUiHandler;
  handler->SetExternal(&external);
  EXPECT_EQ(external.Count, 2u);
  handler->SetExternal(&external);  // the same object again: it must survive
  EXPECT_EQ(external.Count, 2u);
  IDispatch* given = nullptr;
  ASSERT_EQ(handler->GetExternal(&given), S_OK);
  EXPECT_EQ(given, &external);
  EXPECT_EQ(external.Count, 3u);
  given->Release();
  handler->Release();
  EXPECT_EQ(external.Count, 1u);

  // The handler's own external object, held beyond the handler by whoever took it.
  TRecordingCallBack callBack;
  handler = new vx::TDocHostUiHandler(callBack);
  ASSERT_EQ(handler->GetExternal(&given), S_OK);
  handler->SetExternal(given);
  handler->Release();
  LPOLESTR names[] = {L"SayHello"};
  DISPID id = 0;
  EXPECT_EQ(given->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK);
  EXPECT_EQ(given->Release(), 0u);
}

TEST_F(WebHost, HostAndBrowserMayGoInEitherOrder) {
  {
    auto host = std::make_unique<vx::TCppWebBrowserActiveXHandler>(*Browser, CallBack);
    EXPECT_TRUE(Call("SayHello", "[]").Ok);
    host.reset();  // the browser stays: it must no longer reach the callback
    EXPECT_EQ(Browser->UIHandler(), nullptr);
    EXPECT_FALSE(Call("SayHello", "[]").Ok);
  }
  EXPECT_EQ(CallBack.Calls.size(), 1u);
  vx::TCppWebBrowserActiveXHandler host(*Browser, CallBack);
  IDispatch* document = Browser->Document();  // a reference of someone else's outlives the browser
  Form.reset();
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->Release(), 0u);
}

TEST_F(WebHost, BlankPageWaitIsBoundedAndStopsWhenTheBrowserGoes) {
  TFakeEngineFactory never(false);
  const auto limit = vx::TCppWebBrowserActiveXHandler::BlankPageTimeLimit;
  vx::TCppWebBrowserActiveXHandler::BlankPageTimeLimit = std::chrono::milliseconds(50);
  try {
    vx::TCppWebBrowserActiveXHandler host(*Browser, CallBack);
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, L"The web browser did not load its blank page within 0.05 seconds.");
  }
  vx::TCppWebBrowserActiveXHandler::BlankPageTimeLimit = limit;
  EXPECT_EQ(Browser->UIHandler(), nullptr);

  // The form closes while the page loads: the host stops waiting and leaves the browser alone.
  auto* form = new TForm(nullptr);
  auto* browser = new TCppWebBrowser(form);
  never.OnCreate = [form](TFakeEngine& engine) { engine.OnNavigate = [form] { form->Release(); }; };
  vx::TCppWebBrowserActiveXHandler host(*browser, CallBack);
  EXPECT_EQ(host.UiHandler(), nullptr);
  Form.reset();
}

TEST(WebHostBrowser, NavigateNeedsAnEngineAndTakesNoOptionalArguments) {
  TForm form(nullptr);
  auto* browser = new TCppWebBrowser(&form);
  EXPECT_THROW(browser->Navigate(L"about:blank"), Exception);
  EXPECT_EQ(browser->Document(), nullptr);
  TFakeEngineFactory factory;
  VARIANT flags;
  flags.vt = VT_I4;
  EXPECT_THROW(browser->Navigate(L"about:blank", &flags), Exception);
  VARIANT empty;
  browser->Navigate(L"about:blank", &empty, &empty, &empty, &empty);
  EXPECT_FALSE(browser->Busy());
}

TEST(WebHostBrowser, FormFilesMakeTheBrowserControlWithItsPopupMenu) {
  RegisterWebClasses();
  TFakeEngineFactory factory;
  TForm form(nullptr);
  form.ReadFormFile(
      L"object Form1: TForm\n  Caption = 'Page'\n"
      L"  object CppWebBrowser1: TCppWebBrowser\n    Left = 8\n    Top = 8\n    Width = 300\n    Height = 200\n"
      L"    PopupMenu = PopupMenu1\n  end\n"
      L"  object PopupMenu1: TPopupMenu\n  end\nend\n");
  auto* browser = dynamic_cast<TCppWebBrowser*>(form.FindComponent(L"CppWebBrowser1"));
  ASSERT_NE(browser, nullptr);
  EXPECT_EQ(browser->Width(), 300);
  ASSERT_NE(browser->PopupMenu(), nullptr);
  TRecordingCallBack callBack;
  vx::TCppWebBrowserActiveXHandler host(*browser, callBack);
  EXPECT_EQ(browser->ContextMenuAt(1, 1), TContextMenuShown::ByHandler);
}

}  // namespace
