/*
 * Tests vx::ExtractDateYY_MM_DD with the clock fixed at noon of one day, so that every text it
 * cannot read turns into that day's date with no time part.
 */
#include "foundation/Extractdate.h"

#include <gtest/gtest.h>

#include "platform/rtl/Exception.h"

namespace {

class ExtractDate : public ::testing::Test {
protected:
  // The fixed clock is cleared in TearDown so no other test sees it.
  void SetUp() override { SetTestClock(EncodeDate(2026, 12, 13) + 0.5); }
  void TearDown() override { SetTestClock(std::nullopt); }
};

TEST_F(ExtractDate, ReadsYearMonthDayOrGivesToday) {
  const TDateTime today = EncodeDate(2026, 12, 13);
  const struct {
    const wchar_t* text;
    TDateTime expected;
  } cases[] = {
      {L"14.09.18", EncodeDate(2014, 9, 18)},  {L"99/12/31", EncodeDate(1999, 12, 31)},
      {L"00-01-01", EncodeDate(2000, 1, 1)},   {L"2014.9.18", EncodeDate(2014, 9, 18)},
      {L"70.1.1", EncodeDate(2070, 1, 1)},     {L"71.1.1", EncodeDate(1971, 1, 1)},
      {L"--14..09//18", EncodeDate(2014, 9, 18)}, {L" 14. 9.18xyz", EncodeDate(2014, 9, 18)},
      {L"3000.12.31", EncodeDate(3000, 12, 31)}, {L"14.13.01", today},
      {L"14.09", today},                        {L"", today},
      {L"3001.1.1", today},                     {L"14.09.32", today},
      {L"14.0.1", today},                       {L"abc", today},
      {L"99999999999999.1.1", today},
  };
  // Two-digit years up to 70 land in the 2000s and 71 to 99 in the 1900s. Runs of separators,
  // leading blanks and trailing junk are skipped. A year past 3000, a month of 0 or 13, a day of
  // 32, a missing day, an empty text and an overlong number all give today.
  for (const auto& c : cases)
    EXPECT_EQ(vx::ExtractDateYY_MM_DD(c.text).Val, c.expected.Val) << UnicodeString(c.text);
}

TEST_F(ExtractDate, ImpossibleDayRaises) {
  // A day from 1 to 31 that the month lacks raises EConvertError instead of giving today, while 29
  // February of a leap year is accepted.
  EXPECT_THROW(vx::ExtractDateYY_MM_DD(L"14.02.30"), EConvertError);
  EXPECT_EQ(vx::ExtractDateYY_MM_DD(L"16.02.29").Val, EncodeDate(2016, 2, 29).Val);
}

}  // namespace
