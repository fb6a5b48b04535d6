// Any lines as a translator's "Components" value: the records reader must stay inside its lines, and
// what it writes back must read into the same records.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "translation/Ttranslatedcontrolslist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<UnicodeString> lines;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (size_t start = 0; start <= bytes.size();) {
    size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    lines.push_back(UnicodeString::FromAnsi(bytes.substr(start, end - start)));
    start = end + 1;
  }
  TTranslatedControlsList list;
  list.LoadFromLines(lines);
  const std::vector<UnicodeString> written = list.GetLines();
  list.LoadFromLines(written);
  if (list.GetLines() != written) std::abort();
  return 0;
}
