// The external object of the browser's pages: a dispatch interface whose calls reach the methods of a
// TCppCallBack through type information built from the callback's dispatch table.
#pragma once

#include "platform/web/ComObject.h"
#include "services/Tcppcallback_example.h"

namespace vx {

class TExternalDispatchForCppCallBack final : public TComObject<IDispatch> {
public:
  // Count 1; the callback is borrowed and must outlive the object.
  explicit TExternalDispatchForCppCallBack(TCppCallBack& callBack);
  TExternalDispatchForCppCallBack(const TExternalDispatchForCppCallBack&) = delete;
  TExternalDispatchForCppCallBack& operator=(const TExternalDispatchForCppCallBack&) = delete;

  HRESULT GetTypeInfoCount(UINT* count) override;
  HRESULT GetTypeInfo(UINT index, LCID lcid, ITypeInfo** typeInfo) override;
  HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid, DISPID* dispIds) override;
  HRESULT Invoke(DISPID dispId, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* excepInfo, UINT* argErr) override;

private:
  ~TExternalDispatchForCppCallBack() override;
  ITypeInfo* FTypeInfo = nullptr;  // one reference held; null when it could not be built
  TCppCallBack* FCallBack;
};

}  // namespace vx
