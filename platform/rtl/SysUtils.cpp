/*
 * Implements the run-time library's conversions and text helpers over UnicodeString's wide text.
 * FormatArgs parses each printf-style specifier itself and rebuilds a narrow spec. Numbers then go
 * to snprintf through PrintfNumber, while %s and %c are padded by PadText. Integer parsing splits
 * sign, base and digits in ParseInteger and lets ParseUnsignedDigits reject overflow before it
 * happens; floats take an exact fast path or from_chars. Case mapping is arithmetic in UpCaseChar
 * and LowCaseChar, on which CompareText and SameText build.
 */
#include "platform/rtl/SysUtils.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cwchar>

namespace {

[[noreturn]] void RaiseFormatError(const UnicodeString& format) {
  throw EConvertError(L"Format '" + format + L"' invalid or incompatible with argument");
}

// snprintf returns the length it needed: output under 512 bytes is returned at once, else a buffer
// of n+1 is filled by a second call and its terminator dropped (a width of 600 takes that path); a
// negative return gives the empty text.
UnicodeString PrintfNumber(const std::string& spec, long long i, double d, bool isDouble) {
  char buffer[512];
  int n = isDouble ? std::snprintf(buffer, sizeof buffer, spec.c_str(), d)
                   : std::snprintf(buffer, sizeof buffer, spec.c_str(), i);
  if (n < 0) return UnicodeString();
  if (static_cast<std::size_t>(n) < sizeof buffer) return UnicodeString::FromUtf8(std::string_view(buffer, n));
  std::string big(static_cast<std::size_t>(n) + 1, '\0');
  isDouble ? std::snprintf(big.data(), big.size(), spec.c_str(), d)
           : std::snprintf(big.data(), big.size(), spec.c_str(), i);
  big.resize(static_cast<std::size_t>(n));
  return UnicodeString::FromUtf8(big);
}

// Pads with spaces on the side the '-' flag chose; a width of -1 (none given) or one not above the
// length returns the text unchanged.
UnicodeString PadText(const UnicodeString& text, int width, bool left) {
  if (width <= text.Length()) return text;
  UnicodeString pad = StringOfChar(L' ', width - text.Length());
  return left ? text + pad : pad + text;
}

// Every character from start to the end of s must be a digit of the base, so trailing text or no
// digit at all fails, and the result never exceeds limit.
bool ParseUnsignedDigits(const std::wstring& s, std::size_t start, int base, unsigned long long limit,
                         unsigned long long& out) {
  if (start >= s.size()) return false;
  unsigned long long v = 0;
  for (std::size_t i = start; i < s.size(); ++i) {
    wchar_t c = s[i];
    int digit;
    if (c >= L'0' && c <= L'9') digit = c - L'0';
    else if (base == 16 && c >= L'a' && c <= L'f') digit = c - L'a' + 10;
    else if (base == 16 && c >= L'A' && c <= L'F') digit = c - L'A' + 10;
    else return false;
    // Checked before the step, which could wrap around for a limit at the top of the range.
    if (v > (limit - static_cast<unsigned long long>(digit)) / static_cast<unsigned long long>(base)) return false;
    v = v * base + digit;
  }
  out = v;
  return true;
}

// Parses the strict integer syntax into a magnitude and sign; hexadecimal values may use the whole
// unsigned range of the target (so $FFFFFFFF is -1 for 32 bits, as a 32-bit word written in
// hexadecimal means it).
bool ParseInteger(const UnicodeString& text, bool is64, long long& value) {
  const std::wstring& s = text.Std();
  std::size_t i = 0;
  bool negative = false;
  // The sign is read only before the base prefix, so "$-1" fails in ParseUnsignedDigits at the
  // '-'.
  if (i < s.size() && (s[i] == L'+' || s[i] == L'-')) negative = s[i++] == L'-';
  int base = 10;
  if (i < s.size() && s[i] == L'$') {
    base = 16;
    ++i;
  } else if (i < s.size() && (s[i] == L'x' || s[i] == L'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < s.size() && s[i] == L'0' && (s[i + 1] == L'x' || s[i + 1] == L'X')) {
    base = 16;
    i += 2;
  }
  const unsigned long long signedMax = is64 ? static_cast<unsigned long long>(LLONG_MAX) : INT_MAX;
  const unsigned long long hexMax = is64 ? ULLONG_MAX : UINT_MAX;
  unsigned long long magnitude;
  // Decimal allows one more than the signed maximum so that the most negative value parses: for 32
  // bits "-2147483648" has magnitude 2147483648, exactly the limit.
  if (!ParseUnsignedDigits(s, i, base, base == 16 ? hexMax : signedMax + 1, magnitude)) return false;
  // A full-width hexadecimal value reads as two's complement.
  if (base != 16 && !negative && magnitude > signedMax) return false;
  const long long full = SignedFromMagnitude(magnitude, negative);
  // For 32 bits the value keeps its low 32 bits read as signed, so "$80000000" gives -2147483648.
  value = is64 ? full : static_cast<int>(static_cast<unsigned>(full));
  return true;
}

}  // namespace

// Literal characters are copied through; each '%' starts a specifier that takes the next argument
// in order, and arguments left over when the format ends are ignored.
UnicodeString FormatArgs(const UnicodeString& format, const std::vector<TFormatArg>& args) {
  const std::wstring& f = format.Std();
  std::wstring out;
  out.reserve(f.size() + 16);
  std::size_t next = 0;
  for (std::size_t i = 0; i < f.size(); ++i) {
    if (f[i] != L'%') {
      out += f[i];
      continue;
    }
    if (++i >= f.size()) RaiseFormatError(format);
    if (f[i] == L'%') {
      out += L'%';
      continue;
    }
    std::string flags;
    while (i < f.size() && std::wcschr(L"-+ #0", f[i]) && f[i] != 0) flags += static_cast<char>(f[i++]);
    int width = -1, precision = -1;
    if (i < f.size() && f[i] >= L'0' && f[i] <= L'9') {
      width = 0;
      while (i < f.size() && f[i] >= L'0' && f[i] <= L'9') width = width * 10 + (f[i++] - L'0');
    }
    if (i < f.size() && f[i] == L'.') {
      ++i;
      precision = 0;
      while (i < f.size() && f[i] >= L'0' && f[i] <= L'9') precision = precision * 10 + (f[i++] - L'0');
    }
    while (i < f.size() && (f[i] == L'l' || f[i] == L'h' || f[i] == L'L')) ++i;  // size prefixes
    // Running out of format or of arguments before the conversion letter raises; h, l and L were
    // skipped because every integer argument is already a long long.
    if (i >= f.size() || next >= args.size()) RaiseFormatError(format);
    const wchar_t type = f[i];
    const auto& v = args[next++].Value();
    std::string spec = "%" + flags;
    if (width >= 0) spec += std::to_string(width);
    if (precision >= 0) spec += "." + std::to_string(precision);
    const bool left = flags.find('-') != std::string::npos;
    switch (type) {
      case L'd': case L'i': case L'u': case L'x': case L'X': {
        if (!std::holds_alternative<long long>(v)) RaiseFormatError(format);
        // Integers always print through "ll": "%05x" with 255 becomes the spec "%05llx", giving
        // "000ff"; %i is sent as %d.
        char conv = type == L'i' ? 'd' : static_cast<char>(type);
        out += PrintfNumber(spec + "ll" + conv, std::get<long long>(v), 0, false).Std();
        break;
      }
      // An integer argument is accepted here and converted to double first.
      case L'f': case L'e': case L'E': case L'g': case L'G': {
        double d;
        if (std::holds_alternative<double>(v)) d = std::get<double>(v);
        else if (std::holds_alternative<long long>(v)) d = static_cast<double>(std::get<long long>(v));
        else RaiseFormatError(format);
        out += PrintfNumber(spec + static_cast<char>(type), 0, d, true).Std();
        break;
      }
      // Characters and strings are padded by PadText rather than snprintf, so only spaces pad them
      // and the '0' flag has no effect.
      case L'c': {
        wchar_t c;
        if (std::holds_alternative<wchar_t>(v)) c = std::get<wchar_t>(v);
        else if (std::holds_alternative<long long>(v)) c = static_cast<wchar_t>(std::get<long long>(v));
        else RaiseFormatError(format);
        out += PadText(UnicodeString(c), width, left).Std();
        break;
      }
      case L's': {
        UnicodeString text;
        if (std::holds_alternative<UnicodeString>(v)) text = std::get<UnicodeString>(v);
        else if (std::holds_alternative<wchar_t>(v)) text = UnicodeString(std::get<wchar_t>(v));
        else RaiseFormatError(format);
        // Precision keeps that many leading characters: "%.3s" of "abcdef" gives "abc", which a
        // width then pads.
        if (precision >= 0 && precision < text.Length()) text = text.SubString(1, precision);
        out += PadText(text, width, left).Std();
        break;
      }
      default:
        RaiseFormatError(format);
    }
  }
  return UnicodeString(std::move(out));
}

UnicodeString IntToStr(long long value) { return UnicodeString(std::to_wstring(value)); }

// digits is a minimum width filled with '0': IntToHex(255, 4) gives "00FF"; a longer value is
// never cut, and -1 prints as sixteen F's.
UnicodeString IntToHex(long long value, int digits) {
  return PrintfNumber("%0" + std::to_string(digits < 0 ? 0 : digits) + "llX", value, 0, false);
}

// %.15G already drops trailing zeros and chooses between plain and exponent form, so only the
// exponent text is rewritten below.
UnicodeString FloatToStr(double value) {
  if (std::isnan(value)) return L"NAN";
  if (std::isinf(value)) return value > 0 ? L"INF" : L"-INF";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15G", value);
  std::string s = buffer;
  std::size_t e = s.find('E');
  if (e != std::string::npos) {  // "1.5E-05" -> "1.5E-5", "1E+20" -> "1E20"
    std::string mantissa = s.substr(0, e), exponent = s.substr(e + 1);
    bool negative = exponent[0] == '-';
    // Skipping the sign and leading zeros leaves the exponent's significant digits; an exponent of
    // only zeros would become "0".
    std::size_t start = exponent.find_first_not_of("+-0");
    s = mantissa + "E" + (negative ? "-" : "") + (start == std::string::npos ? "0" : exponent.substr(start));
  }
  return UnicodeString::FromUtf8(s);
}

bool TryStrToInt(const UnicodeString& text, int& value) {
  long long v;
  if (!ParseInteger(text, false, v)) return false;
  value = static_cast<int>(v);
  return true;
}

int StrToInt(const UnicodeString& text) {
  int v;
  if (!TryStrToInt(text, v)) throw EConvertError(L"'" + text + L"' is not a valid integer value");
  return v;
}

int StrToIntDef(const UnicodeString& text, int defaultValue) {
  int v;
  return TryStrToInt(text, v) ? v : defaultValue;
}

bool TryStrToInt64(const UnicodeString& text, long long& value) { return ParseInteger(text, true, value); }

long long StrToInt64(const UnicodeString& text) {
  long long v;
  if (!TryStrToInt64(text, v)) throw EConvertError(L"'" + text + L"' is not a valid integer value");
  return v;
}

bool TryStrToFloat(const UnicodeString& text, double& value) {
  const std::wstring& s = text.Std();
  std::size_t i = 0, n = s.size();
  // The sign is read from the first character before parsing; the mantissa below collects only
  // digits, with the decimal point left out.
  const bool negative = n > 0 && s[0] == L'-';
  if (i < n && (s[i] == L'+' || s[i] == L'-')) ++i;
  std::size_t digits = 0, fractionDigits = 0;
  unsigned long long mantissa = 0;
  while (i < n && s[i] >= L'0' && s[i] <= L'9') mantissa = mantissa * 10 + (s[i++] - L'0'), ++digits;
  if (i < n && s[i] == L'.') {
    ++i;
    while (i < n && s[i] >= L'0' && s[i] <= L'9') mantissa = mantissa * 10 + (s[i++] - L'0'), ++digits, ++fractionDigits;
  }
  if (digits == 0) return false;
  bool exponent = false;
  if (i < n && (s[i] == L'e' || s[i] == L'E')) {
    exponent = true;
    ++i;
    if (i < n && (s[i] == L'+' || s[i] == L'-')) ++i;
    std::size_t expDigits = 0;
    while (i < n && s[i] >= L'0' && s[i] <= L'9') ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  if (i != n) return false;
  if (!exponent && digits <= 15) {
    // Both the digits and the power of ten are exact doubles, so one division rounds correctly.
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // Example "-12.50": mantissa 1250, fractionDigits 2, so 1250 / 100 = 12.5, then negated; with
    // at most 15 digits the mantissa stays below 10^15.
    const double magnitude = static_cast<double>(mantissa) / kPowersOfTen[fractionDigits];
    value = negative ? -magnitude : magnitude;
    return true;
  }
  // Only ASCII is left: read it without the locale, which could want another decimal separator.
  char narrow[64];
  std::string big;
  char* ascii = narrow;
  // Text of 64 or more characters gets a heap buffer of its own length instead of the fixed one.
  if (n >= sizeof narrow) {
    big.resize(n);
    ascii = big.data();
  }
  // from_chars does not take a leading '+', so it is skipped; after the checks above every
  // remaining character is ASCII, so narrowing to char keeps it.
  std::size_t skip = s[0] == L'+' ? 1 : 0;
  for (std::size_t k = skip; k < n; ++k) ascii[k - skip] = static_cast<char>(s[k]);
  double v = 0;
  auto result = std::from_chars(ascii, ascii + (n - skip), v);
  if (result.ec != std::errc()) return false;  // out of range
  value = v;
  return true;
}

double StrToFloat(const UnicodeString& text) {
  double v;
  if (!TryStrToFloat(text, v)) throw EConvertError(L"'" + text + L"' is not a valid floating point value");
  return v;
}

double StrToFloatDef(const UnicodeString& text, double defaultValue) {
  double v;
  return TryStrToFloat(text, v) ? v : defaultValue;
}

UnicodeString Trim(const UnicodeString& text) { return text.Trim(); }
UnicodeString TrimLeft(const UnicodeString& text) { return text.TrimLeft(); }
UnicodeString TrimRight(const UnicodeString& text) { return text.TrimRight(); }

UnicodeString EscapeControlCharacters(const UnicodeString& text) {
  static const wchar_t kHexDigits[] = L"0123456789abcdef";
  const auto isControl = [](wchar_t c) { return (c < 0x20 && c != L'\t') || (c >= 0x7F && c <= 0x9F); };
  // The line and paragraph separators start a line of their own in a message box; the bidirectional
  // controls reorder what a terminal or a box shows.
  const auto isLayoutControl = [](wchar_t c) {
    return c == 0x2028 || c == 0x2029 || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
  };
  std::wstring shown;
  shown.reserve(text.Std().size());
  for (const wchar_t c : text.Std()) {
    // Every control code here is below 0x100, so \x with the two low hex digits shows it whole: CR
    // (0x0D) becomes \x0d.
    if (isControl(c)) {
      shown += L"\\x";
    } else if (isLayoutControl(c)) {
      // Layout controls take four digits: the two high ones here, the two low ones in the step
      // shared with the \x case.
      shown += L"\\u";
      shown += kHexDigits[(c >> 12) & 0xF];
      shown += kHexDigits[(c >> 8) & 0xF];
    } else {
      shown += c;
      continue;
    }
    shown += kHexDigits[(c >> 4) & 0xF];
    shown += kHexDigits[c & 0xF];
  }
  return UnicodeString(std::move(shown));
}

UnicodeString ShownQuoted(const UnicodeString& text) { return L"\"" + EscapeControlCharacters(text) + L"\""; }

UnicodeString ShownFailure(const std::exception& failure) {
  return EscapeControlCharacters(UnicodeString::FromUtf8(failure.what()));
}

// Maps by fixed offsets and parity tests within ranges of code points and returns every other code
// unchanged, so no locale table is consulted.
wchar_t UpCaseChar(wchar_t c) {
  if (c < 0x80) return (c >= L'a' && c <= L'z') ? c - 32 : c;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  if (c == 0xFF) return 0x178;
  if (c == 0xB5) return 0x39C;
  // In these ranges the even code is the capital, so clearing bit 0 maps its odd partner: 0x101 &
  // ~1 = 0x100, and an even input stays as it is.
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c & ~1;
  // In these ranges capitals are odd: an even code steps down one, 0x13A to 0x139, and an odd one
  // is already upper.
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 0) ? c - 1 : c;
  if (c == 0x131) return L'I';
  if (c == 0x17F) return L'S';
  if (c == 0x3C2) return 0x3A3;
  if (c >= 0x3B1 && c <= 0x3C9) return c - 32;
  if (c >= 0x3AC && c <= 0x3AF) return c == 0x3AC ? 0x386 : c - 37;
  if (c >= 0x430 && c <= 0x44F) return c - 32;
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  return c;
}

// Mirrors UpCaseChar's ranges in the other direction, setting bit 0 where capitals are even (0x100
// | 1 = 0x101) and stepping an odd capital up one where they are odd.
wchar_t LowCaseChar(wchar_t c) {
  if (c < 0x80) return (c >= L'A' && c <= L'Z') ? c + 32 : c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c == 0x178) return 0xFF;
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c | 1;
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 1) ? c + 1 : c;
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
  if (c == 0x386) return 0x3AC;
  if (c >= 0x388 && c <= 0x38A) return c + 37;
  if (c >= 0x410 && c <= 0x42F) return c + 32;
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  return c;
}

