// The external object of the browser's pages: a dispatch interface whose calls reach the methods of a
// TCppCallBack through type information built from the callback's dispatch table.
#pragma once

#include <atomic>

#include "platform/web/ComTypes.h"
#include "services/Tcppcallback_example.h"

namespace vx {

class TExternalDispatchForCppCallBack final : public IDispatch {
public:
  // Count 1; the callback is borrowed and must outlive the object.
  explicit TExternalDispatchForCppCallBack(TCppCallBack& callBack);
  TExternalDispatchForCppCallBack(const TExternalDispatchForCppCallBack&) = delete;
  TExternalDispatchForCppCallBack& operator=(const TExternalDispatchForCppCallBack&) = delete;

  HRESULT QueryInterface(REFIID riid, void** ppvObject) override;
  ULONG AddRef() override;
  ULONG Release() override;
  HRESULT GetTypeInfoCount(UINT* count) override;
  HRESULT GetTypeInfo(UINT index, LCID lcid, ITypeInfo** typeInfo) override;
  HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid, DISPID* dispIds) override;
  HRESULT Invoke(DISPID dispId, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* excepInfo, UINT* argErr) override;

private:
  // Only Release ends the object: others may still hold references.
  ~TExternalDispatchForCppCallBack();
  std::atomic<ULONG> FRefCount{1};
  ITypeInfo* FTypeInfo = nullptr;  // one reference held; null when it could not be built
  TCppCallBack* FCallBack;
};

}  // namespace vx
