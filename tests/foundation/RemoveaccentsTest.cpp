/*
 * Tests vx::RemoveUpperCaseAccents over codes 0xC0 to 0xFF plus a word: only accented capitals
 * lose their accents, while Æ, Ð, ×, Ø, Þ, lower case and Œ stay.
 */
#include "foundation/Removeaccents.h"

#include <gtest/gtest.h>

namespace {

TEST(RemoveUpperCaseAccents, ReplacesOnlyTheAccentedCapitals) {
  UnicodeString text;
  for (wchar_t c = 0xC0; c <= 0xFF; ++c) text += c;
  text += L"ORLÉANS Œ";
  vx::RemoveUpperCaseAccents(text);
  UnicodeString expected = L"AAAAAAÆCEEEEIIIIÐNOOOOO×ØUUUUÝÞßàáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿORLEANS Œ";
  EXPECT_EQ(text, expected);
}

}  // namespace
