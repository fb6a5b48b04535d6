/*
 * Answers name lookups and calls for a dispatch table given as INTERFACEDATA. CreateDispTypeInfo
 * checks every entry, then wraps a copy of the table header; the entries themselves are not
 * copied, so the table must stay alive. GetIDsOfNames maps a method name and its parameter names
 * to the entry's dispid and the parameters' positions. Invoke finds the entry by dispid, reorders
 * and converts the arguments, calls the entry's pfnInvoke, and turns any exception it throws into
 * DISP_E_EXCEPTION.
 */
#include "platform/web/DispTypeInfo.h"

#include <cwctype>
#include <vector>

#include "platform/rtl/Exception.h"
#include "platform/web/ComObject.h"

namespace {

// Compares without regard to case and only whole names: the loop stops at the first end, and both
// names must end there, so "Say" does not match "SayHello".
bool SameName(LPOLESTR a, LPOLESTR b) {
  for (; *a && *b; ++a, ++b)
    if (std::towupper(*a) != std::towupper(*b)) return false;
  return *a == *b;
}

class TDispTypeInfo final : public TComObject<ITypeInfo> {
public:
  explicit TDispTypeInfo(const INTERFACEDATA& data) : FData(data) {}

  // Every slot of memberIds is filled, with DISPID_UNKNOWN where a name is not found, and one
  // unknown name makes the whole result DISP_E_UNKNOWNNAME.
  HRESULT GetIDsOfNames(LPOLESTR* names, UINT count, MEMBERID* memberIds) override {
    if (!names || !memberIds || count == 0) return E_INVALIDARG;
    const METHODDATA* method = Find(names[0]);
    HRESULT hr = S_OK;
    memberIds[0] = method ? method->dispid : DISPID_UNKNOWN;
    if (!method) hr = DISP_E_UNKNOWNNAME;
    // Further names are the method's parameters; their identifiers are their positions.
    for (UINT i = 1; i < count; ++i) {
      memberIds[i] = DISPID_UNKNOWN;
      if (!method || !names[i]) {
        hr = DISP_E_UNKNOWNNAME;
        continue;
      }
      for (UINT p = 0; p < method->cArgs; ++p)
        if (SameName(method->ppdata[p].szName, names[i])) memberIds[i] = static_cast<MEMBERID>(p);
      if (memberIds[i] == DISPID_UNKNOWN) hr = DISP_E_UNKNOWNNAME;
    }
    return hr;
  }

  HRESULT Invoke(void* instance, MEMBERID memberId, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* excepInfo, UINT* argErr) override {
    if (!instance || !params) return E_INVALIDARG;
    const METHODDATA* method = FindId(memberId);
    // The caller's flags need to share only one bit with the entry's wFlags for the call to go
    // ahead.
    if (!method || !(flags & method->wFlags)) return DISP_E_MEMBERNOTFOUND;
    if (params->cNamedArgs > 0) return DISP_E_NONAMEDARGS;
    if (params->cArgs != method->cArgs) return DISP_E_BADPARAMCOUNT;
    std::vector<VARIANT> args(method->cArgs);
    for (UINT i = 0; i < method->cArgs; ++i) {
      // Example: with three arguments, args[0] comes from rgvarg[2] and args[2] from rgvarg[0].
      // argErr reports the rgvarg index, which CallExternal turns back into a position.
      const UINT given = method->cArgs - 1 - i;  // arguments come last first
      args[i] = params->rgvarg[given];
      if (HRESULT hr = VariantChangeType(&args[i], method->ppdata[i].vt); FAILED(hr)) {
        if (argErr) *argErr = given;
        return hr;
      }
    }
    // A failing callback must not unwind through the browser: its message goes back to the caller.
    auto failed = [excepInfo](const UnicodeString& message) {
      if (excepInfo) {
        *excepInfo = EXCEPINFO{};
        excepInfo->bstrDescription = message;
        excepInfo->scode = E_FAIL;
      }
      return DISP_E_EXCEPTION;
    };
    VARIANT value;
    try {
      if (HRESULT hr = method->pfnInvoke(instance, args.data(), &value); FAILED(hr)) return hr;
    } catch (const Exception& e) {
      return failed(e.Message);
    } catch (const std::exception& e) {
      return failed(UnicodeString::FromUtf8(e.what()));
    } catch (...) {
      return failed(L"An undefined error has occured");
    }
    if (result) {
      *result = std::move(value);
      // A void method leaves result cleared. Only a declared return type is converted, and a
      // failed conversion becomes the call's result.
      if (method->vtReturn != VT_EMPTY) return VariantChangeType(result, method->vtReturn);
    }
    return S_OK;
  }

private:
  ~TDispTypeInfo() override = default;
  const METHODDATA* Find(LPOLESTR name) const {
    if (!name) return nullptr;
    for (UINT i = 0; i < FData.cMembers; ++i)
      if (SameName(FData.pmethdata[i].szName, name)) return &FData.pmethdata[i];
    return nullptr;
  }
  const METHODDATA* FindId(MEMBERID id) const {
    for (UINT i = 0; i < FData.cMembers; ++i)
      if (FData.pmethdata[i].dispid == id) return &FData.pmethdata[i];
    return nullptr;
  }

  INTERFACEDATA FData;
};

}  // namespace

HRESULT CreateDispTypeInfo(INTERFACEDATA* idata, LCID, ITypeInfo** typeInfo) {
  if (!typeInfo) return E_INVALIDARG;
  *typeInfo = nullptr;
  // Each entry is checked here so that Invoke can call pfnInvoke and index ppdata without checks
  // of its own.
  if (!idata || !idata->pmethdata || idata->cMembers == 0) return E_INVALIDARG;
  for (UINT i = 0; i < idata->cMembers; ++i)
    if (!idata->pmethdata[i].szName || !idata->pmethdata[i].pfnInvoke ||
        (idata->pmethdata[i].cArgs > 0 && !idata->pmethdata[i].ppdata))
      return E_INVALIDARG;
  *typeInfo = new TDispTypeInfo(*idata);
  return S_OK;
}
