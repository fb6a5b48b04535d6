/*
 * Tests great-circle distance, bearing and destination in radians and kilometres. Results are
 * compared with closed forms, with an extended-precision half-angle reference distance, and with a
 * destination built independently from unit vectors. The sweeps use fixed random seeds, so
 * failures repeat.
 */
#include "geo/Earthmodel.h"
#include "geo/Gcbear.h"
#include "geo/Gccoord.h"
#include "geo/Gcdist.h"

#include "platform/rtl/Exception.h"

#include "tests/geo/GeoTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace {

using geotest::Deg;

using std::numbers::pi;

// Every closed form and tolerance below is in units of this radius.
const double R = vx::EarthRadius_km;

using TVec = std::array<double, 3>;

// Unit vector with z towards the North Pole and x towards longitude 0 on the equator.
TVec ToVec(double lat, double lon)
{
  return {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
}

// Independent destination: rotate the start's unit vector towards the local direction of travel.
TVec DestinationByVectors(double lat, double lon, double distance, double bearing)
{
  // north and east are the unit tangents at the start, and s is the angle the distance subtends at
  // the centre.
  const TVec p = ToVec(lat, lon);
  const TVec north = {-std::sin(lat) * std::cos(lon), -std::sin(lat) * std::sin(lon), std::cos(lat)};
  const TVec east = {-std::sin(lon), std::cos(lon), 0};
  // Because cos and sin repeat every turn, negative distances and distances of several turns come
  // out without special cases.
  const double s = distance / R;
  TVec d;
  for (int i = 0; i < 3; ++i)
    d[i] = p[i] * std::cos(s) + (std::cos(bearing) * north[i] + std::sin(bearing) * east[i]) * std::sin(s);
  return d;
}

// Straight-line gap between two unit vectors; multiplied by R it is close to kilometres for small
// gaps, so 1e-3 is about a metre.
double ChordTo(const TVec& v, double lat, double lon)
{
  const TVec w = ToVec(lat, lon);
  return std::sqrt((v[0] - w[0]) * (v[0] - w[0]) + (v[1] - w[1]) * (v[1] - w[1]) + (v[2] - w[2]) * (v[2] - w[2]));
}

TEST(GcDist, ClosedForms)
{
  const vx::TGeoCoord a(0.3, -1.2);
  EXPECT_EQ(vx::GcDist(a, a), 0.0);
  // Pole to pole is compared exactly, pinning the floating result bit for bit.
  EXPECT_EQ(vx::GcDist(pi / 2, 0.4, -pi / 2, 0.4), 20001.600000013314);  // pole to pole is pi R
  EXPECT_NEAR(vx::GcDist(0, 0, 0, Deg(1)), R * pi / 180, 1e-9);           // one degree of the equator
  EXPECT_NEAR(vx::GcDist(0, 0, Deg(90), Deg(45)), R * pi / 2, 1e-9);
  EXPECT_NEAR(vx::GcDist(Deg(60), 0, Deg(60), Deg(90)), R * std::acos(0.75), 1e-9);
  // A latitude of 2 radians lies beyond the pole and raises.
  EXPECT_THROW(vx::GcDist(2, 0, 0, 0), Exception);
}

TEST(GcDist, AntipodesNeverGiveNaN)
{
  std::mt19937 random(7);
  std::uniform_real_distribution<double> lat(-pi / 2, pi / 2), lon(-pi, pi);
  for (int i = 0; i < 2000; ++i) {
    const double la = lat(random), lo = lon(random);
    // The longitude is shifted half a turn in whichever direction keeps it within ±π, so each pair
    // is antipodal.
    const double d = vx::GcDist(la, lo, -la, lo > 0 ? lo - pi : lo + pi);
    ASSERT_FALSE(std::isnan(d));
    ASSERT_NEAR(d, pi * R, 1e-3);
  }
}

// Reference distance: half-angle form throughout in extended precision.
double HaversineReference(const vx::TGeoCoord& a, const vx::TGeoCoord& b)
{
  // The subtraction and trigonometry run in long double so that the reference is more precise than
  // the code under test.
  const long double sLat = std::sin((static_cast<long double>(a.Lat) - b.Lat) / 2);
  const long double sLon = std::sin((static_cast<long double>(a.Lon) - b.Lon) / 2);
  const long double h = sLat * sLat + std::cos(static_cast<long double>(a.Lat)) *
                                          std::cos(static_cast<long double>(b.Lat)) * sLon * sLon;
  return static_cast<double>(2 * std::asin(std::sqrt(h)) * R);
}

TEST(GcDist, PreciseAtAnyLength)
{
  std::mt19937 random(13);
  std::uniform_real_distribution<double> lat(-1.5, 1.5), lon(-3, 3), bearing(0, 2 * pi), exponent(-3, 4);
  for (int i = 0; i < 3000; ++i) {
    const vx::TGeoCoord a(lat(random), lon(random));
    // Lengths span 10^-3 to 10^4 km, and the tolerance is relative with a floor of 1e-8 km.
    const vx::TGeoCoord b = vx::GcCoord(a, std::pow(10.0, exponent(random)), bearing(random));  // 1 m to 10,000 km
    const double expected = HaversineReference(a, b);
    ASSERT_NEAR(vx::GcDist(a, b), expected, expected * 1e-9 + 1e-8) << i;  // 10 micrometres
  }
}

TEST(GcBear, SpecialCases)
{
  // A destination due north on the same meridian gives exactly 0, and one due south gives exactly
  // π. From a pole, every bearing points away from it.
  const vx::TGeoCoord a(0.3, 0.5);
  EXPECT_EQ(vx::GcBear(a, vx::TGeoCoord(0.4, 0.5)), 0.0);
  EXPECT_EQ(vx::GcBear(a, vx::TGeoCoord(0.2, 0.5)), pi);
  EXPECT_EQ(vx::GcBear(vx::TGeoCoord(pi / 2, 0.5), vx::TGeoCoord(0.2, 1)), pi);
  EXPECT_EQ(vx::GcBear(vx::TGeoCoord(-pi / 2, 0.5), vx::TGeoCoord(0.2, 1)), 0.0);
  EXPECT_EQ(vx::GcBear(a, vx::TGeoCoord(pi / 2, 2)), 0.0);
  EXPECT_EQ(vx::GcBear(a, vx::TGeoCoord(-pi / 2, 2)), pi);

  // Passing 0 as the distance yields bearing 0 even though the points differ, while −1 has GcBear
  // work the distance out and store it.
  double distance = 0;
  EXPECT_EQ(vx::GcBear(a, vx::TGeoCoord(0.1, 0.1), distance), 0.0);  // a known distance of 0
  distance = -1;
  const double bearing = vx::GcBear(a, vx::TGeoCoord(0.3, 0.6), distance);
  EXPECT_NEAR(distance, vx::GcDist(a, vx::TGeoCoord(0.3, 0.6)), 1e-12);
  EXPECT_GT(bearing, 0);
  EXPECT_LT(bearing, pi / 2);
}

TEST(GcBear, ForwardAndBack)
{
  // back is the bearing from the end to the start, so due east (π/2) pairs with 3π/2.
  double distance = -1, forward, back;
  vx::GcBear(vx::TGeoCoord(0, 0), vx::TGeoCoord(0, 0.1), distance, forward, back);
  EXPECT_NEAR(forward, pi / 2, 1e-12);
  EXPECT_NEAR(back, 3 * pi / 2, 1e-12);
  EXPECT_NEAR(distance, 0.1 * R, 1e-9);

  double raw;
  distance = -1;
  // The latitude/longitude form: due west gives 3π/2.
  vx::GcBear(0.0, 0.0, 0.0, -0.1, distance, raw);
  EXPECT_NEAR(raw, 3 * pi / 2, 1e-12);
}

// Legs of 10 m and 100 m must give back their length within 1e-5 of itself and their bearing
// within 1e-4 radians.
TEST(GcBear, ShortPathsKeepTheirBearing)
{
  const vx::TGeoCoord start(Deg(45.5), Deg(-73.6));
  for (double distance : {0.01, 0.1}) {
    for (double bearing : {0.3, 1.2, 2.5, 4.0, 5.9}) {
      const vx::TGeoCoord end = vx::GcCoord(start, distance, bearing);
      double d = -1;
      const double b = vx::GcBear(start, end, d);
      EXPECT_NEAR(d, distance, distance * 1e-5) << distance << " " << bearing;
      EXPECT_NEAR(b, bearing, 1e-4) << distance << " " << bearing;
    }
  }
}

// A distance of zero returns the start coordinates unchanged, bit for bit.
TEST(GcCoord, ZeroDistanceReturnsTheStartExactly)
{
  double lat, lon;
  vx::GcCoord(0.123456789, -2.5, 0.0, 100.0, lat, lon);
  EXPECT_EQ(lat, 0.123456789);
  EXPECT_EQ(lon, -2.5);
}

// Going the measured distance along the measured bearing must land within 1 m of the target.
TEST(GcCoord, RoundTripWithDistanceAndBearing)
{
  std::mt19937 random(11);
  std::uniform_real_distribution<double> lat(-1.5, 1.5), lon(-pi, pi);
  for (int i = 0; i < 500; ++i) {
    const vx::TGeoCoord a(lat(random), lon(random)), b(lat(random), lon(random));
    double distance = -1;
    const double bearing = vx::GcBear(a, b, distance);
    const vx::TGeoCoord c = vx::GcCoord(a, distance, bearing);
    ASSERT_LT(vx::GcDist(b, c), 1e-3) << i;
  }
}

// Bearings run past 0 and 2π, and distances are negative or up to one and a half times round the
// world.
TEST(GcCoord, TrueDestinationForAnyDistance)
{
  std::mt19937 random(5);
  std::uniform_real_distribution<double> lat(-1.55, 1.55), lon(-pi, pi), bearing(-2 * pi, 4 * pi),
      distance(-3 * pi * R, 3 * pi * R);
  for (int i = 0; i < 5000; ++i) {
    const double la = lat(random), lo = lon(random), b = bearing(random), d = distance(random);
    double lat2, lon2;
    vx::GcCoord(la, lo, d, b, lat2, lon2);
    // The result longitude is always folded into ±π.
    ASSERT_LE(std::fabs(lon2), pi);
    ASSERT_LT(ChordTo(DestinationByVectors(la, lo, d, b), lat2, lon2) * R, 1e-3)
        << la << " " << lo << " " << d << " " << b;
  }
}

// Each case can be checked by hand, for example three quarters of the way around the equator
// eastward ends at −π/2.
TEST(GcCoord, Table)
{
  struct Case {
    double lat, lon, distance, bearing, lat2, lon2;
  };
  const Case cases[] = {
    // Three quarters of the equator eastward ends a quarter turn west.
    {0, 0, 1.5 * pi * R, pi / 2, 0, -pi / 2},
    // Backwards is the other way.
    {0, 0, -0.25 * pi * R, pi / 2, 0, -pi / 4},
    {0, 0, -0.25 * pi * R, 0, -pi / 4, 0},
    // Across the 180th meridian.
    {0, Deg(179), Deg(2) * R, pi / 2, 0, Deg(-179)},
    {0, Deg(-179), Deg(2) * R, 3 * pi / 2, 0, Deg(179)},
    // From the North Pole along the start meridian, then past the South Pole onto the opposite one.
    {pi / 2, 0.3, 0.5 * pi * R, 1.0, 0, 0.3},
    {pi / 2, 0.3, 1.5 * pi * R, 1.0, 0, 0.3 - pi},
    {pi / 2, -0.3, 1.2 * pi * R, 4.0, std::asin(std::cos(1.2 * pi)), pi - 0.3},
    {-pi / 2, 0.3, 1.5 * pi * R, 0, 0, 0.3 - pi},
  };
  for (const Case& c : cases) {
    double lat2, lon2;
    vx::GcCoord(c.lat, c.lon, c.distance, c.bearing, lat2, lon2);
    EXPECT_NEAR(lat2, c.lat2, 1e-9) << c.lat << " " << c.lon << " " << c.distance;
    EXPECT_NEAR(lon2, c.lon2, 1e-9) << c.lat << " " << c.lon << " " << c.distance;
  }
}

// The coordinate-struct, member and output-struct forms must give the same numbers as the plain
// latitude/longitude form.
TEST(GcCoord, CoordinateForms)
{
  const vx::TGeoCoord start(0.2, 0.3);
  vx::TGeoCoord into(0, 0);
  vx::GcCoord(start, 100, 1, into);
  double lat, lon;
  vx::GcCoord(0.2, 0.3, 100, 1, lat, lon);
  EXPECT_EQ(into.Lat, lat);
  EXPECT_EQ(into.Lon, lon);
  EXPECT_TRUE(start.GcCoord(100, 1) == into);
  vx::GcCoord(0.2, 0.3, 100, 1, into);
  EXPECT_EQ(into.Lat, lat);
  // A start latitude of 1.7 is beyond the pole and raises.
  EXPECT_THROW(vx::GcCoord(1.7, 0.3, 100, 1, into), Exception);
}

} // namespace
