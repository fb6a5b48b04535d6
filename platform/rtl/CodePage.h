// Conversions at the edges: Windows-1252 for dBase values and one-byte text files, UTF-8 for Qt and the terminal.
#pragma once

#include <string>
#include <string_view>

namespace rtl {

wchar_t Windows1252ToWide(unsigned char byte);
// The byte for a character, or -1 when Windows-1252 has no byte for it.
int WideToWindows1252(wchar_t c);

std::wstring Windows1252ToWide(std::string_view bytes);
std::string WideToWindows1252(std::wstring_view text, char replacement = '?');

std::wstring Utf8ToWide(std::string_view utf8);  // invalid sequences become U+FFFD
std::string WideToUtf8(std::wstring_view text);
// UTF-16 code units (little- or big-endian bytes) to characters; lone surrogates become U+FFFD.
std::wstring Utf16ToWide(std::string_view bytes, bool bigEndian);

}  // namespace rtl
