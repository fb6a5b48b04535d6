/*
 * Saving writes the list's Text once, in Windows-1252 when FitsWindows1252 allows, else as UTF-8
 * behind its byte-order mark; loading gathers every remaining byte first, then parses it in one
 * call to LoadFromBytes.
 */
#include "platform/rtl/StringsStream.h"

#include <string>

#include "platform/rtl/CodePage.h"

namespace {

// A negative result from the per-character conversion means the character has no Windows-1252
// byte, which forces the UTF-8 form for the whole text.
bool FitsWindows1252(const std::wstring& text) {
  for (wchar_t c : text)
    if (rtl::WideToWindows1252(c) < 0) return false;
  return true;
}

}  // namespace

void SaveStringsToStream(const TStrings& lines, TStream& stream) {
  const std::wstring text = lines.Text().Std();
  std::string bytes = FitsWindows1252(text) ? rtl::WideToWindows1252(text) : "\xEF\xBB\xBF" + rtl::WideToUtf8(text);
  stream.WriteBuffer(bytes.data(), static_cast<long long>(bytes.size()));
}

void LoadStringsFromStream(TStrings& lines, TStream& stream) {
  std::string bytes;
  char buffer[4096];
  for (long long n; (n = stream.Read(buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<size_t>(n));
  lines.LoadFromBytes(bytes);
}
