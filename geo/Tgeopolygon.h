// A ring or path of geographic points with a tag: arcs around a centre, point-in-polygon test, a point
// inside, the smallest enclosing circle, an area in the latitude-longitude plane, and the clipper's form.
#pragma once

#include "geo/Tgeocoord.h"
#include "geo/Gpcpolygon.h"

#include <vector>

namespace vx {

class TGeoPolygon {
public:
  // 1 marks an outer contour; any other value a hole, once the polygon goes to the clipper.
  int Tag = 0;

  TGeoPolygon() = default;
  // Copies the tag and the points; the cursor starts unset.
  TGeoPolygon(const TGeoPolygon& other);
  TGeoPolygon& operator=(const TGeoPolygon& other);

  void Clear();
  void AddCoord(const TGeoCoord& coord);
  TGeoCoord* RemoveLastCoord();  // the new last point, or null

  // Null outside 0..count-1. Pointers stay valid until the points next change.
  TGeoCoord* operator[](int index);
  const TGeoCoord* operator[](int index) const;
  TGeoCoord* operator()(int index);
  TGeoCoord* FirstCoord();
  TGeoCoord* NextCoord();  // null once past the last point
  TGeoCoord* LastCoord();
  int GetCoordCount() const;

  // Closed when empty or when the last point equals the first.
  bool GetIsClosedPolygon() const;
  void SetIsClosedPolygon(bool closed);

  // Points every step degrees clockwise from the start to the end bearing (radians), distance km from
  // the centre; the last one exactly at the end bearing. Returns the point count. A step that is not a
  // positive number, or bearings that are not finite, raise.
  int AddArcPoints(double startBearing, double endBearing, double distance, const TGeoCoord& centre,
                   double stepDegrees);
  int GenerateArcPoints(double startBearing, double endBearing, double distance, const TGeoCoord& centre,
                        double stepDegrees);

  // Crossing count in the latitude-longitude plane; the ring need not be closed.
  bool IsGeoCoordInPolygon(const TGeoCoord& coord) const;
  // A point strictly inside, for any polygon with an interior. Raises for an empty polygon.
  TGeoCoord GetGeoCoordInPolygon() const;
  void GetSmallestRadius(double& radius, TGeoCoord& centre) const;
  // Square radians of the latitude-longitude plane.
  double Area() const;
  // The clipper's form: one contour, a hole unless the tag is 1.
  TGpcPolygonPtr GeoPolygon2Gpc() const;

private:
  TGeoCoord SelectedVertexCandidate() const;
  bool IsOnBoundary(const TGeoCoord& coord) const;
  bool FindPointOnScanLine(TGeoCoord& inside) const;

  std::vector<TGeoCoord> FPoints;
  int FCursor = -1;
};

} // namespace vx
