#include "foundation/Removeaccents.h"

namespace vx {
namespace {

// Base letters for the codes 192 to 220; 0 keeps the character.
constexpr wchar_t kBase[] = {
    L'A', L'A', L'A', L'A', L'A', L'A', 0,    L'C', L'E', L'E', L'E', L'E', L'I', L'I', L'I',
    L'I', 0,    L'N', L'O', L'O', L'O', L'O', L'O', 0,    0,    L'U', L'U', L'U', L'U'};
constexpr wchar_t kFirst = 192;
constexpr wchar_t kLast = kFirst + sizeof(kBase) / sizeof(kBase[0]) - 1;

}  // namespace

void RemoveUpperCaseAccents(UnicodeString& text) {
  for (wchar_t& c : text.Std())
    if (c >= kFirst && c <= kLast && kBase[c - kFirst] != 0) c = kBase[c - kFirst];
}

}  // namespace vx
