// Quoted strings on wide text streams: the convention of our pattern and antenna files, one string
// between single quotes as the last item of its line.
#pragma once

#include <istream>
#include <ostream>

#include "platform/rtl/UnicodeString.h"

namespace vx {

// Writes 'text' with no line end; quotes and line breaks inside the text go out unchanged.
void WriteStringToStream(std::wostream& stream, const UnicodeString& text);
// Reads the rest of the line, trims control characters and blanks at both ends (so CR LF lines read as
// LF lines), and drops the first and the last character, the quotes.
UnicodeString ReadStringFromStream(std::wistream& stream);

}  // namespace vx