UnicodeString UpperCase(const UnicodeString& text) { return text.UpperCase(); }
UnicodeString LowerCase(const UnicodeString& text) { return text.LowerCase(); }

// Compares code unit by code unit after UpCaseChar, so the order follows upper-cased code points
// rather than a locale; a prefix sorts first, so "ab" against "ABC" gives -1.
int CompareText(const UnicodeString& a, const UnicodeString& b) {
  const std::wstring &x = a.Std(), &y = b.Std();
  std::size_t n = std::min(x.size(), y.size());
  for (std::size_t i = 0; i < n; ++i) {
    wchar_t p = UpCaseChar(x[i]), q = UpCaseChar(y[i]);
    if (p != q) return p < q ? -1 : 1;
  }
  return x.size() == y.size() ? 0 : (x.size() < y.size() ? -1 : 1);
}

bool SameText(const UnicodeString& a, const UnicodeString& b) { return CompareText(a, b) == 0; }

int CompareStr(const UnicodeString& a, const UnicodeString& b) {
  int c = a.Std().compare(b.Std());
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

UnicodeString StringOfChar(wchar_t c, int count) {
  return UnicodeString(std::wstring(count > 0 ? static_cast<std::size_t>(count) : 0, c));
}

UnicodeString StringReplaceAll(const UnicodeString& text, const UnicodeString& from, const UnicodeString& to) {
  // An empty pattern would match at the same position forever, so the text is returned as it is.
  if (from.IsEmpty()) return text;
  std::wstring s = text.Std();
  std::size_t pos = 0;
  while ((pos = s.find(from.Std(), pos)) != std::wstring::npos) {
    s.replace(pos, from.Std().size(), to.Std());
    // Searching resumes after the inserted text, so a replacement is never matched again:
    // replacing "a" with "aa" in "aa" gives "aaaa" and stops.
    pos += to.Std().size();
  }
  return UnicodeString(std::move(s));
}
