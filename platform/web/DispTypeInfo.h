// Type information built from a dispatch table: each entry names a method, its parameters' variant
// types and its result type, and reaches the object through a member-function pointer (not a
// virtual-table slot). Invoke converts the arguments to the declared types before calling.
#pragma once

#include <type_traits>
#include <utility>

#include "platform/web/ComTypes.h"

enum CALLCONV { CC_CDECL = 1, CC_STDCALL = 4 };

// Calls the entry's method on instance with arguments already converted, in declaration order.
using DISPMETHOD = HRESULT (*)(void* instance, VARIANT* args, VARIANT* result);

struct PARAMDATA {
  LPOLESTR szName;
  VARTYPE vt;
};

struct METHODDATA {
  LPOLESTR szName;
  PARAMDATA* ppdata;
  DISPID dispid;
  UINT iMeth;  // the slot the method has in its class, kept for the record
  CALLCONV cc;
  UINT cArgs;
  WORD wFlags;
  VARTYPE vtReturn;
  DISPMETHOD pfnInvoke;
};

struct INTERFACEDATA {
  METHODDATA* pmethdata;
  UINT cMembers;
};

// Builds type information over the table, which must outlive it; E_INVALIDARG for an empty table or
// out pointer. Names are matched without regard to case.
HRESULT CreateDispTypeInfo(INTERFACEDATA* idata, LCID lcid, ITypeInfo** typeInfo);

namespace dispatch_detail {

template <class T>
T FromVariant(const VARIANT& v) {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, UnicodeString>) return v.bstrVal;
  else if constexpr (std::is_same_v<U, bool>) return v.boolVal != VARIANT_FALSE;
  else if constexpr (std::is_same_v<U, double>) return v.dblVal;
  else {
    static_assert(std::is_same_v<U, int>, "parameters are UnicodeString, int, double or bool");
    return v.lVal;
  }
}

template <class R>
void ToVariant(R&& value, VARIANT& out) {
  using U = std::remove_cvref_t<R>;
  if constexpr (std::is_same_v<U, UnicodeString>) {
    out.vt = VT_BSTR;
    out.bstrVal = std::forward<R>(value);
  } else if constexpr (std::is_same_v<U, bool>) {
    out.vt = VT_BOOL;
    out.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
  } else if constexpr (std::is_same_v<U, double>) {
    out.vt = VT_R8;
    out.dblVal = value;
  } else {
    static_assert(std::is_same_v<U, int>, "results are UnicodeString, int, double or bool");
    out.vt = VT_INT;
    out.lVal = value;
  }
}

template <auto Method, class C, class R, class... A, std::size_t... I>
HRESULT Call(void* instance, VARIANT* args, VARIANT* result, std::index_sequence<I...>) {
  C& object = *static_cast<C*>(instance);
  if constexpr (std::is_void_v<R>) {
    (object.*Method)(FromVariant<A>(args[I])...);
    if (result) VariantClear(result);
  } else {
    R value = (object.*Method)(FromVariant<A>(args[I])...);
    if (result) ToVariant(std::move(value), *result);
  }
  return S_OK;
}

template <auto Method, class F>
struct Thunk;

template <auto Method, class C, class R, class... A>
struct Thunk<Method, R (C::*)(A...)> {
  static HRESULT Invoke(void* instance, VARIANT* args, VARIANT* result) {
    return Call<Method, C, R, A...>(instance, args, result, std::index_sequence_for<A...>{});
  }
};

}  // namespace dispatch_detail

// The entry's caller for a member function: DispMethod<&TMyCallBack::SayHello1>().
template <auto Method>
constexpr DISPMETHOD DispMethod() {
  return &dispatch_detail::Thunk<Method, decltype(Method)>::Invoke;
}
