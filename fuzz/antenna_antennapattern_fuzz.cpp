// Fuzz target for antenna-pattern files in every format the reader accepts: the bytes must load or
// fail with an Exception, and whatever loads must load again once written in the current format.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "antenna/Tantennapattern.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exception.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::wistringstream in(rtl::Windows1252ToWide(std::string_view(reinterpret_cast<const char*>(data), size)));
  vx::TAntennaPattern pattern;
  try {
    in >> pattern;
  } catch (const Exception&) {
    return 0;
  }
  std::wostringstream out;
  out << pattern;
  std::wistringstream again(out.str());
  vx::TAntennaPattern reread;
  try {
    again >> reread;
  } catch (const Exception&) {
    std::abort();
  }
  pattern.AtAngle_deg(10);
  pattern.ShrinkPatternWithoutIntroducingAnyDistortion();
  return 0;
}
