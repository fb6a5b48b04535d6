// Sections of ELF files (32 or 64 bits, either byte order), by name: our executables carry their version
// information in one.
#pragma once

#include <optional>
#include <string_view>

#include "platform/os/ByteReader.h"

namespace os {

// The name of the section that holds our executables' version-information block.
inline constexpr std::string_view kVersionSectionName = ".quorvel_version";

// The file bytes of the named section, or nothing when the file is no ELF file, has no such section with
// bytes in the file, or its headers do not hold together (or could not be read).
std::optional<std::string_view> FindElfSection(std::string_view file, std::string_view name);
std::optional<std::string_view> FindElfSection(const TByteReader& file, std::string_view name);

}  // namespace os
