/*
 * Forwards IDispatch calls to a TCppCallBack through type information that is built once from the
 * callback's dispatch table. If building it fails, every call answers E_NOTIMPL.
 */
#include "services/Texternaldispatchforcppcallback.h"

namespace vx {

TExternalDispatchForCppCallBack::TExternalDispatchForCppCallBack(TCppCallBack& callBack) : FCallBack(&callBack) {
  // The null marks the object as unable to dispatch, which each method below checks first.
  if (FAILED(CreateDispTypeInfo(CppCallBackInterfaceData(), LOCALE_SYSTEM_DEFAULT, &FTypeInfo))) FTypeInfo = nullptr;
}

TExternalDispatchForCppCallBack::~TExternalDispatchForCppCallBack() {
  if (FTypeInfo) FTypeInfo->Release();
}

HRESULT TExternalDispatchForCppCallBack::GetTypeInfoCount(UINT* count) {
  if (!FTypeInfo) return E_NOTIMPL;
  // The null check on the type information comes first, so a missing output pointer only matters
  // once the object can dispatch.
  if (!count) return E_INVALIDARG;
  *count = 1;
  return S_OK;
}

HRESULT TExternalDispatchForCppCallBack::GetTypeInfo(UINT index, LCID, ITypeInfo** typeInfo) {
  if (!FTypeInfo) return E_NOTIMPL;
  // There is exactly one piece of type information, at index 0.
  if (index != 0) return DISP_E_BADINDEX;
  if (!typeInfo) return E_INVALIDARG;
  FTypeInfo->AddRef();
  *typeInfo = FTypeInfo;
  return S_OK;
}

HRESULT TExternalDispatchForCppCallBack::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* dispIds) {
  if (!FTypeInfo) return E_NOTIMPL;
  return FTypeInfo->GetIDsOfNames(names, count, dispIds);
}

HRESULT TExternalDispatchForCppCallBack::Invoke(DISPID dispId, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                                VARIANT* result, EXCEPINFO* excepInfo, UINT* argErr) {
  if (!FTypeInfo) return E_NOTIMPL;
  // Calls the method of FCallBack whose table entry carries dispId, converting the arguments in
  // params to that entry's parameter types.
  return FTypeInfo->Invoke(FCallBack, dispId, flags, params, result, excepInfo, argErr);
}

}  // namespace vx
