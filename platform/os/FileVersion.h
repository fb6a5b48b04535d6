// The version-information block of an executable file, wherever its format keeps it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/rtl/RegularFile.h"
#include "platform/rtl/UnicodeString.h"

namespace os {

// The most that is read of a file in search of its block: a block holds at most 64 KiB, and the headers and
// tables that lead to it are far smaller still in any executable.
inline constexpr std::uint64_t kMaxFileVersionReadBytes = 16 * 1024 * 1024;

// The block of a Windows executable's version resource or of our ELF executables' version section;
// empty when the file has none or cannot be read. Windows-style paths accepted. Failure, when given, is
// set to why the file could not be read (the system's reason: missing, permission denied, a folder or
// anything else than a regular file; or cut short while it was read), and emptied when it could.
std::string ReadFileVersionInfo(const UnicodeString& path, UnicodeString* failure = nullptr);
// The same for a file already open; cut short means shorter than when it was opened.
std::string ReadFileVersionInfo(const rtl::TRegularFile& file, UnicodeString* failure = nullptr);

}  // namespace os
