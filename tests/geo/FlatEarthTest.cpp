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

// Destinations worked by hand from the flat-earth model, in degrees:
//   KLat(m) = (60 - 0.3058796 cos 2m) x 1.852 km per degree of latitude,
//   KLon(m) = (60.1592 cos m - 0.0512696 cos 3m) x 1.852 km per degree of longitude;
//   north = d cos b, east = d sin b; lat = lat0 + north / KLat(lat0); beyond 100 km the latitude is worked
//   again with m = (lat0 + lat) / 2, and lon = lon0 + east / KLon(m), with m = lat0 up to 100 km.
TEST(FccCoord, DestinationsWorkedByHand)
{
  const struct {
    double Lat, Lon, Distance, Bearing;  // degrees, km
    double WantLat, WantLon;
  } cases[] = {
      // East along the equator: KLon(0) = 60.1079304 x 1.852 = 111.31988710; 100 / 111.31988710 = 0.89831209.
      {0, 0, 100, 90, 0, 0.8983120860},
      // North-east from 45 N: north = east = 35.35533906; KLat(45) = 60 x 1.852 = 111.12, so
      // lat = 45 + 0.31817260; KLon(45) = 60.2104696 x cos 45 x 1.852 = 78.84932847, so lon = 0.44839112.
      {45, 0, 50, 45, 45.3181725977, 0.4483911245},
      // The same 300 km: north = east = 212.13203436; lat = 45 + 1.90903559 = 46.90903559, m = 45.95451779,
      // KLat(m) = (60 + 0.3058796 x 0.03331...) x 1.852 = 111.13887133, lat = 45 + 1.90871143;
      // KLon(m) = 77.52925710, lon = 212.13203436 / 77.52925710 = 2.73615461.
      {45, 0, 300, 45, 46.9087114330, 2.7361546116},
      // South from 60 N, 10 E: KLat(60) = 60.1529398 x 1.852 = 111.40324451, lat = 58.65354011,
      // m = 59.32677006, KLat(m) = 111.39163833, lat = 60 - 150 / 111.39163833 = 58.65339982; no east.
      {60, 10, 150, 180, 58.6533998220, 10},
      // West-north-west from 30 S, 70 W: north = 125, east = -216.50635095; KLat(-30) = 110.83675549,
      // lat = -28.87221527, m = -29.43610764, KLat(m) = 110.82715435, lat = -28.87211757;
      // KLon(m) = 97.02885566, lon = -70 - 2.23136045.
      {-30, -70, 250, 300, -28.8721175714, -72.2313604490},
      // Exactly 100 km north keeps KLat(45): 45 + 100 / 111.12. A metre more takes the mean latitude
      // 45.44996850, KLat = 111.12889740, lat = 45 + 100.001 / 111.12889740.
      {45, 0, 100, 0, 45.8999280058, 0},
      {45, 0, 100.001, 0, 45.8998649527, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Distance << " km at " << c.Bearing << " from " << c.Lat << ", " << c.Lon);
    const vx::TGeoCoord end = vx::FccCoord(vx::TGeoCoord(Deg(c.Lat), Deg(c.Lon)), c.Distance, Deg(c.Bearing));
    EXPECT_NEAR(end.Lat, Deg(c.WantLat), Deg(1e-8));  // about a millimetre
    EXPECT_NEAR(end.Lon, Deg(c.WantLon), Deg(1e-8));
    // The flat earth agrees with itself on the way back.
    EXPECT_NEAR(vx::FccDist(vx::TGeoCoord(Deg(c.Lat), Deg(c.Lon)), end), c.Distance, c.Distance * 5e-3);
  }
}

TEST(FccCoord, NoWrapBeyondTheDateLine)
{
  const vx::TGeoCoord start(0, Deg(179.9));
  EXPECT_THROW(vx::FccCoord(start, 50, pi / 2), Exception);
  EXPECT_THROW(vx::FccCoord(vx::TGeoCoord(Deg(89.9), 0), 50, 0), Exception);
}

} // namespace
