/*
 * Tests vx::GetNextRecord, which reads one line from a wide stream, checks that it starts with the
 * key, and stores the rest with the line end and trailing blanks removed. When it fails it throws
 * an Exception whose message names the key without its final colon, and it leaves the value
 * unchanged.
 */
#include "foundation/Getnextrecord.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/rtl/Exception.h"

namespace {

struct TRecordCase {
  const wchar_t* line;
  const wchar_t* key;
  const wchar_t* value;  // null when the record must fail
  const wchar_t* message;
};

// The key match is case-sensitive, so TYPE: fails for Type:. The blank after the colon stays in
// the value, and an empty key accepts any line. A key with no colon, as with Type here, fails with
// Undefined error, and an empty stream fails as a missing key does.
const TRecordCase kCases[] = {
    {L"Date: 14.09.18\n", L"Date:", L" 14.09.18", nullptr},
    {L"Date: 14.09.18 \r\n", L"Date:", L" 14.09.18", nullptr},
    {L"Date:\n", L"Date:", L"", nullptr},
    {L"anything at all\n", L"", L"anything at all", nullptr},
    {L"TYPE: Omni\n", L"Type:", nullptr, L"vx::GetNextRecord has failed.\nVariable Type Not Found"},
    {L"Gain: 3\n", L"Max:Gain:", nullptr, L"vx::GetNextRecord has failed.\nVariable Max:Gain Not Found"},
    {L"Gain 3\n", L"Type", nullptr, L"vx::GetNextRecord has failed.\nUndefined error"},
    {L"", L"Type:", nullptr, L"vx::GetNextRecord has failed.\nVariable Type Not Found"},
};

TEST(GetNextRecord, ValuesAndFailures) {
  for (const TRecordCase& c : kCases) {
    std::wstringstream stream(c.line);
    UnicodeString value = L"untouched";
    if (c.value) {
      vx::GetNextRecord(stream, c.key, value);
      EXPECT_EQ(value, UnicodeString(c.value)) << UnicodeString(c.line);
      continue;
    }
    try {
      vx::GetNextRecord(stream, c.key, value);
      ADD_FAILURE() << "no failure for " << UnicodeString(c.line);
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, UnicodeString(c.message));
    }
    EXPECT_EQ(value, UnicodeString(L"untouched"));
  }
}

// Each call consumes one line, so keys must be asked for in the order of the lines, and the quotes
// around Omni are kept as text.
TEST(GetNextRecord, ReadsConsecutiveLines) {
  std::wstringstream stream(L"Type:'Omni'\r\nGain: 2.5\r\n");
  UnicodeString type, gain;
  vx::GetNextRecord(stream, L"Type:", type);
  vx::GetNextRecord(stream, L"Gain:", gain);
  EXPECT_EQ(type, UnicodeString(L"'Omni'"));
  EXPECT_EQ(gain, UnicodeString(L" 2.5"));
}

}  // namespace
