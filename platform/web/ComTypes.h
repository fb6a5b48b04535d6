// The small part of the component object model that the web-browser host speaks: result codes,
// interface identifiers, variants, dispatch parameters and the interfaces IUnknown, IDispatch,
// ITypeInfo, IDocHostUIHandler and ICustomDoc. Objects count their own references and end in Release.
#pragma once

#include <cstdint>

#include "platform/rtl/UnicodeString.h"

using HRESULT = std::int32_t;
using ULONG = std::uint32_t;
using LONG = std::int32_t;
using UINT = unsigned;
using DWORD = std::uint32_t;
using WORD = std::uint16_t;
using LCID = std::uint32_t;
using DISPID = std::int32_t;
using MEMBERID = DISPID;
using VARTYPE = std::uint16_t;
using BOOL = int;
using LPOLESTR = const wchar_t*;

constexpr HRESULT MakeHResult(std::uint32_t code) { return static_cast<HRESULT>(code); }
constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = MakeHResult(0x80004001);
constexpr HRESULT E_NOINTERFACE = MakeHResult(0x80004002);
constexpr HRESULT E_POINTER = MakeHResult(0x80004003);
constexpr HRESULT E_FAIL = MakeHResult(0x80004005);
constexpr HRESULT E_ACCESSDENIED = MakeHResult(0x80070005);
constexpr HRESULT E_OUTOFMEMORY = MakeHResult(0x8007000E);
constexpr HRESULT E_INVALIDARG = MakeHResult(0x80070057);
constexpr HRESULT DISP_E_MEMBERNOTFOUND = MakeHResult(0x80020003);
constexpr HRESULT DISP_E_TYPEMISMATCH = MakeHResult(0x80020005);
constexpr HRESULT DISP_E_UNKNOWNNAME = MakeHResult(0x80020006);
constexpr HRESULT DISP_E_NONAMEDARGS = MakeHResult(0x80020007);
constexpr HRESULT DISP_E_EXCEPTION = MakeHResult(0x80020009);
constexpr HRESULT DISP_E_OVERFLOW = MakeHResult(0x8002000A);
constexpr HRESULT DISP_E_BADINDEX = MakeHResult(0x8002000B);
constexpr HRESULT DISP_E_BADPARAMCOUNT = MakeHResult(0x8002000E);
constexpr DISPID DISPID_UNKNOWN = -1;
constexpr LCID LOCALE_SYSTEM_DEFAULT = 0x0800;

inline bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
inline bool FAILED(HRESULT hr) { return hr < 0; }
// A short English text for a result code, as scripts see it in their Error ("Unknown name.").
UnicodeString HResultText(HRESULT hr);

struct GUID {
  std::uint32_t Data1;
  std::uint16_t Data2;
  std::uint16_t Data3;
  std::uint8_t Data4[8];
  friend bool operator==(const GUID&, const GUID&) = default;
};
using IID = GUID;
using REFIID = const IID&;

