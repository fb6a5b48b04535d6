#include "geo/Earthmodel.h"
#include "geo/Fcccoord.h"
#include "geo/Fccdist.h"

#include "platform/rtl/Exception.h"

#include "tests/geo/GeoTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using geotest::Deg;

using std::numbers::pi;

TEST(FccDist, KilometresPerDegree)
{
  EXPECT_NEAR(vx::FccDist(0, 0, Deg(1), 0), 110.55360, 5e-6);          // latitude, around 0.5 degree
  EXPECT_NEAR(vx::FccDist(Deg(45), 0, Deg(45), Deg(1)), 78.84933, 5e-6);  // longitude at 45 degrees
  EXPECT_NEAR(vx::FccDist(0, 0, Deg(1), 0), vx::FccDist(Deg(1), 0, 0, 0), 1e-12);
  // No wrap across the 180th meridian: two degrees apart there read as 358.
  EXPECT_GT(vx::FccDist(0, Deg(179), 0, Deg(-179)), 300 * 111);
  EXPECT_THROW(vx::FccDist(0, 4, 0, 0), Exception);
}

TEST(FccCoord, NegligibleDistanceReturnsTheStart)
{
  const vx::TGeoCoord start(0.7, -1.3);
  const vx::TGeoCoord end = vx::FccCoord(start, 0.000009, 1.0);
  EXPECT_EQ(end.Lat, start.Lat);
  EXPECT_EQ(end.Lon, start.Lon);
}

TEST(FccCoord, MeanLatitudeOnlyBeyondOneHundredKilometres)
{
  const vx::TGeoCoord start(Deg(45), 0);
  const double bearing = pi / 4;
  for (double distance : {50.0, 100.0, 100.001, 300.0}) {
    const double north = std::cos(bearing) * distance, east = std::sin(bearing) * distance;
    double m = start.Lat;
    double lat = start.Lat + north / vx::KmPerDegreeLat(m) * vx::RadiansPerDegree;
    if (distance > 100) {
      m = (start.Lat + lat) / 2;
      lat = start.Lat + north / vx::KmPerDegreeLat(m) * vx::RadiansPerDegree;
    }
    const vx::TGeoCoord end = vx::FccCoord(start, distance, bearing - 2 * pi);
    EXPECT_DOUBLE_EQ(end.Lat, lat) << distance;
    EXPECT_DOUBLE_EQ(end.Lon, east / vx::KmPerDegreeLon(m) * vx::RadiansPerDegree) << distance;
    // The flat earth agrees with itself on the way back.
    EXPECT_NEAR(vx::FccDist(start, end), distance, distance * 5e-3) << distance;
  }
}

TEST(FccCoord, NoWrapBeyondTheDateLine)
{
  const vx::TGeoCoord start(0, Deg(179.9));
  EXPECT_THROW(vx::FccCoord(start, 50, pi / 2), Exception);
  EXPECT_THROW(vx::FccCoord(vx::TGeoCoord(Deg(89.9), 0), 50, 0), Exception);
}

} // namespace
