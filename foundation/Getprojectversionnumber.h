// The file version of an executable, as the updater compares it: the "FileVersion" text of its
// US English string table, from a Windows version resource or from our executables' version section.
#pragma once

#include "platform/rtl/UnicodeString.h"

namespace vx {

// The text ("3.1.0.25"), or the empty text when the file has no version information or no such value.
UnicodeString GetProjectVersionNumber(const UnicodeString& fileName);
// The four numbers of that text, all 0 when it is empty; raises EConvertError when the text does not
// hold four integers separated by points.
void GetProjectVersionNumber(const UnicodeString& fileName, int& major, int& minor, int& release, int& build);

}  // namespace vx
