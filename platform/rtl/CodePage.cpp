/*
 * Converts between wide strings and three byte encodings: Windows-1252 through a 32-entry table
 * for 0x80..0x9F, UTF-8 decoded and encoded by hand, and UTF-16 in either byte order. The
 * Windows-1252 string functions apply the one-character ones to each element and use a replacement
 * byte where no byte fits. Malformed UTF-8 or UTF-16 becomes U+FFFD instead of raising.
 */
#include "platform/rtl/CodePage.h"

namespace rtl {
namespace {

// 0x80..0x9F of Windows-1252; the five bytes it leaves undefined map to the C1 controls of the same value.
constexpr wchar_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

wchar_t Windows1252ToWide(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
  return static_cast<wchar_t>(byte);
}

int WideToWindows1252(wchar_t c) {
  // Characters that map to themselves return at once. Others are looked up in the table, where
  // index i gives byte 0x80 + i.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (int i = 0; i < 32; ++i)
    if (kHighControls[i] == c) return 0x80 + i;
  return -1;
}

std::wstring Windows1252ToWide(std::string_view bytes) {
  std::wstring out;
  out.reserve(bytes.size());
  for (unsigned char b : bytes) out += Windows1252ToWide(b);
  return out;
}

std::string WideToWindows1252(std::wstring_view text, char replacement) {
  std::string out;
  out.reserve(text.size());
  for (wchar_t c : text) {
    int b = WideToWindows1252(c);
    out += b < 0 ? replacement : static_cast<char>(b);
  }
  return out;
}

std::wstring Utf8ToWide(std::string_view utf8) {
  std::wstring out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  const std::size_t n = utf8.size();
  while (i < n) {
    unsigned char b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80) {
      out += static_cast<wchar_t>(b);
      ++i;
      continue;
    }
    // The lead byte gives the count of continuation bytes. Bytes 0x80..0xBF (a stray
    // continuation), 0xC0, 0xC1 and 0xF8 upward have no valid count and take the error path.
    int extra = b >= 0xF8 ? -1 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 ? 1 : -1;
    // This also catches a sequence that the input ends inside of: the last continuation byte, at i
    // + extra, must be below n.
    if (extra < 0 || i + extra >= n) {
      out += L'\xFFFD';
      ++i;
      continue;
    }
    // Masks off the length marker with 0x1F, 0x0F or 0x07 for 1, 2 or 3 extra bytes. Example C3
    // A9: 0xC3 & 0x1F = 0x03, then (0x03 << 6) | 0x29 = 0xE9.
    char32_t cp = b & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      unsigned char c = static_cast<unsigned char>(utf8[i + k]);
      if ((c & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (c & 0x3F);
    }
    const char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms (E0 80 80 decodes to 0, below 0x800), values past U+10FFFF and
    // surrogates. Only the lead byte is consumed, so the bytes after it are read again as fresh
    // starts.
    if (!ok || cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out += L'\xFFFD';
      ++i;
      continue;
    }
    out += static_cast<wchar_t>(cp);
    i += extra + 1;
  }
  return out;
}

std::string WideToUtf8(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  for (wchar_t wc : text) {
    char32_t c = static_cast<char32_t>(wc);
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::wstring Utf16ToWide(std::string_view bytes, bool bigEndian) {
  std::wstring out;
  out.reserve(bytes.size() / 2);
  auto unit = [&](std::size_t i) -> char16_t {
    unsigned char a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
    return bigEndian ? static_cast<char16_t>((a << 8) | b) : static_cast<char16_t>((b << 8) | a);
  };
  // Bytes are read in pairs, and a final odd byte is dropped.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    char16_t u = unit(i);
    if (u >= 0xD800 && u < 0xDC00 && i + 3 < bytes.size()) {
      char16_t low = unit(i + 2);
      if (low >= 0xDC00 && low < 0xE000) {
        // A high and low surrogate combine, e.g. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
        // 0x1F600.
        out += static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        i += 2;
        continue;
      }
    }
    out += (u >= 0xD800 && u < 0xE000) ? L'\xFFFD' : static_cast<wchar_t>(u);
  }
  return out;
}

}  // namespace rtl
