/*
 * Tests vx::WriteStringToStream and vx::ReadStringFromStream as a pair. Writing wraps the text in
 * single quotes and adds no line end. Reading takes one line, trims it, and returns what lies
 * between its outer quotes.
 */
#include "foundation/Stringtostream.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(StringToStream, WrittenStringsReadBackUnchanged) {
  // Inner quotes, blanks and accents survive the round trip, because reading keeps everything
  // between the first and the last quote of the line.
  for (const wchar_t* text : {L"O'Neil", L"", L" blanks inside ", L"x", L"'quoted'", L"Montréal"}) {
    std::wstringstream stream;
    vx::WriteStringToStream(stream, text);
    stream << L"\n";
    EXPECT_EQ(vx::ReadStringFromStream(stream), UnicodeString(text)) << UnicodeString(text);
  }
}

TEST(StringToStream, WritesQuotesWithoutLineEnd) {
  std::wstringstream stream;
  vx::WriteStringToStream(stream, L"a\nb");
  vx::WriteStringToStream(stream, L"");
  EXPECT_EQ(stream.str(), L"'a\nb'''");
}

TEST(StringToStream, ReadsOneLineAtATimeWhateverItsLineEnd) {
  // CRLF and LF both end a line, and blanks around the quotes are trimmed before the quotes are
  // removed.
  std::wstringstream stream(L"  'first'  \r\n'second'\r\n\r\n'x\n'third'");
  EXPECT_EQ(vx::ReadStringFromStream(stream), UnicodeString(L"first"));
  EXPECT_EQ(vx::ReadStringFromStream(stream), UnicodeString(L"second"));
  EXPECT_EQ(vx::ReadStringFromStream(stream), UnicodeString());  // blank line
  EXPECT_EQ(vx::ReadStringFromStream(stream), UnicodeString());  // too short to hold quotes
  EXPECT_EQ(vx::ReadStringFromStream(stream), UnicodeString(L"third"));
  EXPECT_EQ(vx::ReadStringFromStream(stream), UnicodeString());  // end of stream
}

}  // namespace
