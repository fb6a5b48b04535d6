// The user-interface language that every bilingual unit takes; any value other than 0 counts as French.
#pragma once

namespace vx {

// Int-sized with a fixed type, so that a value other than 0 and 1 is a value, not undefined behaviour.
enum TLanguage : int { lgEnglish = 0, lgFrench = 1 };

// The text of a message in the language: English for lgEnglish, French for any other value.
inline const wchar_t* LanguageText(TLanguage language, const wchar_t* english, const wchar_t* french) {
  return language == lgEnglish ? english : french;
}

}  // namespace vx
