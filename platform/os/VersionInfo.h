// Version-information blocks in the Windows layout (VS_VERSIONINFO: fixed file information, string tables
// per language and code page, translations): built for our own executables, queried for any executable.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/rtl/UnicodeString.h"

namespace os {

struct TVersionNumbers {
  unsigned Major = 0, Minor = 0, Release = 0, Build = 0;
};

// A block with the fixed file information for numbers and one string table, US English with the
// Western European code page ("040904E4"), holding the given names and values. Raises Exception when an
// entry, or the block as a whole, would be longer than the 65535 bytes its length field can count.
std::string BuildVersionInfo(const TVersionNumbers& numbers,
                             const std::vector<std::pair<UnicodeString, UnicodeString>>& strings);

// The text value at a path of keys such as "\StringFileInfo\040904E4\FileVersion" (keys compared
// without regard to case). False when the block has no such value or is damaged.
bool QueryVersionText(std::string_view block, const UnicodeString& path, UnicodeString& value);

}  // namespace os
