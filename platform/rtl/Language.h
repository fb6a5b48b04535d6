// The user-interface language that every bilingual unit takes; any value other than 0 counts as French.
#pragma once

namespace vx {

// Int-sized with a fixed type, so that a value other than 0 and 1 is a value, not undefined behaviour.
enum TLanguage : int { lgEnglish = 0, lgFrench = 1 };

}  // namespace vx
