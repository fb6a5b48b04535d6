// Number pictures: required and optional digits, rounding half away from zero, signs, refused input.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/rtl/Exception.h"
#include "platform/rtl/FormatFloat.h"

TEST(FormatFloat, Pictures) {
  struct TCase {
    const wchar_t* Picture;
    double Value;
    const wchar_t* Expected;
  };
  // 0 forces a digit and # shows one only when it is needed. Halves round away from zero (2.5
  // gives 3, -2.5 gives -3), a value that rounds to zero shows no minus sign (-0.2 gives 00), an
  // empty picture gives the general form, and a comma groups the integer digits by three.
  const TCase cases[] = {
      {L"00", 7, L"07"},          {L"00", 123, L"123"},      {L"000", 45, L"045"},
      {L"00.00", 56.5, L"56.50"}, {L"00.00", 5.005, L"05.01"}, {L"00.00", 59.999, L"60.00"},
      {L"0", 2.5, L"3"},          {L"0", -2.5, L"-3"},       {L"0", 0.5, L"1"},
      {L"0.##", 2.5, L"2.5"},     {L"0.##", 2, L"2"},        {L"#.00", 0.25, L".25"},
      {L"00", -0.2, L"00"},       {L"0.0", -0.04, L"0.0"},   {L"0", 0, L"0"},
      {L"", 2.5, L"2.5"},
      {L"#,##0.##", 12345.678, L"12,345.68"}, {L"#,##0", 1234567, L"1,234,567"}, {L"#,##0.##", -1234.5, L"-1,234.5"},
      {L"#,##0", 999, L"999"},    {L"#,##0.##", 0.004, L"0"}, {L"#,##0", 999999.5, L"1,000,000"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(UnicodeString(c.Expected), FormatFloat(c.Picture, c.Value)) << UnicodeString(c.Picture) << " " << c.Value;
}

TEST(FormatFloat, LongPicturesAndHugeValues) {
  // Forty required decimals: 0.5 shows as the 5 followed by 39 zeros, not cut short.
  const UnicodeString many = UnicodeString(L"0.") + UnicodeString(std::wstring(40, L'0'));
  EXPECT_EQ(UnicodeString(L"0.5") + UnicodeString(std::wstring(39, L'0')), FormatFloat(many, 0.5));
  // 1e300 has 301 integer digits; with the point and two decimals that makes 304 characters.
  const UnicodeString huge = FormatFloat(L"00.00", 1e300);
  EXPECT_EQ(304, huge.Length());
  EXPECT_EQ(L"1", huge.SubString(1, 1));
  EXPECT_EQ(L".00", huge.SubString(302, 3));
}

// NaN, infinity, any text outside the picture signs, and a second decimal point all throw
// EConvertError.
TEST(FormatFloat, RefusesWhatItCannotShow) {
  EXPECT_THROW(FormatFloat(L"00", std::numeric_limits<double>::quiet_NaN()), EConvertError);
  EXPECT_THROW(FormatFloat(L"00", std::numeric_limits<double>::infinity()), EConvertError);
  EXPECT_THROW(FormatFloat(L"0 km", 1), EConvertError);
  EXPECT_THROW(FormatFloat(L"0.0.0", 1), EConvertError);
}
