/*
 * Converts wide text to UTF-8 in heap buffers that the narrower keeps, so the returned char
 * pointers outlive the call.
 */
#include "foundation/Tunicodestringnarrower.h"

#include <cstring>
#include <string>

namespace vx {

char* TUnicodeStringNarrower::Narrow(const wchar_t* text) {
  if (text == nullptr) return nullptr;
  return Narrow(UnicodeString(text));
}

char* TUnicodeStringNarrower::Narrow(const UnicodeString& text) {
  std::string bytes = text.ToUtf8();
  auto buffer = std::make_unique<char[]>(bytes.size() + 1);
  // Copying size() + 1 bytes takes the terminating NUL from c_str as well.
  std::memcpy(buffer.get(), bytes.c_str(), bytes.size() + 1);
  // The vector holds only the unique_ptrs. Growing it moves those pointers, never the arrays, so
  // pointers handed out earlier stay valid.
  FBuffers.push_back(std::move(buffer));
  return FBuffers.back().get();
}

char* TUnicodeStringNarrower::NarrowFileNameToFixIncorrectCodeGuardErrorRelatedToWfstream(const wchar_t* text) {
  return Narrow(text);
}

char* TUnicodeStringNarrower::NarrowFileNameToFixIncorrectCodeGuardErrorRelatedToWfstream(
    const UnicodeString& text) {
  return Narrow(text);
}

}  // namespace vx
