/*
 * Checks vx::TDisplacement, which holds a reference coordinate plus latitude and longitude deltas
 * stored in radians. The constructor and Set convert from a unit, and GetDeltas converts back to
 * arc seconds, metres or radians. The tests also cover building from a target point,
 * GetDisplacementCoord, refusing an unrecognized unit, metre conversions that would pass a pole,
 * and the wide-stream text form.
 */
#include "geo/Tdisplacement.h"

#include "tests/geo/GeoTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using geotest::Deg;
using geotest::MessageOf;

// A unit value the class refuses; every call given it is expected to fail with BadUnitMessage.
const auto BadUnit = static_cast<vx::TDisplacementUnit>(3);
const char* const BadUnitMessage = "Unable to compute displacement data\nUnrecognized Displacement Unit";

TEST(TDisplacement, ArcSeconds)
{
  const vx::TDisplacement d(vx::TGeoCoord(0.5, 0.5), 1, 1, vx::duSecond);
  // One arc second is pi/648000 radians, about 4.848e-6, so the stored deltas are radians; the
  // 1e-19 tolerance demands nearly every digit.
  EXPECT_NEAR(d.Deltas.DeltaLat, 4.84813681109536e-06, 1e-19);
  EXPECT_NEAR(d.Deltas.DeltaLon, 4.84813681109536e-06, 1e-19);
  const vx::TDisplacementDeltas back = d.GetDeltas(vx::duSecond);
  EXPECT_NEAR(back.DeltaLat, 1, 1e-12);
  EXPECT_NEAR(back.DeltaLon, 1, 1e-12);
  // Asking for radians returns the stored delta exactly, with no conversion applied.
  const vx::TDisplacementDeltas radians = d.GetDeltas(vx::duRadian);
  EXPECT_EQ(radians.DeltaLat, d.Deltas.DeltaLat);
}

TEST(TDisplacement, Metres)
{
  const vx::TGeoCoord reference(Deg(45), Deg(-73));
  const vx::TDisplacement d(reference, vx::TDisplacementDeltas{1000, -1000}, vx::duMeter);
  // Positive metre deltas go north and east, negative ones south and west.
  EXPECT_GT(d.Deltas.DeltaLat, 0);
  EXPECT_LT(d.Deltas.DeltaLon, 0);
  // About 1/111 of a degree north, 1/79 of a degree west.
  EXPECT_NEAR(d.Deltas.DeltaLat, Deg(1 / 111.13), Deg(1e-4));
  EXPECT_NEAR(d.Deltas.DeltaLon, -Deg(1 / 78.85), Deg(1e-4));
  // Converting back to metres recovers 1000 to within a centimetre, so the two conversions invert
  // each other.
  const vx::TDisplacementDeltas back = d.GetDeltas(vx::duMeter);
  EXPECT_NEAR(back.DeltaLat, 1000, 0.01);
  EXPECT_NEAR(back.DeltaLon, -1000, 0.01);
}

TEST(TDisplacement, TargetAndDisplacedPoint)
{
  const vx::TGeoCoord reference(0.7, -1.2), target(0.7001, -1.2003);
  // Built from a target, the displacement must land back on that same target.
  vx::TDisplacement d(reference, target);
  EXPECT_TRUE(d.GetDisplacementCoord() == target);
  d.Set(target, d.Reference);  // the target may be our own reference
  EXPECT_TRUE(d.GetDisplacementCoord() == reference);

  // 89.99 degrees is about 0.00017 rad from the pole, so 0.01 rad north passes it and computing
  // the point throws.
  const vx::TDisplacement pastPole(vx::TGeoCoord(Deg(89.99), 0), 0.01, 0, vx::duRadian);
  EXPECT_THROW(pastPole.GetDisplacementCoord(), Exception);
}

TEST(TDisplacement, UnknownUnit)
{
  vx::TDisplacement d(vx::TGeoCoord(0.1, 0.2), 1, 2, vx::duRadian);
  EXPECT_EQ(MessageOf([&] { d.GetDeltas(BadUnit); }), BadUnitMessage);
  EXPECT_EQ(MessageOf([&] { d.Set(vx::TGeoCoord(0.3, 0.4), 5, 6, BadUnit); }), BadUnitMessage);
  EXPECT_EQ(d.Reference.Lat, 0.3);  // replaced before the unit was refused
  // The deltas from the constructor survive the refused Set.
  EXPECT_EQ(d.Deltas.DeltaLat, 1);
  EXPECT_EQ(d.Deltas.DeltaLon, 2);
}

TEST(TDisplacement, MetresBeyondAPoleRaise)
{
  vx::TDisplacement d(vx::TGeoCoord(Deg(89.999), 0), 0, 0, vx::duRadian);
  // A million metres north of 89.999 degrees passes the pole, so Set throws.
  EXPECT_THROW(d.Set(d.Reference, 1000000, 0, vx::duMeter), Exception);
  // Setting the radian delta directly bypasses Set, and the metre conversion then throws on its
  // own.
  d.Deltas.DeltaLat = 0.01;
  EXPECT_THROW(d.GetDeltas(vx::duMeter), Exception);
}

TEST(TDisplacement, WideStreamRoundTrip)
{
  const vx::TDisplacement d(vx::TGeoCoord(0.5, -0.25), 0.125, -0.0625, vx::duRadian);
  std::wostringstream out;
  out << d;
  // The text form is reference latitude, reference longitude, then the two deltas, all in radians
  // with sixteen decimals and separated by spaces.
  EXPECT_EQ(out.str(), L"0.5000000000000000 -0.2500000000000000 0.1250000000000000 -0.0625000000000000");
  std::wistringstream in(out.str());
  vx::TDisplacement back(vx::TGeoCoord(0, 0), 0, 0, vx::duRadian);
  in >> back;
  EXPECT_EQ(back.Reference.Lat, 0.5);
  EXPECT_EQ(back.Reference.Lon, -0.25);
  EXPECT_EQ(back.Deltas.DeltaLat, 0.125);
  EXPECT_EQ(back.Deltas.DeltaLon, -0.0625);
  std::wistringstream truncated(L"0.5 0.25 0.1");
  // Three numbers where four are needed makes the read throw std::ios_base::failure.
  EXPECT_THROW(truncated >> back, std::ios_base::failure);
}

} // namespace
