// The user-interface language that every bilingual unit takes; any value other than 0 counts as French.
#pragma once

namespace vx {

enum TLanguage { lgEnglish = 0, lgFrench = 1 };

}  // namespace vx
