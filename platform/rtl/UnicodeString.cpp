/*
 * Defines the string's members over the wrapped std::wstring. Text conversions go through the
 * CodePage functions, and numeric parsing goes through SysUtils. Each 1-based position is turned
 * into a 0-based wstring index. Out-of-range positions are clamped or ignored, except operator[],
 * which throws ERangeError. Case and trim operations return new strings and leave this one
 * unchanged.
 */
#include "platform/rtl/UnicodeString.h"

#include <algorithm>

#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

UnicodeString::UnicodeString(const wchar_t* text) : FData(text ? text : L"") {}
// A null pointer or a length of 0 or less gives the empty string; otherwise exactly length
// characters are copied from text.
UnicodeString::UnicodeString(const wchar_t* text, int length)
    : FData(text && length > 0 ? std::wstring(text, static_cast<std::size_t>(length)) : std::wstring()) {}
UnicodeString::UnicodeString(const char* utf8) : FData(utf8 ? rtl::Utf8ToWide(utf8) : std::wstring()) {}
UnicodeString::UnicodeString(const std::string& utf8) : FData(rtl::Utf8ToWide(utf8)) {}
UnicodeString::UnicodeString(int value) : FData(std::to_wstring(value)) {}
UnicodeString::UnicodeString(unsigned value) : FData(std::to_wstring(value)) {}
UnicodeString::UnicodeString(long value) : FData(std::to_wstring(value)) {}
UnicodeString::UnicodeString(long long value) : FData(std::to_wstring(value)) {}
UnicodeString::UnicodeString(double value) : UnicodeString(FloatToStr(value)) {}

UnicodeString UnicodeString::FromAnsi(std::string_view windows1252) {
  return UnicodeString(rtl::Windows1252ToWide(windows1252));
}
UnicodeString UnicodeString::FromUtf8(std::string_view utf8) { return UnicodeString(rtl::Utf8ToWide(utf8)); }
std::string UnicodeString::ToAnsi() const { return rtl::WideToWindows1252(FData); }
std::string UnicodeString::ToUtf8() const { return rtl::WideToUtf8(FData); }

// A negative length empties the string; growing pads with L'\0'.
UnicodeString& UnicodeString::SetLength(int length) {
  FData.resize(length > 0 ? static_cast<std::size_t>(length) : 0, L'\0');
  return *this;
}

wchar_t& UnicodeString::operator[](int index) {
  if (index < 1 || index > Length()) throw ERangeError(Format(L"Character index out of bounds (%d)", index));
  return FData[static_cast<std::size_t>(index - 1)];
}

wchar_t UnicodeString::operator[](int index) const {
  if (index < 1 || index > Length()) throw ERangeError(Format(L"Character index out of bounds (%d)", index));
  return FData[static_cast<std::size_t>(index - 1)];
}

// A start below 1 shortens the count by the shortfall: SubString(-1, 5) becomes index 1, count 3,
// giving the first three characters. substr then cuts any count that runs past the end.
UnicodeString UnicodeString::SubString(int index, int count) const {
  if (index < 1) {
    count += index - 1;
    index = 1;
  }
  if (count <= 0 || index > Length()) return UnicodeString();
  return UnicodeString(FData.substr(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count)));
}

// An empty sub is reported as absent (0), not found at 1.
int UnicodeString::Pos(const UnicodeString& sub) const {
  if (sub.IsEmpty()) return 0;
  std::size_t p = FData.find(sub.FData);
  return p == std::wstring::npos ? 0 : static_cast<int>(p) + 1;
}

int UnicodeString::LastDelimiter(const UnicodeString& delimiters) const {
  std::size_t p = FData.find_last_of(delimiters.FData);
  return p == std::wstring::npos ? 0 : static_cast<int>(p) + 1;
}

bool UnicodeString::IsDelimiter(const UnicodeString& delimiters, int index) const {
  if (index < 1 || index > Length()) return false;
  return delimiters.FData.find(FData[static_cast<std::size_t>(index - 1)]) != std::wstring::npos;
}

// An index outside 1..Length() or a count of 0 or less changes nothing; erase cuts a count past
// the end.
UnicodeString& UnicodeString::Delete(int index, int count) {
  if (index < 1 || index > Length() || count <= 0) return *this;
  FData.erase(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count));
  return *this;
}

// Out-of-range positions insert at the nearest end: below 1 at the front, beyond Length()+1 at the
// back.
UnicodeString& UnicodeString::Insert(const UnicodeString& text, int index) {
  if (index < 1) index = 1;
  if (index > Length() + 1) index = Length() + 1;
  FData.insert(static_cast<std::size_t>(index - 1), text.FData);
  return *this;
}

UnicodeString UnicodeString::UpperCase() const {
  std::wstring s = FData;
  std::transform(s.begin(), s.end(), s.begin(), UpCaseChar);
  return UnicodeString(std::move(s));
}

UnicodeString UnicodeString::LowerCase() const {
  std::wstring s = FData;
  std::transform(s.begin(), s.end(), s.begin(), LowCaseChar);
  return UnicodeString(std::move(s));
}

namespace {
// Compares code values, so NUL, tab, CR, LF and every other code below 32 count as blank, along
// with the space.
bool IsBlankOrControl(wchar_t c) { return c <= L' '; }
}  // namespace

UnicodeString UnicodeString::Trim() const { return TrimLeft().TrimRight(); }

UnicodeString UnicodeString::TrimLeft() const {
  auto it = std::find_if_not(FData.begin(), FData.end(), IsBlankOrControl);
  return UnicodeString(std::wstring(it, FData.end()));
}

// it.base() points just past the last kept character; for an all-blank string it is begin(),
// giving the empty string.
UnicodeString UnicodeString::TrimRight() const {
  auto it = std::find_if_not(FData.rbegin(), FData.rend(), IsBlankOrControl);
  return UnicodeString(std::wstring(FData.begin(), it.base()));
}

int UnicodeString::ToInt() const { return StrToInt(*this); }
int UnicodeString::ToIntDef(int defaultValue) const { return StrToIntDef(*this, defaultValue); }
double UnicodeString::ToDouble() const { return StrToFloat(*this); }
