// The version resource of a Windows executable (PE/COFF image), found through its resource directory.
#pragma once

#include <optional>
#include <string_view>

#include "platform/os/ByteReader.h"

namespace os {

// The bytes of the image's first version resource (type 16), or nothing when the image has none or its
// headers do not hold together (or could not be read).
std::optional<std::string_view> FindPeVersionResource(std::string_view image);
std::optional<std::string_view> FindPeVersionResource(const TByteReader& image);

}  // namespace os
