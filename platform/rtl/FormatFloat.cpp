#include "platform/rtl/FormatFloat.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>

#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

UnicodeString FormatFloat(const UnicodeString& picture, double value) {
  if (picture.IsEmpty()) return FloatToStr(value);
  if (!std::isfinite(value)) throw EConvertError(L"Cannot format a value that is not a finite number");
  int intZeros = 0, fracZeros = 0, fracDigits = 0;
  bool afterPoint = false, grouped = false;
  for (wchar_t c : picture.Std()) {
    if (c == L'.' && !afterPoint) {
      afterPoint = true;
    } else if (c == L',' && !afterPoint) {
      grouped = true;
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
  // printf rounds the binary value half to even; numeric fields round half away from zero. Beyond 15
  // decimals a double has no digits left to round, and scaling by the power of ten would overflow.
  double magnitude = std::fabs(value);
  if (fracDigits <= 15) {
    const double scale = std::pow(10.0, fracDigits);
    const double scaled = std::round(magnitude * scale);
    if (std::isfinite(scaled)) magnitude = scaled / scale;
  }
  // A finite double has at most 309 digits before the point.
  std::string text(static_cast<size_t>(fracDigits) + 320, '\0');
  text.resize(static_cast<size_t>(std::snprintf(text.data(), text.size(), "%.*f", fracDigits, magnitude)));
  std::string::size_type point = text.find('.');
  std::string whole = point == std::string::npos ? text : text.substr(0, point);
  std::string decimals = point == std::string::npos ? std::string() : text.substr(point + 1);
  while (static_cast<int>(decimals.size()) > fracZeros && !decimals.empty() && decimals.back() == '0') decimals.pop_back();
  if (whole == "0" && intZeros == 0) whole.clear();
  const size_t padding = whole.size() < static_cast<size_t>(intZeros) ? intZeros - whole.size() : 0;
  if (whole.empty() && padding == 0 && decimals.empty()) return UnicodeString(L"0");
  std::string digits = std::string(padding, '0') + whole;
  if (grouped)
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), 1, ',');
  std::string result = value < 0 && magnitude != 0.0 ? "-" : "";
  result.append(digits);
  if (!decimals.empty()) result.append(1, '.').append(decimals);
  return UnicodeString(result);
}
