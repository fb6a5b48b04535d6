// Opening a document or an address with the desktop's default program, as a double click would. The
// address travels as one argument of the opener, never through a shell command line.
#pragma once

#include "platform/rtl/UnicodeString.h"

namespace os {

// Starts "xdg-open" (or the program named by $QUORVEL_OPEN_COMMAND) with the address as its one
// argument and returns without waiting for it; false, with the program and the system's reason in
// error, when the program could not be started.
bool OpenDocument(const UnicodeString& address, UnicodeString& error);

}  // namespace os
