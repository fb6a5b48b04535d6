// A minimal Windows executable image (PE32 or PE32+, one ".rsrc" section), laid out as the PE/COFF format
// documents it, for the tests of version resources.
#pragma once

#include <string>
#include <string_view>

namespace testsupport {

// With a version block, the image's resources hold it as version resource 1, language 0x0409; with
// resourceType other than 16 the same data is filed under that type instead. An empty block gives an image
// without resources.
std::string BuildPeImage(std::string_view versionBlock, bool pe32Plus = false, unsigned resourceType = 16);

}  // namespace testsupport
