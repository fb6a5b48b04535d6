// Narrow copies of wide strings, for the file functions that take char* names. On Linux those names are
// UTF-8, so that every character of a wide name survives.
#pragma once

#include <memory>
#include <vector>

#include "platform/rtl/UnicodeString.h"

namespace vx {

// Owns every copy it hands out: each stays valid, and distinct from the others, until the narrower is
// destroyed.
class TUnicodeStringNarrower {
public:
  TUnicodeStringNarrower() = default;
  TUnicodeStringNarrower(const TUnicodeStringNarrower&) = delete;
  TUnicodeStringNarrower& operator=(const TUnicodeStringNarrower&) = delete;

  // A null text gives null; an empty one gives an empty copy.
  char* Narrow(const wchar_t* text);
  char* Narrow(const UnicodeString& text);
  char* NarrowFileNameToFixIncorrectCodeGuardErrorRelatedToWfstream(const wchar_t* text);
  char* NarrowFileNameToFixIncorrectCodeGuardErrorRelatedToWfstream(const UnicodeString& text);

private:
  std::vector<std::unique_ptr<char[]>> FBuffers;
};

}  // namespace vx
