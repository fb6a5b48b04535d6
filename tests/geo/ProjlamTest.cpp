/*
 * Tests the Lambert conformal conic projection, set up from a central meridian, a central parallel
 * and two standard parallels, or from a radius and a centre. It checks a worked example, round
 * trips from sphere to plane and back, points near the apex and the poles, and adjustments to the
 * standard parallels. It also checks refusals that raise with set messages while leaving the cone
 * constants unchanged.
 */
#include "geo/Projlam.h"

#include "platform/rtl/Exception.h"

#include "tests/geo/GeoTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>

namespace {

using geotest::Deg;
using geotest::MessageOf;

using std::numbers::pi;

TEST(TProjLambert, PublishedWorkedExample)
{
  // The book's example uses a = 6378206.4 m; plane coordinates scale with the semi-major axis.
  const double scale = 6368206.4 / 6378206.4;
  // Argument order is central meridian, central parallel, then the two standard parallels.
  const vx::TProjLambert projection(Deg(-96), Deg(23), Deg(33), Deg(45));
  EXPECT_NEAR(projection.ConeConstant, 0.6304965, 1e-7);
  double x, y;
  projection.GeographicToLambert(Deg(35), Deg(-75), x, y);
  EXPECT_NEAR(x, 1894410.9 * scale, 0.15);
  EXPECT_NEAR(y, 1564649.5 * scale, 0.15);

  // The centre coordinate maps to the plane origin.
  projection.GeographicToLambert(projection.GetCenterCoord(), x, y);
  EXPECT_NEAR(x, 0, 1e-6);
  EXPECT_NEAR(y, 0, 1e-6);
  // A latitude of 91 degrees raises.
  EXPECT_THROW(projection.GeographicToLambert(Deg(91), 0, x, y), Exception);
}

TEST(TProjLambert, RoundTrips)
{
  struct Setup {
    double meridian, parallel, sp1, sp2;
  };
  // Each setup stresses a different cone: wide longitudes, a southern cone, a tangent cone and a
  // nearly flat cone.
  const Setup setups[] = {
    {Deg(-96), Deg(23), Deg(33), Deg(45)},     // far meridians lie beyond a quarter turn of the cone
    {Deg(170), Deg(-40), Deg(-33), Deg(-45)},  // a cone opening north (n < 0)
    {Deg(10), Deg(60), Deg(60), Deg(60)},      // tangent cone
    {Deg(0), Deg(5), Deg(2), Deg(8)},          // a nearly flat cone by the equator
  };
  std::mt19937 random(3);
  std::uniform_real_distribution<double> lat(-Deg(80), Deg(80)), lon(-pi, pi);
  // Each setup gets 300 random points within 80 degrees of latitude.
  for (const Setup& s : setups) {
    const vx::TProjLambert projection(s.meridian, s.parallel, s.sp1, s.sp2);
    for (int i = 0; i < 300; ++i) {
      const vx::TGeoCoord point(lat(random), lon(random));
      double x, y;
      projection.GeographicToLambert(point, x, y);
      vx::TGeoCoord back(0, 0);
      projection.LambertToGeographic(x, y, back);
      ASSERT_NEAR(back.Lat, point.Lat, 3e-7) << s.meridian << " " << point.Lat << " " << point.Lon;
      // Longitudes are compared modulo a full turn, since the inverse may return another turn of
      // the same meridian.
      ASSERT_NEAR(std::remainder(back.Lon - point.Lon, 2 * pi), 0, 1e-9)
          << s.meridian << " " << point.Lat << " " << point.Lon;
    }
  }
}

TEST(TProjLambert, NearTheApex)
{
  const vx::TProjLambert projection(Deg(-96), Deg(23), Deg(33), Deg(45));
  for (double dlon : {-80.0, 45.0, 120.0, 250.0}) {
    double x, y, lat, lon;
    // A point 0.001 degree from the pole at offsets beyond a quarter and a half turn from the
    // central meridian must come back to its own longitude.
    projection.GeographicToLambert(Deg(89.999), Deg(-96 + dlon), x, y);
    projection.LambertToGeographic(x, y, lat, lon);
    EXPECT_NEAR(lat, Deg(89.999), 3e-7) << dlon;
    EXPECT_NEAR(lon, Deg(-96 + dlon), 1e-7) << dlon;
  }
}

TEST(TProjLambert, PolesMapToTheApexOrFarAway)
{
  const vx::TProjLambert projection(Deg(0), Deg(40), Deg(30), Deg(50));
  double x, y;
  // The North Pole maps to the apex at (0, OriginRadius) whatever its longitude.
  projection.GeographicToLambert(pi / 2, 0.5, x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, projection.OriginRadius);
  // The South Pole maps far away, about 1e15 beyond OriginRadius.
  projection.GeographicToLambert(-pi / 2, 0, x, y);
  EXPECT_NEAR(y, projection.OriginRadius + 1e15, 1);
}

TEST(TProjLambert, StandardParallelAdjustments)
{
  // Standard parallels symmetric about the equator are moved: 30 becomes 32 degrees, and 89
  // becomes 87.
  const vx::TProjLambert symmetric(0, 0, Deg(30), Deg(-30));
  EXPECT_NEAR(symmetric.StandardParallel1, Deg(32), 1e-12);
  const vx::TProjLambert steep(0, 0, Deg(89), Deg(-89));
  EXPECT_NEAR(steep.StandardParallel1, Deg(87), 1e-12);
  const vx::TProjLambert tangent(0, Deg(40), Deg(40), Deg(40));
  // With both standard parallels equal, the cone constant is the sine of that latitude.
  EXPECT_DOUBLE_EQ(tangent.ConeConstant, std::sin(Deg(40)));
}

TEST(TProjLambert, RadiusAndCentre)
{
  const vx::TGeoCoord centre(Deg(46), Deg(-72));
  // The radius form sets the parallels from the centre so that GetRadius_km returns the radius
  // asked for. StandardParallel2 lies above the centre by an angle proportional to that radius.
  const vx::TProjLambert plain(300, centre);
  EXPECT_NEAR(plain.GetRadius_km(), 300, 1e-9);
  EXPECT_TRUE(plain.GetCenterCoord() == centre);
  EXPECT_NEAR(plain.StandardParallel2 - plain.CentralParallel, 300 * 0.000157067067314 * 2 / 3, 1e-15);

  // Clamped at 89.9 degrees, or moved off the equator: still the radius asked for.
  const vx::TProjLambert clamped(2000, vx::TGeoCoord(Deg(89), 0));
  EXPECT_NEAR(clamped.StandardParallel2, 1.5690509975429023, 1e-15);
  EXPECT_EQ(clamped.GetRadius_km(), 2000);
  vx::TProjLambert equator(500, vx::TGeoCoord(0, 0));
  EXPECT_EQ(equator.GetRadius_km(), 500);

  // Set up from angles: the radius comes from the parallels.
  equator.Reset(0, Deg(40), Deg(38), Deg(42));
  EXPECT_NEAR(equator.GetRadius_km(), Deg(2) * 9550.060529246917, 1e-9);
}

TEST(TProjLambert, Refusals)
{
  // Each refusal raises an Exception with a fixed message.
  vx::TProjLambert projection(0, Deg(40), Deg(30), Deg(50));
  const double n = projection.ConeConstant, f = projection.MappingConstant, rho0 = projection.OriginRadius;

  EXPECT_EQ(MessageOf([&] { projection.Reset(4, 2, 0.1, 0.2); }), "Central meridian is not in the valid range.");
  EXPECT_EQ(MessageOf([&] { projection.Reset(1, 2, 0.1, 0.2); }), "Central parallel is not in the valid range.");
  // The meridian is kept even though Reset failed on the parallel check, while the cone constants
  // stay as they were.
  EXPECT_EQ(projection.CentralMeridian, 1);  // stored before the check
  EXPECT_EQ(projection.ConeConstant, n);

  // A standard parallel at a pole gives no cone.
  EXPECT_EQ(MessageOf([&] { projection.Reset(0, Deg(40), Deg(30), pi / 2); }),
            "Standard parallels do not define a valid cone.");
  EXPECT_EQ(MessageOf([] { vx::TProjLambert(0, Deg(40), pi / 2, Deg(30)); }),
            "Standard parallels do not define a valid cone.");
  // The failed cone leaves all three derived constants untouched.
  EXPECT_EQ(projection.ConeConstant, n);
  EXPECT_EQ(projection.MappingConstant, f);
  EXPECT_EQ(projection.OriginRadius, rho0);

  const vx::TProjLambert good(0, Deg(40), Deg(30), Deg(50));
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  vx::TGeoCoord out(0, 0);
  // NaN or infinite plane coordinates raise instead of iterating.
  EXPECT_THROW(good.LambertToGeographic(nan, 0, out), Exception);
  EXPECT_THROW(good.LambertToGeographic(0, inf, out), Exception);
  // Far outside the usual plane the iteration still ends.
  good.LambertToGeographic(1e300, -1e300, out);
  // Even at 1e300 the inverse must return a latitude within ±π/2.
  EXPECT_LE(std::fabs(out.Lat), pi / 2);
}

} // namespace
