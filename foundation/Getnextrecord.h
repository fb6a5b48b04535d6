// Keyed text records: each line of our pattern and antenna files starts with its key ("Type:") and
// carries its value after it.
#pragma once

#include <istream>

#include "platform/rtl/UnicodeString.h"

namespace vx {

// Reads the next line, which must start with key (case-sensitive), and stores the rest of the line in
// value, blanks after the key kept, control characters and blanks at its end removed. Raises Exception
// "vx::GetNextRecord has failed.\n..." when the line has another key; value is then left unchanged.
void GetNextRecord(std::wistream& stream, const UnicodeString& key, UnicodeString& value);

}  // namespace vx
