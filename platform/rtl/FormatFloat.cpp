#include "platform/rtl/FormatFloat.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

UnicodeString FormatFloat(const UnicodeString& picture, double value) {
  if (picture.IsEmpty()) return FloatToStr(value);
  if (!std::isfinite(value)) throw EConvertError(L"Cannot format a value that is not a finite number");
  int intZeros = 0, fracZeros = 0, fracDigits = 0;
  bool afterPoint = false;
  for (wchar_t c : picture.Std()) {
    if (c == L'.' && !afterPoint) {
      afterPoint = true;
    } else if (c == L'0' || c == L'#') {
      if (!afterPoint) {
        if (c == L'0') ++intZeros;
      } else {
        ++fracDigits;
        // A '#' after a '0' would leave a gap in the decimals: only leading zeros count as required.
        if (c == L'0' && fracZeros == fracDigits - 1) ++fracZeros;
      }
    } else {
      throw EConvertError(L"Unsupported character in the number picture '" + picture + L"'");
    }
  }
  // printf rounds the binary value half to even; numeric fields round half away from zero.
  const double scale = std::pow(10.0, fracDigits);
  double magnitude = std::round(std::fabs(value) * scale) / scale;
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.*f", fracDigits, magnitude);
  std::string text(buffer);
  std::string::size_type point = text.find('.');
  std::string whole = point == std::string::npos ? text : text.substr(0, point);
  std::string decimals = point == std::string::npos ? std::string() : text.substr(point + 1);
  while (static_cast<int>(decimals.size()) > fracZeros && !decimals.empty() && decimals.back() == '0') decimals.pop_back();
  if (whole == "0" && intZeros == 0) whole.clear();
  const size_t padding = whole.size() < static_cast<size_t>(intZeros) ? intZeros - whole.size() : 0;
  if (whole.empty() && padding == 0 && decimals.empty()) return UnicodeString(L"0");
  std::string result = value < 0 && magnitude != 0.0 ? "-" : "";
  result.append(padding, '0').append(whole);
  if (!decimals.empty()) result.append(1, '.').append(decimals);
  return UnicodeString(result);
}
