/*
 * Gives result codes their text and converts variants to the types the dispatch layer declares.
 * VariantChangeType builds the new value in a separate variant and writes it back only after every
 * step succeeds, so a failed conversion leaves the input untouched. Each numeric target reads its
 * source through ToNumber, and the integer target then also passes through ToInteger.
 */
#include "platform/web/ComTypes.h"

#include <cmath>
#include <limits>

#include "platform/rtl/SysUtils.h"

UnicodeString HResultText(HRESULT hr) {
  switch (hr) {
    case S_OK: return L"The operation completed successfully.";
    case E_NOTIMPL: return L"Not implemented.";
    case E_NOINTERFACE: return L"No such interface supported.";
    case E_POINTER: return L"Invalid pointer.";
    case E_ACCESSDENIED: return L"Access is denied.";
    case E_INVALIDARG: return L"The parameter is incorrect.";
    case E_OUTOFMEMORY: return L"Not enough memory.";
    case DISP_E_MEMBERNOTFOUND: return L"Member not found.";
    case DISP_E_TYPEMISMATCH: return L"Type mismatch.";
    case DISP_E_UNKNOWNNAME: return L"Unknown name.";
    case DISP_E_NONAMEDARGS: return L"Does not support named arguments.";
    case DISP_E_EXCEPTION: return L"Exception occurred.";
    case DISP_E_OVERFLOW: return L"Out of present range.";
    case DISP_E_BADINDEX: return L"Invalid index.";
    case DISP_E_BADPARAMCOUNT: return L"Invalid number of parameters.";
    // A code with no case here, such as E_FAIL, reads as "Unspecified error (80004005).".
    default: return L"Unspecified error (" + IntToHex(static_cast<std::uint32_t>(hr), 8) + L").";
  }
}

namespace {

// Numbers go to integers rounded half to even, as the dispatch layer has always rounded.
HRESULT ToInteger(double value, LONG& out) {
  if (std::isnan(value)) return DISP_E_TYPEMISMATCH;
  // Under the default rounding mode halves go to even: 2.5 gives 2, 3.5 gives 4.
  const double rounded = std::nearbyint(value);
  // The range is checked after rounding, so 2147483647.4 fits while 2147483647.6 overflows.
  if (rounded < std::numeric_limits<LONG>::min() || rounded > std::numeric_limits<LONG>::max()) return DISP_E_OVERFLOW;
  out = static_cast<LONG>(rounded);
  return S_OK;
}

HRESULT ToNumber(const VARIANT& v, double& out) {
  switch (v.vt) {
    case VT_EMPTY: out = 0; return S_OK;
    case VT_I4:
    case VT_INT: out = v.lVal; return S_OK;
    case VT_R8: out = v.dblVal; return S_OK;
    // True counts as -1, the value VARIANT_TRUE has.
    case VT_BOOL: out = v.boolVal ? -1 : 0; return S_OK;
    // The text is trimmed first, so " 12 " reads as 12.
    case VT_BSTR: return TryStrToFloat(Trim(v.bstrVal), out) ? S_OK : DISP_E_TYPEMISMATCH;
    default: return DISP_E_TYPEMISMATCH;
  }
}

}  // namespace

HRESULT VariantChangeType(VARIANT* v, VARTYPE to) {
  if (!v) return E_INVALIDARG;
  // A variant already of the target type is left as it is.
  if (v->vt == to) return S_OK;
  VARIANT result;
  result.vt = to;
  switch (to) {
    case VT_BSTR:
      switch (v->vt) {
        // An empty variant becomes empty text, since bstrVal keeps its default.
        case VT_EMPTY: break;
        case VT_I4:
        case VT_INT: result.bstrVal = IntToStr(v->lVal); break;
        case VT_R8:
          // Infinities and NaN report overflow instead of turning into text.
          if (!std::isfinite(v->dblVal)) return DISP_E_OVERFLOW;
          result.bstrVal = FloatToStr(v->dblVal);
          break;
        case VT_BOOL: result.bstrVal = v->boolVal ? L"True" : L"False"; break;
        default: return DISP_E_TYPEMISMATCH;
      }
      break;
    case VT_I4:
    case VT_INT: {
      double number = 0;
      if (HRESULT hr = ToNumber(*v, number); FAILED(hr)) return hr;
      if (HRESULT hr = ToInteger(number, result.lVal); FAILED(hr)) return hr;
      break;
    }
    case VT_R8:
      if (HRESULT hr = ToNumber(*v, result.dblVal); FAILED(hr)) return hr;
      break;
    case VT_BOOL: {
      double number = 0;
      if (HRESULT hr = ToNumber(*v, number); FAILED(hr)) return hr;
      // No rounding happens here, so 0.4 or the text "0.4" gives true.
      result.boolVal = number != 0 ? VARIANT_TRUE : VARIANT_FALSE;
      break;
    }
    // Converting to VT_EMPTY drops the value.
    case VT_EMPTY: break;
    default: return DISP_E_TYPEMISMATCH;
  }
  *v = std::move(result);
  return S_OK;
}
