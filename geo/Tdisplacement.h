// A small offset from a reference point: latitude and longitude deltas kept in radians, given and
// read back in radians, arc-seconds or metres (metres through the flat earth around the reference).
#pragma once

#include "geo/Tgeocoord.h"

#include <istream>
#include <memory>
#include <ostream>

namespace vx {

enum TDisplacementUnit { duRadian = 0, duSecond = 1, duMeter = 2 };

struct TDisplacementDeltas {
  double DeltaLat = 0;  // north positive
  double DeltaLon = 0;  // east positive
};

namespace displacement {

// Turns deltas in radians into one unit and back.
class TConverterOfDeltasExpressedInRadian {
public:
  virtual ~TConverterOfDeltasExpressedInRadian() = default;
  virtual TDisplacementDeltas FromRadian(const TDisplacementDeltas& deltas) = 0;
  virtual TDisplacementDeltas ToRadian(const TDisplacementDeltas& deltas) = 0;
};

class TConvertDeltasInRadianToRadian : public TConverterOfDeltasExpressedInRadian {
public:
  TDisplacementDeltas FromRadian(const TDisplacementDeltas& deltas) override;
  TDisplacementDeltas ToRadian(const TDisplacementDeltas& deltas) override;
};

class TConvertDeltasInRadianToSecond : public TConverterOfDeltasExpressedInRadian {
public:
  TDisplacementDeltas FromRadian(const TDisplacementDeltas& deltas) override;
  TDisplacementDeltas ToRadian(const TDisplacementDeltas& deltas) override;
};

class TConvertDeltasInRadianToMeter : public TConverterOfDeltasExpressedInRadian {
public:
  explicit TConvertDeltasInRadianToMeter(const TGeoCoord& reference) : Reference(reference) {}
  TDisplacementDeltas FromRadian(const TDisplacementDeltas& deltas) override;
  TDisplacementDeltas ToRadian(const TDisplacementDeltas& deltas) override;

private:
  TGeoCoord Reference;
};

// Raises for a unit that is none of the three.
std::unique_ptr<TConverterOfDeltasExpressedInRadian> CreateDeltasConverter(TDisplacementUnit unit,
                                                                           const TGeoCoord& reference);

} // namespace displacement

class TDisplacement {
public:
  TGeoCoord Reference;
  TDisplacementDeltas Deltas;  // radians

  TDisplacement(const TGeoCoord& reference, double deltaLat, double deltaLon, TDisplacementUnit unit);
  TDisplacement(const TGeoCoord& reference, const TDisplacementDeltas& deltas, TDisplacementUnit unit);
  TDisplacement(const TGeoCoord& reference, const TGeoCoord& target);
  TDisplacement(const TDisplacement&) = default;
  TDisplacement& operator=(const TDisplacement&) = default;

  void Set(const TGeoCoord& reference, double deltaLat, double deltaLon, TDisplacementUnit unit);
  void Set(const TGeoCoord& reference, const TDisplacementDeltas& deltas, TDisplacementUnit unit);
  void Set(const TGeoCoord& reference, const TGeoCoord& target);

  TDisplacementDeltas GetDeltas(TDisplacementUnit unit) const;
  // The displaced point, through the checked setters.
  TGeoCoord GetDisplacementCoord() const;
};

// Text form: the reference as a coordinate, then the two deltas, separated by single blanks.
std::wostream& operator<<(std::wostream& os, const TDisplacement& displacement);
std::wistream& operator>>(std::wistream& is, TDisplacement& displacement);

} // namespace vx
