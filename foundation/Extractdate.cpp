/*
 * Splits a text into up to three separator-delimited fields, takes the leading integer of each,
 * widens two-digit years and encodes the result when the fields look like a date.
 */
#include "foundation/Extractdate.h"

#include <cwctype>
#include <string_view>

namespace vx {
namespace {

bool IsSeparator(wchar_t c) { return c == L'.' || c == L'/' || c == L'-'; }

// The leading decimal integer of a field, 0 without digits; saturates instead of overflowing, since any
// such value is out of range anyway.
int LeadingInteger(std::wstring_view field) {
  // " 9a" gives 9 and "-3" gives -3: blanks and one sign are skipped, and reading stops at the
  // first non-digit.
  std::size_t i = 0;
  while (i < field.size() && std::iswspace(static_cast<wint_t>(field[i]))) ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == L'+' || field[i] == L'-')) negative = field[i++] == L'-';
  long long value = 0;
  for (; i < field.size() && field[i] >= L'0' && field[i] <= L'9'; ++i)
    if (value < 1000000000) value = value * 10 + (field[i] - L'0');
  return static_cast<int>(negative ? -value : value);
}

}  // namespace

TDateTime ExtractDateYY_MM_DD(const UnicodeString& text) {
  std::wstring_view rest = text.Std();
  int parts[3] = {0, 0, 0};
  for (int& part : parts) {
    std::size_t start = 0;
    while (start < rest.size() && IsSeparator(rest[start])) ++start;
    // Leading separators are skipped, so "14..09.18" reads like "14.09.18". When the text runs
    // out, the remaining parts stay 0 and the date is refused below.
    if (start == rest.size()) break;
    std::size_t end = start;
    while (end < rest.size() && !IsSeparator(rest[end])) ++end;
    part = LeadingInteger(rest.substr(start, end - start));
    rest = rest.substr(end);
  }
  // "14.09.18" gives 14, 9 and 18, so the 18th of September 2014; fields after the third are
  // ignored, and years from 100 up are kept as written.
  int year = parts[0], month = parts[1], day = parts[2];
  if (year >= 71 && year <= 99) year += 1900;
  else if (year < 100) year += 2000;
  if (year != 0 && month != 0 && day != 0 && year <= 3000 && month <= 12 && day <= 31)
    return EncodeDate(year, month, day);
  return Date();
}

}  // namespace vx
