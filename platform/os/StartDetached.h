// Starting a program that does not stay a child of ours: it runs in a grandchild, so that nobody has to
// wait for it and it leaves no zombie. The arguments reach it one by one, never through a shell.
#pragma once

#include <string>
#include <vector>

#include "platform/rtl/UnicodeString.h"

namespace os {

// arguments[0] names the program: looked for on PATH when searchPath is set, else taken as the path
// given. The folder may be Windows-style; an empty one keeps ours. Returns without waiting for the
// program; false, with the system's reason in error, when the folder cannot be entered or the program
// cannot be run.
bool StartDetached(const std::vector<std::string>& arguments, const UnicodeString& folder, bool searchPath,
                   UnicodeString& error);

}  // namespace os
