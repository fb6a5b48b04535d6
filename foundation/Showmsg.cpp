/*
 * Shows a modal message box through Application and returns the code of the button pressed.
 */
#include "foundation/Showmsg.h"

#include "platform/vcl/Application.h"

namespace vx {

int ShowMsg(const UnicodeString& text, const UnicodeString& caption, int flags) {
  return Application->MessageBox(text, caption, static_cast<unsigned>(flags));
}

}  // namespace vx
