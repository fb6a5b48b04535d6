/*
 * Writes a text between single quotes, and reads such a line back by trimming it and removing its
 * first and last characters.
 */
#include "foundation/Stringtostream.h"

#include <string>

namespace vx {

void WriteStringToStream(std::wostream& stream, const UnicodeString& text) {
  stream << "'" << text << "'";
}

UnicodeString ReadStringFromStream(std::wistream& stream) {
  std::wstring line;
  std::getline(stream, line, L'\n');
  UnicodeString trimmed = UnicodeString(line).Trim();
  // So "''" and any shorter line read as empty.
  if (trimmed.Length() < 3) return UnicodeString();
  return trimmed.SubString(2, trimmed.Length() - 2);
}

}  // namespace vx
