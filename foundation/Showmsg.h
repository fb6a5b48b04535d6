// A message box through the application object, with the Windows message-box flags (MB_YESNO |
// MB_ICONQUESTION ...) and answers (IDYES ...).
#pragma once

#include "platform/rtl/UnicodeString.h"

namespace vx {

// The code of the button pressed.
int ShowMsg(const UnicodeString& text, const UnicodeString& caption, int flags);

}  // namespace vx
