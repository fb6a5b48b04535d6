/*
 * Converts displacement deltas between radians and a chosen unit, and holds a reference point plus
 * deltas in radians. CreateDeltasConverter builds one converter per unit. TDisplacement::Set calls
 * the converter's ToRadian to store radians, and GetDeltas builds a fresh converter around the
 * current Reference and calls FromRadian. The metre converter needs the reference because it
 * measures distances starting at that point. The stream operators write and read the reference
 * followed by the raw radian deltas, so no unit travels with the text.
 */
#include "geo/Tdisplacement.h"

#include "geo/Earthmodel.h"
#include "geo/Fcccoord.h"
#include "geo/Fccdist.h"
#include "platform/rtl/Exception.h"

#include <cmath>
#include <numbers>

namespace vx {

namespace displacement {

namespace {
// ToRadian's final multiplication is done in long double and narrowed to double only when the
// result is built.
const long double OneThreeThousandSixHundredth = 1.0L / 3600.0L;
// Arc-seconds in one radian, degrees per radian times 3600, so one radian is about 206265 seconds.
const double SecondsPerRadian = DegreesPerRadian * 3600;
}

TDisplacementDeltas TConvertDeltasInRadianToRadian::FromRadian(const TDisplacementDeltas& deltas)
{
  return deltas;
}

TDisplacementDeltas TConvertDeltasInRadianToRadian::ToRadian(const TDisplacementDeltas& deltas)
{
  return deltas;
}

TDisplacementDeltas TConvertDeltasInRadianToSecond::FromRadian(const TDisplacementDeltas& deltas)
{
  return {deltas.DeltaLat * SecondsPerRadian, deltas.DeltaLon * SecondsPerRadian};
}

TDisplacementDeltas TConvertDeltasInRadianToSecond::ToRadian(const TDisplacementDeltas& deltas)
{
  // Example: 3600 seconds gives 3600 times RadiansPerDegree times 1/3600, which is one degree in
  // radians.
  return {static_cast<double>(deltas.DeltaLat * RadiansPerDegree * OneThreeThousandSixHundredth),
          static_cast<double>(deltas.DeltaLon * RadiansPerDegree * OneThreeThousandSixHundredth)};
}

TDisplacementDeltas TConvertDeltasInRadianToMeter::FromRadian(const TDisplacementDeltas& deltas)
{
  // Each delta is measured on its own, with one point moved only in latitude and one moved only in
  // longitude. SetLatRadian and SetLonRadian raise when the reference plus the delta leaves the
  // accepted range.
  TGeoCoord north(Reference);
  north.SetLatRadian(Reference.Lat + deltas.DeltaLat);
  TGeoCoord east(Reference);
  east.SetLonRadian(Reference.Lon + deltas.DeltaLon);
  // The distance is scaled by 1000 into metres. A distance is never negative, so on the return
  // line it takes back the sign of the radian delta.
  const double northMetres = FccDist(Reference, north) * 1000;
  const double eastMetres = FccDist(Reference, east) * 1000;
  return {deltas.DeltaLat < 0 ? -northMetres : northMetres, deltas.DeltaLon < 0 ? -eastMetres : eastMetres};
}

TDisplacementDeltas TConvertDeltasInRadianToMeter::ToRadian(const TDisplacementDeltas& deltas)
{
  using std::numbers::pi;
  // Example: a DeltaLat of -500 m travels 0.5 (metres divided by 1000, the scale FccDist is
  // multiplied back from) along bearing pi, due south. Longitude uses pi/2 for east and -pi/2 for
  // west, and the deltas are the reached coordinates minus the reference.
  const TGeoCoord north =
      FccCoord(Reference, std::fabs(deltas.DeltaLat * 0.001), deltas.DeltaLat < 0 ? pi : 0.0);
  const TGeoCoord east =
      FccCoord(Reference, std::fabs(deltas.DeltaLon * 0.001), deltas.DeltaLon < 0 ? -pi / 2 : pi / 2);
  return {north.Lat - Reference.Lat, east.Lon - Reference.Lon};
}

std::unique_ptr<TConverterOfDeltasExpressedInRadian> CreateDeltasConverter(TDisplacementUnit unit,
                                                                           const TGeoCoord& reference)
{
  switch (unit) {
  case duRadian:
    return std::make_unique<TConvertDeltasInRadianToRadian>();
  case duSecond:
    return std::make_unique<TConvertDeltasInRadianToSecond>();
  case duMeter:
    return std::make_unique<TConvertDeltasInRadianToMeter>(reference);
  }
  // Reached only for a value outside the three enumerators, such as an integer cast to
  // TDisplacementUnit.
  throw Exception(L"Unable to compute displacement data\nUnrecognized Displacement Unit");
}

} // namespace displacement

TDisplacement::TDisplacement(const TGeoCoord& reference, double deltaLat, double deltaLon, TDisplacementUnit unit)
    : Reference(reference)
{
  Set(reference, deltaLat, deltaLon, unit);
}

TDisplacement::TDisplacement(const TGeoCoord& reference, const TDisplacementDeltas& deltas,
                             TDisplacementUnit unit)
    : Reference(reference)
{
  Set(reference, deltas, unit);
}

TDisplacement::TDisplacement(const TGeoCoord& reference, const TGeoCoord& target) : Reference(reference)
{
  Set(reference, target);
}

void TDisplacement::Set(const TGeoCoord& reference, double deltaLat, double deltaLon, TDisplacementUnit unit)
{
  Set(reference, TDisplacementDeltas{deltaLat, deltaLon}, unit);
}

void TDisplacement::Set(const TGeoCoord& reference, const TDisplacementDeltas& deltas, TDisplacementUnit unit)
{
  // Reference is stored before the converter is made, because the metre converter copies it and
  // measures from it.
  Reference = reference;
  Deltas = displacement::CreateDeltasConverter(unit, Reference)->ToRadian(deltas);
}

void TDisplacement::Set(const TGeoCoord& reference, const TGeoCoord& target)
{
  // A plain difference of the stored radians, with no converter involved.
  const TDisplacementDeltas deltas{target.Lat - reference.Lat, target.Lon - reference.Lon};
  Reference = reference;
  Deltas = deltas;
}

TDisplacementDeltas TDisplacement::GetDeltas(TDisplacementUnit unit) const
{
  // A new converter is built on each call around the current Reference, so metre deltas follow
  // whatever reference is set now.
  return displacement::CreateDeltasConverter(unit, Reference)->FromRadian(Deltas);
}

TGeoCoord TDisplacement::GetDisplacementCoord() const
{
  TGeoCoord coord(Reference);
  // Goes through the checked setters, so a latitude past a pole, or a longitude beyond 180 degrees
  // plus the tolerance, raises.
  coord.SetLatRadian(Reference.Lat + Deltas.DeltaLat);
  coord.SetLonRadian(Reference.Lon + Deltas.DeltaLon);
  return coord;
}

std::wostream& operator<<(std::wostream& os, const TDisplacement& displacement)
{
  // The reference is written by TGeoCoord's operator, which leaves the stream in fixed notation
  // with precision 16, so the deltas are written that way too.
  return os << displacement.Reference << L' ' << displacement.Deltas.DeltaLat << L' '
            << displacement.Deltas.DeltaLon;
}

std::wistream& operator>>(std::wistream& is, TDisplacement& displacement)
{
  // A failed or bad read now throws instead of only setting a flag, and this exception mask stays
  // on the caller's stream after return.
  is.exceptions(std::ios_base::failbit | std::ios_base::badbit);
  return is >> displacement.Reference >> displacement.Deltas.DeltaLat >> displacement.Deltas.DeltaLon;
}

} // namespace vx
