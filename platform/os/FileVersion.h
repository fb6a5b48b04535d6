// The version-information block of an executable file, wherever its format keeps it.
#pragma once

#include <string>

#include "platform/rtl/UnicodeString.h"

namespace os {

// The block of a Windows executable's version resource or of our ELF executables' version section;
// empty when the file has none or cannot be read. Windows-style paths accepted.
std::string ReadFileVersionInfo(const UnicodeString& path);

}  // namespace os
