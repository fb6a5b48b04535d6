// Fuzz target for pattern blocks: the bytes read as a ".PATTERN" file must load or fail with an
// Exception, and whatever loads must load again once written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "antenna/Tpattern.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exception.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::wistringstream in(rtl::Windows1252ToWide(std::string_view(reinterpret_cast<const char*>(data), size)));
  vx::TPattern pattern;
  try {
    in >> pattern;
  } catch (const Exception&) {
    return 0;
  }
  std::wostringstream out;
  out << pattern;
  std::wistringstream again(out.str());
  vx::TPattern reread;
  try {
    again >> reread;
  } catch (const Exception&) {
    std::abort();
  }
  pattern.AtAngle_deg(45);
  return 0;
}