inline constexpr IID IID_NULL{0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
inline constexpr IID IID_IUnknown{0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IDispatch{0x00020400, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_ITypeInfo{0x00020401, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IDocHostUIHandler{0xBD3F23C0, 0xD43E, 0x11CF, {0x89, 0x3B, 0x00, 0xAA, 0x00, 0xBD, 0xCE, 0x1A}};
inline constexpr IID IID_ICustomDoc{0x3050F3F0, 0x98B5, 0x11CF, {0xBB, 0x82, 0x00, 0xAA, 0x00, 0xBD, 0xCE, 0x0B}};

enum VARENUM : VARTYPE {
  VT_EMPTY = 0, VT_NULL = 1, VT_I4 = 3, VT_R8 = 5, VT_BSTR = 8, VT_DISPATCH = 9, VT_ERROR = 10, VT_BOOL = 11,
  VT_INT = 22
};
using VARIANT_BOOL = std::int16_t;
constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

// A variant with value semantics: the field that vt names holds the value (strings are owned).
struct VARIANT {
  VARTYPE vt = VT_EMPTY;
  LONG lVal = 0;  // VT_I4, VT_INT, VT_ERROR
  double dblVal = 0;
  VARIANT_BOOL boolVal = VARIANT_FALSE;
  UnicodeString bstrVal;
};
inline void VariantInit(VARIANT* v) { *v = VARIANT{}; }
inline HRESULT VariantClear(VARIANT* v) {
  *v = VARIANT{};
  return S_OK;
}
// Converts in place as the dispatch layer does for declared parameter types: numbers from text,
// text from numbers; DISP_E_TYPEMISMATCH or DISP_E_OVERFLOW when the value does not fit.
HRESULT VariantChangeType(VARIANT* v, VARTYPE to);

enum : WORD { DISPATCH_METHOD = 1, DISPATCH_PROPERTYGET = 2, DISPATCH_PROPERTYPUT = 4 };

// Arguments in reverse order, as the dispatch convention has them: rgvarg[cArgs - 1] is the first.
struct DISPPARAMS {
  VARIANT* rgvarg = nullptr;
  DISPID* rgdispidNamedArgs = nullptr;
  UINT cArgs = 0;
  UINT cNamedArgs = 0;
};

struct EXCEPINFO {
  WORD wCode = 0;
  UnicodeString bstrSource;
  UnicodeString bstrDescription;
  HRESULT scode = S_OK;
};

struct POINT {
  LONG x = 0;
  LONG y = 0;
};

// Interface pointers are never deleted: Release ends the object when its count reaches 0.
struct IUnknown {
  virtual HRESULT QueryInterface(REFIID riid, void** ppvObject) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

protected:
  ~IUnknown() = default;
};

struct ITypeInfo : IUnknown {
  virtual HRESULT GetIDsOfNames(LPOLESTR* names, UINT count, MEMBERID* memberIds) = 0;
  virtual HRESULT Invoke(void* instance, MEMBERID memberId, WORD flags, DISPPARAMS* params, VARIANT* result,
                         EXCEPINFO* excepInfo, UINT* argErr) = 0;

protected:
  ~ITypeInfo() = default;
};

struct IDispatch : IUnknown {
  virtual HRESULT GetTypeInfoCount(UINT* count) = 0;
  virtual HRESULT GetTypeInfo(UINT index, LCID lcid, ITypeInfo** typeInfo) = 0;
  virtual HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid, DISPID* dispIds) = 0;
  virtual HRESULT Invoke(DISPID dispId, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                         EXCEPINFO* excepInfo, UINT* argErr) = 0;

protected:
  ~IDispatch() = default;
};

// The interfaces the document host passes along but this host never looks into.
struct IOleCommandTarget;
struct IOleInPlaceActiveObject;
struct IOleInPlaceFrame;
struct IOleInPlaceUIWindow;
struct IDropTarget;
struct IDataObject;
struct DOCHOSTUIINFO;
struct MSG;
struct RECT;

struct IDocHostUIHandler : IUnknown {
  virtual HRESULT ShowContextMenu(DWORD id, POINT* point, IUnknown* commandTarget, IDispatch* object) = 0;
  virtual HRESULT GetHostInfo(DOCHOSTUIINFO* info) = 0;
  virtual HRESULT ShowUI(DWORD id, IOleInPlaceActiveObject* activeObject, IOleCommandTarget* commandTarget,
                         IOleInPlaceFrame* frame, IOleInPlaceUIWindow* doc) = 0;
  virtual HRESULT HideUI() = 0;
  virtual HRESULT UpdateUI() = 0;
  virtual HRESULT EnableModeless(BOOL enable) = 0;
  virtual HRESULT OnDocWindowActivate(BOOL activate) = 0;
  virtual HRESULT OnFrameWindowActivate(BOOL activate) = 0;
  virtual HRESULT ResizeBorder(const RECT* border, IOleInPlaceUIWindow* window, BOOL frameWindow) = 0;
  virtual HRESULT TranslateAcceleratorW(MSG* msg, const GUID* group, DWORD commandId) = 0;
  virtual HRESULT GetOptionKeyPath(wchar_t** key, DWORD reserved) = 0;
  virtual HRESULT GetDropTarget(IDropTarget* dropTarget, IDropTarget** replacement) = 0;
  virtual HRESULT GetExternal(IDispatch** dispatch) = 0;
  virtual HRESULT TranslateUrl(DWORD translate, wchar_t* url, wchar_t** translated) = 0;
  virtual HRESULT FilterDataObject(IDataObject* object, IDataObject** replacement) = 0;

protected:
  ~IDocHostUIHandler() = default;
};

struct ICustomDoc : IUnknown {
  virtual HRESULT SetUIHandler(IDocHostUIHandler* handler) = 0;

protected:
  ~ICustomDoc() = default;
};

// Context-menu identifiers the browser passes to ShowContextMenu.
enum : DWORD { CONTEXT_MENU_DEFAULT = 0, CONTEXT_MENU_IMAGE = 1, CONTEXT_MENU_CONTROL = 2, CONTEXT_MENU_TEXTSELECT = 4,
               CONTEXT_MENU_ANCHOR = 5 };
