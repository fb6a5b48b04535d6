// Fuzz target for the pattern readers: the bytes, read as a ".PATTERN" block and as an antenna-pattern
// file in any of its formats, must load or fail with an Exception, and whatever loads must load again
// once written in the current format.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "antenna/Tantennapattern.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exception.h"

namespace {

template <typename TPatternKind>
void LoadWriteLoad(const std::wstring& text) {
  std::wistringstream in(text);
  TPatternKind pattern;
  try {
    in >> pattern;
  } catch (const Exception&) {
    return;
  }
  std::wostringstream out;
  out << pattern;
  std::wistringstream again(out.str());
  TPatternKind reread;
  try {
    again >> reread;
  } catch (const Exception&) {
    std::abort();
  }
  pattern.AtAngle_deg(10);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::wstring text = rtl::Windows1252ToWide(std::string_view(reinterpret_cast<const char*>(data), size));
  LoadWriteLoad<vx::TPattern>(text);
  LoadWriteLoad<vx::TAntennaPattern>(text);
  return 0;
}
