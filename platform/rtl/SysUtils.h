// Conversions, formatting and text helpers of the run-time library. Every conversion is
// locale-independent: '.' is the decimal separator whatever the machine's locale says.
#pragma once

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/rtl/Exception.h"
#include "platform/rtl/UnicodeString.h"

// One argument of Format: an integer, a floating-point number, a character or a text.
class TFormatArg {
public:
  template <typename T>
    requires std::is_integral_v<T> && (!std::is_same_v<T, wchar_t>) && (!std::is_same_v<T, bool>)
  TFormatArg(T value) : FValue(static_cast<long long>(value)) {}
  TFormatArg(bool value) : FValue(static_cast<long long>(value)) {}
  TFormatArg(double value) : FValue(value) {}
  TFormatArg(float value) : FValue(static_cast<double>(value)) {}
  TFormatArg(long double value) : FValue(static_cast<double>(value)) {}
  TFormatArg(wchar_t value) : FValue(value) {}
  TFormatArg(const wchar_t* value) : FValue(UnicodeString(value)) {}
  TFormatArg(const char* value) : FValue(UnicodeString(value)) {}
  TFormatArg(const UnicodeString& value) : FValue(value) {}
  TFormatArg(const std::wstring& value) : FValue(UnicodeString(value)) {}

  const std::variant<long long, double, wchar_t, UnicodeString>& Value() const { return FValue; }

private:
  std::variant<long long, double, wchar_t, UnicodeString> FValue;
};

// printf-style formatting: %s, %d, %i, %u, %x, %X, %c, %f, %e, %g, %%, with flags, width and precision.
// A conversion that does not fit its argument, or a missing argument, raises EConvertError.
UnicodeString FormatArgs(const UnicodeString& format, const std::vector<TFormatArg>& args);

template <typename... Args>
UnicodeString Format(const UnicodeString& format, const Args&... args) {
  return FormatArgs(format, std::vector<TFormatArg>{TFormatArg(args)...});
}

UnicodeString IntToStr(long long value);
UnicodeString IntToHex(long long value, int digits);
// Shortest of up to 15 significant digits, as numbers are written in the stored files: 2.5 -> "2.5",
// 3.0 -> "3".
UnicodeString FloatToStr(double value);

// Strict integer conversion: optional sign, then decimal digits, or hexadecimal digits after '$', 'x',
// 'X', "0x" or "0X"; nothing else, no blanks; the empty text fails; the value must fit in 32 bits.
bool TryStrToInt(const UnicodeString& text, int& value);
int StrToInt(const UnicodeString& text);  // raises EConvertError
int StrToIntDef(const UnicodeString& text, int defaultValue);
bool TryStrToInt64(const UnicodeString& text, long long& value);
long long StrToInt64(const UnicodeString& text);
// The value of a sign and a magnitude read apart, wrapping as two's complement does; computed in
// unsigned arithmetic, so that the most negative value (magnitude 2^63) is no overflow.
constexpr long long SignedFromMagnitude(unsigned long long magnitude, bool negative) {
  return static_cast<long long>(negative ? 0 - magnitude : magnitude);
}

// Strict floating-point conversion: optional sign, digits with '.' as decimal separator (at least one
// digit), optional exponent; nothing else; the empty text fails.
bool TryStrToFloat(const UnicodeString& text, double& value);
double StrToFloat(const UnicodeString& text);  // raises EConvertError
double StrToFloatDef(const UnicodeString& text, double defaultValue);

UnicodeString Trim(const UnicodeString& text);
UnicodeString TrimLeft(const UnicodeString& text);
UnicodeString TrimRight(const UnicodeString& text);

// Text from outside the program (a server's reply, a recipient entry, a file name, a table value) made
// safe to put into a message, where it enters the message: every control character but tab (C0 with
// LF and CR, DEL, C1) becomes \xNN, so that it can neither start a line of its own, move the caret nor
// start an escape sequence on a terminal or in a log; the line and paragraph separators (U+2028,
// U+2029), which break a line in a message box, and the bidirectional embeddings, overrides and
// isolates (U+202A to U+202E, U+2066 to U+2069), which reorder what a terminal shows, become \uNNNN
// ("\u202e"). Everything else stays as it is, so escaping escaped text changes nothing.
UnicodeString EscapeControlCharacters(const UnicodeString& text);
// The same in double quotes: how a message names a file, a setting or a reply from outside.
UnicodeString ShownQuoted(const UnicodeString& text);
// A library's own text of a failure (what()), escaped: it may carry a path or a reply from outside.
UnicodeString ShownFailure(const std::exception& failure);

// Upper- and lower-casing by one Unicode rule of our own (Latin, Greek, Cyrillic), independent of the
// machine's installed locales. The Ansi forms are the same rule: they exist because callers name them.
wchar_t UpCaseChar(wchar_t c);
wchar_t LowCaseChar(wchar_t c);
UnicodeString UpperCase(const UnicodeString& text);
UnicodeString LowerCase(const UnicodeString& text);
inline UnicodeString AnsiUpperCase(const UnicodeString& text) { return UpperCase(text); }
inline UnicodeString AnsiLowerCase(const UnicodeString& text) { return LowerCase(text); }
int CompareText(const UnicodeString& a, const UnicodeString& b);  // without regard to case; <0, 0, >0
bool SameText(const UnicodeString& a, const UnicodeString& b);
inline int AnsiCompareText(const UnicodeString& a, const UnicodeString& b) { return CompareText(a, b); }
inline bool AnsiSameText(const UnicodeString& a, const UnicodeString& b) { return SameText(a, b); }
int CompareStr(const UnicodeString& a, const UnicodeString& b);

UnicodeString StringOfChar(wchar_t c, int count);
UnicodeString StringReplaceAll(const UnicodeString& text, const UnicodeString& from, const UnicodeString& to);
