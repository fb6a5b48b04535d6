/*
 * Checks vx::TGeoCoord, a latitude and longitude pair kept in radians. The checked radian setters
 * refuse out-of-range values with a message and leave the fields as they were. The degree and
 * degrees-minutes-seconds setters and text constructors have no range check. The tests also cover
 * hemisphere flags, formatted texts in English and French, equality within a tolerance, the
 * helpers that pick the more extreme of two points, and the wide-stream form; expected angles are
 * built with geotest::Deg.
 */
#include "geo/Tgeocoord.h"

#include "platform/rtl/Exception.h"

#include "tests/geo/GeoTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <sstream>

namespace {

using geotest::Deg;
using geotest::MessageOf;

using std::numbers::pi;

TEST(TGeoCoord, CheckedSettersBounds)
{
  vx::TGeoCoord c(0, 0);
  EXPECT_EQ(c.SetLatRadian(pi / 2), pi / 2);
  // The latitude bound is pi/2 inclusive: the next double above it is refused, in either sign.
  EXPECT_THROW(c.SetLatRadian(std::nextafter(pi / 2, 2.0)), Exception);
  EXPECT_THROW(c.SetLatRadian(-std::nextafter(pi / 2, 2.0)), Exception);
  EXPECT_EQ(c.SetLonRadian(pi + 0.5e-7), pi + 0.5e-7);  // stored unchanged, no wrap
  EXPECT_EQ(c.Lon, pi + 0.5e-7);
  // Longitude tolerates a small margin past pi: 0.5e-7 over is accepted while 2e-7 over throws, in
  // either direction.
  EXPECT_THROW(c.SetLonRadian(pi + 2e-7), Exception);
  EXPECT_THROW(c.SetLonRadian(-pi - 2e-7), Exception);
  // The constructor runs the same check, and 4 radians is beyond pi.
  EXPECT_THROW(vx::TGeoCoord(0, 4), Exception);
}

TEST(TGeoCoord, RefusedAnglesKeepTheFieldAndSayWhy)
{
  vx::TGeoCoord c(0.5, 1.0);
  // The message prints the radians and their degree equivalent with six decimals, with two spaces
  // before the parenthesis.
  EXPECT_EQ(MessageOf([&] { c.SetLatRadian(1.6); }),
            "1.600000 radian  (91.673247 deg) is not a valid latitude angle");
  EXPECT_EQ(MessageOf([&] { c.SetLonRadian(-4); }),
            "-4.000000 radian  (-229.183118 deg) is not a valid longitude angle");
  // NaN compares false with any bound, yet it must still be refused; only the message ending is
  // checked, since the printed form of NaN can vary.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_NE(MessageOf([&] { c.SetLatRadian(nan); }).find("is not a valid latitude angle"), std::string::npos);
  EXPECT_NE(MessageOf([&] { c.SetLonRadian(nan); }).find("is not a valid longitude angle"), std::string::npos);
  EXPECT_THROW(c.SetLonRadian(std::numeric_limits<double>::infinity()), Exception);
  // After every refused call both fields keep their earlier values.
  EXPECT_EQ(c.Lat, 0.5);
  EXPECT_EQ(c.Lon, 1.0);
}

TEST(TGeoCoord, UncheckedSetters)
{
  vx::TGeoCoord c(0, 0);
  // The degree setters have no range check, so 100 degrees of latitude is stored as given.
  c.SetLatDegree(100);
  EXPECT_NEAR(c.Lat, Deg(100), 1e-12);
  EXPECT_NEAR(c.GetLatDegree(), 100, 1e-12);
  // Setters return the coordinate, so calls chain.
  c.SetLonDegree(-75).SetLatDegree(35);
  EXPECT_NEAR(c.GetLonDegree(), -75, 1e-12);

  // SetLat takes degrees, minutes, seconds and a north flag, and returns the stored radians; false
  // makes the result negative.
  EXPECT_NEAR(c.SetLat(45, 30, 15.5, false), -Deg(45, 30, 15.5), 1e-12);
  EXPECT_NEAR(c.SetLon(L"73", L"10", L"5", true), Deg(73, 10, 5), 1e-12);

  // Packed strings read as degrees followed by two-digit minutes and seconds: 453000 is 45 deg 30
  // min 00 sec, or 45.5 degrees, and -0733000 gives -73.5.
  const vx::TGeoCoord packed(L"453000", L"-0733000");
  EXPECT_NEAR(packed.Lat, Deg(45.5), 1e-12);
  EXPECT_NEAR(packed.Lon, -Deg(73.5), 1e-12);
  const vx::TGeoCoord split(45, 30, 0.0, true, 73, 30, 0.0, false);
  EXPECT_TRUE(split == packed);
  const vx::TGeoCoord texts(L"45", L"30", L"0", true, L"73", L"30", L"0", false);
  EXPECT_TRUE(texts == packed);
  // A non-numeric seconds text raises EConvertError rather than being read as zero.
  EXPECT_THROW(vx::TGeoCoord(L"45", L"30", L"zz", true, L"73", L"30", L"0", false), EConvertError);
}

TEST(TGeoCoord, Hemispheres)
{
  vx::TGeoCoord c(-0.5, 0.7);
  // The hemisphere follows the sign: negative latitude is south, positive longitude is east.
  EXPECT_FALSE(c.GetNorthing());
  EXPECT_TRUE(c.GetEasting());
  // Setting a hemisphere flips the sign to match it; setting the one already held changes nothing.
  c.SetNorthing(true);
  c.SetEasting(false);
  EXPECT_EQ(c.Lat, 0.5);
  EXPECT_EQ(c.Lon, -0.7);
  c.SetNorthing(true);
  EXPECT_EQ(c.Lat, 0.5);
  vx::TGeoCoord zero(0, 0);
  // Zero cannot be moved south: its latitude stays zero and GetNorthing still reports north.
  zero.SetNorthing(false);
  EXPECT_EQ(zero.Lat, 0.0);
  EXPECT_TRUE(zero.GetNorthing());
}

TEST(TGeoCoord, Texts)
{
  const vx::TGeoCoord c(Deg(45, 30, 7.31), -Deg(73, 4, 5.5));
  // Texts show zero-padded degrees, minutes and seconds to one decimal, then a hemisphere letter;
  // the French text writes O for west.
  EXPECT_EQ(c.LatText(), L"45° 30' 07.3\" N");
  EXPECT_EQ(c.LonText(vx::lgEnglish), L"73° 04' 05.5\" W");
  EXPECT_EQ(c.LonText(vx::lgFrench), L"73° 04' 05.5\" O");
  EXPECT_EQ(vx::TGeoCoord(-Deg(10), Deg(120)).LatText(), L"10° 00' 00.0\" S");
  EXPECT_EQ(vx::TGeoCoord(-Deg(10), Deg(120)).LonText(vx::lgFrench), L"120° 00' 00.0\" E");
  const vx::TGeoCoord zero(0, 0);
  // Zero is written with S and W (O in French), even though GetNorthing counts zero as north.
  EXPECT_EQ(zero.LatText(), L"00° 00' 00.0\" S");
  EXPECT_EQ(zero.LonText(vx::lgEnglish), L"00° 00' 00.0\" W");
  EXPECT_EQ(zero.LonText(vx::lgFrench), L"00° 00' 00.0\" O");
}

TEST(TGeoCoord, EqualityAndExtremes)
{
  const vx::TGeoCoord a(0.3, 0.4);
  // Equality allows a difference in each component that lies between 0.5e-7 and 1e-7 radians.
  EXPECT_TRUE(a == vx::TGeoCoord(0.3 + 0.5e-7, 0.4 - 0.5e-7));
  EXPECT_FALSE(a == vx::TGeoCoord(0.3 + 1e-7, 0.4));
  EXPECT_FALSE(a == vx::TGeoCoord(0.3, 0.4 + 1e-7));

  vx::TGeoCoord p(0.1, 0.5), q(0.2, -0.5), tie(0.1, 0.5);
  // p lies south and east of q, so Southest and Eastest return p, while Northest and Westest
  // return q.
  EXPECT_EQ(p.Southest(&q), &p);
  EXPECT_EQ(p.Northest(&q), &q);
  EXPECT_EQ(p.Westest(&q), &q);
  EXPECT_EQ(p.Eastest(&q), &p);
  EXPECT_EQ(p.Southest(&tie), &tie);  // ties give the other
  EXPECT_EQ(p.Eastest(&tie), &tie);
  // The const overloads return the same pointers.
  const vx::TGeoCoord& cp = p;
  const vx::TGeoCoord* cq = &q;
  EXPECT_EQ(cp.Northest(cq), cq);
}

TEST(TGeoCoord, WideStreamRoundTrip)
{
  const vx::TGeoCoord c(Deg(45), -Deg(70));
  std::wostringstream out;
  out << c;
  // Output uses sixteen decimals and leaves the stream precision at 16.
  EXPECT_EQ(out.str(), L"0.7853981633974483 -1.2217304763960306");
  EXPECT_EQ(out.precision(), 16);

  std::wistringstream in(out.str());
  vx::TGeoCoord back(0, 0);
  in >> back;
  EXPECT_NEAR(back.Lat, c.Lat, 1e-16);
  EXPECT_NEAR(back.Lon, c.Lon, 1e-16);

  std::wistringstream bad(L"0.5 north");
  // A word where the longitude should be makes the read throw.
  EXPECT_THROW(bad >> back, std::ios_base::failure);
}

} // namespace
