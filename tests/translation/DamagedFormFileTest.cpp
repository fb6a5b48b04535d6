// Damaged translator and string-table properties in form files: each is refused with a read error that
// names the property and its line.
#include <gtest/gtest.h>

#include "platform/rtl/Exception.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/VclClasses.h"
#include "tests/support/TestSupport.h"
#include "translation/Translationclasses.h"

namespace {

// Each fixture must make ReadFormText throw an EReadError whose whole message matches, including
// the component path, property and line number.
TEST(DamagedFormFile, EachGetsItsReadError) {
  // Both the platform's and the translation classes are registered before any form text is read.
  RegisterVclClasses();
  RegisterTranslationClasses();
  struct TCase {
    const char* File;
    const wchar_t* Message;
  };
  const TCase cases[] = {
      {"unknown_language.dfm", L"Error reading Form1.Translator1.Language on line 3: Invalid property value: lgGerman is no language"},
      {"language_as_string.dfm", L"Error reading Form1.Translator1.Language on line 3: Invalid property value"},
      {"components_not_strings.dfm", L"Error reading Form1.Translator1.Components on line 4: Invalid property value"},
      {"components_not_a_list.dfm", L"Error reading Form1.Translator1.Components on line 3: Invalid property value"},
      {"string_list_damaged.dfm", L"Error reading Form1.StringManager1.EnglishStringList on line 3: Invalid property value"},
  };
  for (const TCase& c : cases) {
    // The fixture is read as raw bytes and decoded as UTF-8 below.
    const std::string text = testsupport::ReadFileBytes(testsupport::FixturePath(std::string("translation/") + c.File));
    TForm form(nullptr);
    try {
      ReadFormText(&form, UnicodeString::FromUtf8(text));
      // Reached only when reading does not throw. Any exception other than EReadError leaves the
      // test, and gtest reports it as a failure.
      ADD_FAILURE() << c.File << " was read";
    } catch (const EReadError& e) {
      // The messages must match exactly; a partial match fails.
      EXPECT_EQ(c.Message, e.Message) << c.File;
    }
  }
}

}  // namespace
