// A list of geographic polygons that it owns: built from traced contours around an origin (azimuth in
// degrees, distance in km), combined with the clipper's set operations, and simplified in a Lambert plane.
#pragma once

#include <memory>
#include <vector>

#include "geo/Tgeocoord.h"
#include "geo/Tgeopolygon.h"
#include "platform/gpc/Gpc.h"

namespace vx {

class TContoursManager;
class TProjLambert;

class TGeoPolygonList {
public:
  TGeoPolygonList();
  // One polygon per contour, its x an azimuth in degrees and its y a distance in km from the origin.
  // With fillGap, an open contour whose last and first azimuths lie more than minimumGap apart (radians)
  // gets points every step (radians) across the gap, their distance interpolated around the circle.
  // Raises for a coordinate out of range, and for a step that is not positive when filling; then no list
  // is made.
  TGeoPolygonList(const TGeoCoord &origin, const TContoursManager &manager, bool closed, int tag, bool fillGap,
                  double minimumGap, double step);
  TGeoPolygonList(const TGeoPolygonList &) = delete;
  TGeoPolygonList &operator=(const TGeoPolygonList &) = delete;
  ~TGeoPolygonList();

  void ClearAll();
  int CreateGeoPolygon();
  TGeoPolygon *NewGeoPolygon();
  // Takes ownership; a null pointer is ignored.
  TGeoPolygon *AddGeoPolygon(TGeoPolygon *polygon);
  TGeoPolygon *AddGeoPolygon(const TGeoPolygon &polygon);  // a copy
  void AddGeoPolygonList(const TGeoPolygonList &other);    // copies, in order

  TGeoPolygon *operator[](int index) const;
  TGeoPolygon *operator()(int index) const { return (*this)[index]; }
  TGeoPolygon *FirstGeoPolygon();
  TGeoPolygon *NextGeoPolygon();  // call FirstGeoPolygon first
  int GetPolygonCount() const { return static_cast<int>(FPolygons.size()); }

  void SetAllTags(int tag);
  // Appends to output one simplified, open copy of each polygon, with a tolerance of factor times its
  // smallest enclosing radius.
  void SimplifyPolygons(const TProjLambert &projection, TGeoPolygonList &output, double factor);

  // Appends the result of the operation; false, with the list as it was, for input that cannot be
  // clipped (a coordinate that is not finite or off the globe, an unknown operation). Other errors,
  // such as running out of memory, pass through.
  bool gpcClip(const TGeoPolygon &subject, const TGeoPolygon &clip, gpc::gpc_op operation);
  bool gpcClip(const TGeoPolygon &subject, TGeoPolygonList &clip, gpc::gpc_op operation);
  bool gpcClip(TGeoPolygonList &subject, const TGeoPolygon &clip, gpc::gpc_op operation);
  bool gpcClip(TGeoPolygonList &subject, TGeoPolygonList &clip, gpc::gpc_op operation);

  // The clipper's form: one contour per polygon, a hole unless its tag is 1.
  TGpcPolygonPtr GeoPolygonList2Gpc();
  // One polygon per contour, tagged 1 when it is not a hole. Raises for a vertex out of range, and then
  // appends nothing.
  void AddGpc2GeoPolygonList(const gpc::gpc_polygon *polygon);

private:
  void TakeAll(TGeoPolygonList &from);
  template <typename TSubject, typename TClip>
  bool Clip(TSubject &subject, TClip &clip, gpc::gpc_op operation);

  std::vector<std::unique_ptr<TGeoPolygon>> FPolygons;
  std::size_t FCursor = 0;
};

}  // namespace vx
