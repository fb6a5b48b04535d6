/*
 * Checks that each Narrow call hands back its own char buffer, which outlives later calls and
 * changes to the source string. It also checks that the accented letter comes out as two bytes,
 * that null input gives null, and that an empty string gives an empty but non-null buffer.
 */
#include "foundation/Tunicodestringnarrower.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(UnicodeStringNarrower, CopiesStayValidAndDistinctTogether) {
  vx::TUnicodeStringNarrower narrower;
  UnicodeString first = L"C:\\Patterns\\Orléans.PATTERN";
  char* a = narrower.Narrow(first);
  char* b = narrower.NarrowFileNameToFixIncorrectCodeGuardErrorRelatedToWfstream(L"second.txt");
  char* c = narrower.Narrow(first);
  first = L"changed";
  EXPECT_STREQ(a, "C:\\Patterns\\Orl\xC3\xA9" "ans.PATTERN");
  EXPECT_STREQ(b, "second.txt");
  EXPECT_STREQ(c, a);
  // The same text narrowed twice still sits at two addresses, so a repeated call never reuses an
  // earlier buffer.
  EXPECT_NE(a, c);
}

TEST(UnicodeStringNarrower, NullAndEmpty) {
  vx::TUnicodeStringNarrower narrower;
  const wchar_t* none = nullptr;
  EXPECT_EQ(narrower.Narrow(none), nullptr);
  EXPECT_EQ(narrower.NarrowFileNameToFixIncorrectCodeGuardErrorRelatedToWfstream(none), nullptr);
  char* empty = narrower.Narrow(UnicodeString());
  ASSERT_NE(empty, nullptr);
  EXPECT_STREQ(empty, "");
}

}  // namespace
