// Number pictures: required and optional digits, rounding half away from zero, signs, refused input.
#include <gtest/gtest.h>

#include <limits>

#include "platform/rtl/Exception.h"
#include "platform/rtl/FormatFloat.h"

TEST(FormatFloat, Pictures) {
  struct TCase {
    const wchar_t* Picture;
    double Value;
    const wchar_t* Expected;
  };
  const TCase cases[] = {
      {L"00", 7, L"07"},          {L"00", 123, L"123"},      {L"000", 45, L"045"},
      {L"00.00", 56.5, L"56.50"}, {L"00.00", 5.005, L"05.01"}, {L"00.00", 59.999, L"60.00"},
      {L"0", 2.5, L"3"},          {L"0", -2.5, L"-3"},       {L"0", 0.5, L"1"},
      {L"0.##", 2.5, L"2.5"},     {L"0.##", 2, L"2"},        {L"#.00", 0.25, L".25"},
      {L"00", -0.2, L"00"},       {L"0.0", -0.04, L"0.0"},   {L"0", 0, L"0"},
      {L"", 2.5, L"2.5"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(UnicodeString(c.Expected), FormatFloat(c.Picture, c.Value)) << UnicodeString(c.Picture) << " " << c.Value;
}

TEST(FormatFloat, RefusesWhatItCannotShow) {
  EXPECT_THROW(FormatFloat(L"00", std::numeric_limits<double>::quiet_NaN()), EConvertError);
  EXPECT_THROW(FormatFloat(L"00", std::numeric_limits<double>::infinity()), EConvertError);
  EXPECT_THROW(FormatFloat(L"0 km", 1), EConvertError);
  EXPECT_THROW(FormatFloat(L"0.0.0", 1), EConvertError);
}
