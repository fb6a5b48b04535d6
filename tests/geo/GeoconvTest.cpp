/*
 * Tests conversion between radians and degrees-minutes-seconds in packed numbers (DDDMMSS.s),
 * split numbers and text. The tests cover sign handling, carrying of rounded seconds into minutes
 * and degrees, and conversion errors for text that does not parse. Non-finite or huge angles must
 * raise.
 */
#include "geo/Geoconv.h"

#include "platform/rtl/Exception.h"

#include "tests/geo/GeoTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

using geotest::Deg;

TEST(Sexag2Rad, PackedNumbers)
{
  // 1234530.5 packs 123 degrees, 45 minutes and 30.5 seconds; the sign of the packed number
  // applies to the whole angle.
  EXPECT_NEAR(vx::Sexag2Rad(1234530.5), Deg(123, 45, 30.5), 1e-12);
  EXPECT_EQ(vx::Sexag2Rad(-1234530.5), -vx::Sexag2Rad(1234530.5));
  // 453000 is 45 degrees 30 minutes, which is 45.5 degrees.
  EXPECT_NEAR(vx::Sexag2Rad(453000), Deg(45.5), 1e-12);
  EXPECT_NEAR(vx::Sexag2Rad(-1234530), -Deg(123, 45, 30), 1e-12);
}

TEST(Sexag2Rad, SplitForms)
{
  EXPECT_NEAR(vx::Sexag2Rad(45, 30, 15, true), Deg(45, 30, 15), 1e-12);
  EXPECT_NEAR(vx::Sexag2Rad(45, 30, 15.5, false), -Deg(45, 30, 15.5), 1e-12);
  // The flag negates whatever the sign of the degrees.
  EXPECT_NEAR(vx::Sexag2Rad(-10, 0, 0, false), Deg(10), 1e-12);
}

TEST(Sexag2Rad, TextForms)
{
  EXPECT_NEAR(vx::Sexag2Rad(L"45", L"30", L"15.5", true), Deg(45, 30, 15.5), 1e-12);
  // Minutes text that is not an integer counts as 0, while a bad seconds field or packed text
  // raises EConvertError.
  EXPECT_NEAR(vx::Sexag2Rad(L"45", L"x", L"15", false), -Deg(45, 0, 15), 1e-12);  // no integer counts as 0
  EXPECT_NEAR(vx::Sexag2Rad(L"1234530.5"), Deg(123, 45, 30.5), 1e-12);
  EXPECT_NEAR(vx::Sexag2Rad(L"1234530.5", false), -Deg(123, 45, 30.5), 1e-12);
  EXPECT_THROW(vx::Sexag2Rad(L"45", L"30", L"abc", true), EConvertError);
  EXPECT_THROW(vx::Sexag2Rad(L"12x"), EConvertError);
}

TEST(Rad2Sexag, NumericForms)
{
  int d, m, si;
  double s;
  // The split outputs are magnitudes: a negative angle still yields 45, 30 and 7.25.
  vx::Rad2Sexag(-Deg(45, 30, 7.25), d, m, s);
  EXPECT_EQ(d, 45);
  EXPECT_EQ(m, 30);
  EXPECT_NEAR(s, 7.25, 1e-9);
  // The packed number drops the sign too, so both signs give 453007.25.
  EXPECT_NEAR(vx::Rad2Sexag(Deg(45, 30, 7.25)), 453007.25, 1e-6);
  EXPECT_NEAR(vx::Rad2Sexag(-Deg(45, 30, 7.25)), 453007.25, 1e-6);

  // Hundredths never read 60: 59.9995 seconds carry into the minute, and 59 minutes into the degree.
  vx::Rad2Sexag(Deg(10, 59, 59.9995), d, m, s);
  EXPECT_EQ(d, 11);
  EXPECT_EQ(m, 0);
  EXPECT_EQ(s, 0.0);

  // The integer-seconds form rounds 59.6 up to 60, which carries into the minute and then into the
  // degree; 30.4 rounds down to 30.
  vx::Rad2Sexag(Deg(10, 59, 59.6), d, m, si);
  EXPECT_EQ(d, 11);
  EXPECT_EQ(m, 0);
  EXPECT_EQ(si, 0);
  vx::Rad2Sexag(Deg(10, 20, 30.4), d, m, si);
  EXPECT_EQ(si, 30);
}

TEST(Rad2Sexag, Texts)
{
  struct Case {
    double radians;
    const wchar_t* fmt;
    const wchar_t* packed;
    const wchar_t* packedInt;
  };
  // The formatted text rounds seconds to tenths and carries, and shows no sign. The packed text
  // keeps two decimals and a minus sign, and shows no carry. The integer packed text rounds to
  // whole seconds, so 5.51 becomes 06, and carries.
  const Case cases[] = {
    {Deg(45, 30, 7.31), L"45° 30' 07.3\"", L"453007.31", L"453007"},
    {Deg(123, 4, 5.51), L"123° 04' 05.5\"", L"1230405.51", L"1230406"},
    {Deg(90), L"90° 00' 00.0\"", L"900000.00", L"900000"},
    {-Deg(45, 30, 7.26), L"45° 30' 07.3\"", L"-453007.26", L"-453007"},
    {-Deg(0, 30, 0), L"00° 30' 00.0\"", L"003000.00", L"003000"},  // no sign below one degree
    // Seconds that would print as 60 carry into the minute, and 59 minutes into the degree.
    {Deg(10, 20, 59.96), L"10° 21' 00.0\"", L"102059.96", L"102100"},
    {Deg(10, 20, 59.95), L"10° 21' 00.0\"", L"102059.95", L"102100"},
    {Deg(10, 59, 59.96), L"11° 00' 00.0\"", L"105959.96", L"110000"},
    {Deg(90, 59, 59.97), L"091° 00' 00.0\"", L"905959.97", L"910000"},
  };
  // Packed text always shows two decimals, so 5.5 seconds prints as 05.50.
  EXPECT_EQ(vx::Rad2SexagString(Deg(123, 4, 5.5)), L"1230405.50");
  for (const Case& c : cases) {
    EXPECT_EQ(vx::Rad2SexagFmt(c.radians), c.fmt) << c.radians;
    EXPECT_EQ(vx::Rad2SexagString(c.radians), c.packed) << c.radians;
    EXPECT_EQ(vx::Rad2SexagStringInt(c.radians), c.packedInt) << c.radians;
  }
}

TEST(Rad2Sexag, AnglesWithoutWholeDegreesRaise)
{
  // NaN, infinity and −1e300 have no whole degree count, so every conversion to degrees raises.
  for (double radians : {std::nan(""), std::numeric_limits<double>::infinity(), -1e300}) {
    EXPECT_THROW(vx::Rad2SexagFmt(radians), Exception) << radians;
    EXPECT_THROW(vx::Rad2SexagStringInt(radians), Exception) << radians;
    EXPECT_THROW(vx::Rad2Sexag(radians), Exception) << radians;
  }
}

TEST(Rad2Sexag, SplitTexts)
{
  // The split texts carry no leading zeros and give seconds to one decimal; 59.95 seconds round up
  // and carry to 46, 0 and 0.0.
  UnicodeString d, m, s;
  vx::Rad2Sexag(Deg(45, 3, 7.31), d, m, s);
  EXPECT_EQ(d, L"45");
  EXPECT_EQ(m, L"3");
  EXPECT_EQ(s, L"7.3");
  vx::Rad2Sexag(Deg(45, 59, 59.95), d, m, s);
  EXPECT_EQ(d, L"46");
  EXPECT_EQ(m, L"0");
  EXPECT_EQ(s, L"0.0");
}

} // namespace
