// Accent removal for searches that must find Orléans when ORLEANS is typed.
#pragma once

#include "platform/rtl/UnicodeString.h"

namespace vx {

// Replaces the accented upper-case letters À-Å, Ç, È-Ë, Ì-Ï, Ñ, Ò-Ö and Ù-Ü by their base letter in place;
// every other character (lower case, Æ, Ð, ×, Ø, Ý) stays, so the length never changes.
void RemoveUpperCaseAccents(UnicodeString& text);

}  // namespace vx
