// Fuzz target for the web bridge's requests, which come from page scripts: whatever the text, the
// decoder either refuses it or gives a bounded request, and calling a callback object with it gives
// a JSON reply, never a crash or an exception.
#include <QJsonDocument>
#include <QJsonObject>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/rtl/Exception.h"
#include "platform/web/WebBridge.h"
#include "services/Texternaldispatchforcppcallback.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

class TEchoCallBack : public vx::TCppCallBack {
public:
  void SayHello1(const UnicodeString& param1) override {
    if (param1 == L"throw") throw Exception(L"thrown");
  }
  UnicodeString SayHelloWithReturnValue(int param1) override { return UnicodeString(param1); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TBridgeRequest request;
  UnicodeString error;
  if (!DecodeBridgeRequest(text, request, error)) {
    Check(!error.IsEmpty());
    return 0;
  }
  Check(request.Args.size() <= MaxBridgeArgs);
  if (request.Kind != TBridgeRequest::Call) return 0;
  Check(!request.Name.IsEmpty() && request.Name.Length() <= 256 && request.Name.Pos(UnicodeString(L'\0')) == 0);
  TEchoCallBack callBack;
  auto* external = new vx::TExternalDispatchForCppCallBack(callBack);
  const std::string reply = CallExternal(*external, request);
  external->Release();
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(reply));
  Check(document.isObject() && document.object().value("ok").isBool());
  return 0;
}
