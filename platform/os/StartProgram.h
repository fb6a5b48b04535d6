// Starting a program by the full path of its executable, in a working folder of its choosing, with its
// arguments given one by one: no shell reads them and no PATH search picks the program.
#pragma once

#include <vector>

#include "platform/rtl/UnicodeString.h"

namespace os {

// Starts the program and returns without waiting for it (it does not stay a child of ours). False, with
// the system's reason in error, when the path is not absolute, the folder cannot be entered, or the
// file cannot be run. Windows-style paths accepted.
bool StartProgram(const UnicodeString& executable, const UnicodeString& workingFolder,
                  const std::vector<UnicodeString>& arguments, UnicodeString& error);

}  // namespace os
