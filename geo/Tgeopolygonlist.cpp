/*
 * Keeps an owned list of geographic polygons and moves them in and out of the clipper's contour
 * form. Polygons come from traced contours (azimuth and distance around an origin), from copies,
 * or from clipper results. Clipping, simplifying and reading clipper output build their result in
 * a separate list and hand it over with TakeAll only at the end, so a failure leaves the list as
 * it was. One cursor, reset by FirstGeoPolygon, serves every walk over the list, including those
 * inside SetAllTags, SimplifyPolygons and GeoPolygonList2Gpc, so such walks must not be nested.
 */
#include "geo/Tgeopolygonlist.h"

#include <cmath>
#include <cstdlib>
#include <new>
#include <numbers>

#include "geo/Deltabear.h"
#include "geo/Earthmodel.h"
#include "geo/Fcccoord.h"
#include "geo/Interp.h"
#include "geo/Projlam.h"
#include "geo/Sspolysimplify.h"
#include "geo/Tcontoursmanager.h"
#include "platform/rtl/Exception.h"

namespace vx {

namespace {

constexpr double FullTurn = 2 * std::numbers::pi;

// These overloads let the one Clip template take either a single polygon or a whole list on each
// side.
TGpcPolygonPtr ToGpc(const TGeoPolygon &polygon) { return polygon.GeoPolygon2Gpc(); }
TGpcPolygonPtr ToGpc(TGeoPolygonList &list) { return list.GeoPolygonList2Gpc(); }

// Points across the angular gap from the last point L to the first point F, every step the short way
// round, their distance interpolated between the two.
void FillGap(TGeoPolygon &polygon, const TGeoCoord &origin, const vx::TPoint &last, const vx::TPoint &first,
             double minimumGap, double step) {
  // Contour x values are degrees; the angles, and the gap between them, are worked in radians.
  const double aL = last.X * RadiansPerDegree, aF = first.X * RadiansPerDegree;
  double delta = 0;
  bool clockwise = false;
  // DeltaBear gives the size of the gap and which way round it runs, and the steps below follow
  // that direction.
  DeltaBear(aL, aF, delta, clockwise);
  // The negated comparison makes a NaN gap add nothing as well.
  if (!(delta > minimumGap)) return;
  // Only whole steps fit, and the last point is not repeated: a gap of 0.5 with a step of 0.2 adds
  // two points, 0.2 and 0.4 past the last azimuth, and the ring then runs on to the first point
  // itself.
  const long long n = static_cast<long long>(std::trunc(delta / step));
  double a = aL;
  for (long long k = 0; k < n; ++k) {
    a += clockwise ? step : -step;
    // Keeps each angle in [0, 2π) as the steps cross north: from 6.2, a clockwise step of 0.2
    // gives 6.4 − 2π, about 0.117.
    if (a >= FullTurn) {
      a -= FullTurn;
    } else if (a < 0) {
      a += FullTurn;
    }
    const double d = InterpCirc(a, aL, last.Y, aF, first.Y, FullTurn);
    polygon.AddCoord(FccCoord(origin, d, a));
  }
}

}  // namespace

TGeoPolygonList::TGeoPolygonList() = default;

TGeoPolygonList::TGeoPolygonList(const TGeoCoord &origin, const TContoursManager &manager, bool closed, int tag,
                                 bool fillGap, double minimumGap, double step) {
  // A step of 0 would never cross the gap.
  if (fillGap && !(step > 0 && std::isfinite(step)))
    throw EArgumentException("Polygon list: the gap-filling step must be a positive number");
  // Contours are read until GetContour returns null, so their numbering must run from 0 without
  // gaps.
  for (int k = 0; const TContour *contour = manager.GetContour(k); ++k) {
    // The polygon joins the list before its points are read, so when FccCoord raises midway it is
    // destroyed along with the unfinished list.
    TGeoPolygon &polygon = *NewGeoPolygon();
    for (int v = 0; const vx::TPoint *p = contour->GetPoint(v); ++v)
      polygon.AddCoord(FccCoord(origin, p->Y, p->X * RadiansPerDegree));
    // Gap points follow the contour's own points and come before SetIsClosedPolygon, so a closed
    // ring ends with the gap and then the repeated first point.
    if (fillGap && contour->GetPointCount() > 0)
      FillGap(polygon, origin, *contour->GetPoint(contour->GetPointCount() - 1), *contour->GetPoint(0), minimumGap,
              step);
    polygon.SetIsClosedPolygon(closed);
    polygon.Tag = tag;
  }
}

TGeoPolygonList::~TGeoPolygonList() = default;

void TGeoPolygonList::ClearAll() {
  FPolygons.clear();
  // The cursor goes back to 0 with the list, so no position is left pointing past the now empty
  // list.
  FCursor = 0;
}

int TGeoPolygonList::CreateGeoPolygon() {
  NewGeoPolygon();
  // The new polygon is always the last, so its index is the count less one.
  return GetPolygonCount() - 1;
}

TGeoPolygon *TGeoPolygonList::NewGeoPolygon() { return FPolygons.emplace_back(std::make_unique<TGeoPolygon>()).get(); }

// Ownership passes to the list, so the caller must neither delete the polygon nor add it twice.
TGeoPolygon *TGeoPolygonList::AddGeoPolygon(TGeoPolygon *polygon) {
  if (!polygon) return nullptr;
  return FPolygons.emplace_back(polygon).get();
}

TGeoPolygon *TGeoPolygonList::AddGeoPolygon(const TGeoPolygon &polygon) {
  return FPolygons.emplace_back(std::make_unique<TGeoPolygon>(polygon)).get();
}

void TGeoPolygonList::AddGeoPolygonList(const TGeoPolygonList &other) {
  if (&other == this) {  // copy what is there before the list grows
    const std::size_t n = FPolygons.size();
    for (std::size_t k = 0; k < n; ++k) AddGeoPolygon(*FPolygons[k]);
    return;
  }
  for (const auto &polygon : other.FPolygons) AddGeoPolygon(*polygon);
}

TGeoPolygon *TGeoPolygonList::operator[](int index) const {
  if (index < 0 || index >= GetPolygonCount()) return nullptr;
  return FPolygons[index].get();
}

TGeoPolygon *TGeoPolygonList::FirstGeoPolygon() {
  FCursor = 0;
  return FPolygons.empty() ? nullptr : FPolygons.front().get();
}

// Once the cursor reaches the count it stays there, and every further call returns null.
TGeoPolygon *TGeoPolygonList::NextGeoPolygon() {
  if (FCursor >= FPolygons.size()) return nullptr;
  ++FCursor;
  return FCursor < FPolygons.size() ? FPolygons[FCursor].get() : nullptr;
}

void TGeoPolygonList::SetAllTags(int tag) {
  for (TGeoPolygon *p = FirstGeoPolygon(); p; p = NextGeoPolygon()) p->Tag = tag;
}

void TGeoPolygonList::SimplifyPolygons(const TProjLambert &projection, TGeoPolygonList &output, double factor) {
  // Built aside and handed over at the end: output may be this list, and a failure appends nothing.
  TGeoPolygonList simplified;
  for (TGeoPolygon *polygon = FirstGeoPolygon(); polygon; polygon = NextGeoPolygon()) {
    const int n = polygon->GetCoordCount();
    // kept has room for every point, so it can hold the output even when nothing is dropped.
    std::vector<ss::TSsPoint> points(n), kept(n);
    for (int i = 0; i < n; ++i) {
      double x = 0, y = 0;
      projection.GeographicToLambert(*(*polygon)[i], x, y);
      points[i] = ss::TSsPoint(x, y);
    }
    double radius = 0;
    TGeoCoord centre(0, 0);
    polygon->GetSmallestRadius(radius, centre);
    // The tolerance is factor times the enclosing radius times 1000: a factor of 0.01 and a radius
    // of 5 give 50.
    const int m = ss::poly_simplify(factor * (radius * 1000), points.data(), n, kept.data());
    TGeoPolygon &result = *simplified.NewGeoPolygon();
    for (int i = 0; i < m; ++i) {
      TGeoCoord coord(0, 0);
      projection.LambertToGeographic(kept[i].x, kept[i].y, coord);
      result.AddCoord(coord);
    }
    // Simplified copies are left open even when their source was closed.
    result.SetIsClosedPolygon(false);
    result.Tag = polygon->Tag;
  }
  output.TakeAll(simplified);
}

void TGeoPolygonList::TakeAll(TGeoPolygonList &from) {
  // The moved-from entries are null afterwards; ClearAll removes them so from holds no empty
  // owners.
  for (auto &polygon : from.FPolygons) FPolygons.push_back(std::move(polygon));
  from.ClearAll();
}

template <typename TSubject, typename TClip>
bool TGeoPolygonList::Clip(TSubject &subject, TClip &clip, gpc::gpc_op operation) {
  // Both clipper forms are made before anything here changes, so the subject or the clip may be
  // this very list.
  const TGpcPolygonPtr s = ToGpc(subject), c = ToGpc(clip);
  TGpcPolygonPtr result = NewGpcPolygon();
  TGeoPolygonList added;
  // Bad input fails the clip; anything else (running out of memory, for one) is no answer to give.
  try {
    gpc::gpc_polygon_clip(operation, s.get(), c.get(), result.get());
    added.AddGpc2GeoPolygonList(result.get());
  } catch (const gpc::EPolygonClipError &) {
    return false;
  } catch (const Exception &) {
    return false;  // a result vertex off the globe, from input vertices off it
  }
  TakeAll(added);
  return true;
}

bool TGeoPolygonList::gpcClip(const TGeoPolygon &subject, const TGeoPolygon &clip, gpc::gpc_op operation) {
  return Clip(subject, clip, operation);
}

bool TGeoPolygonList::gpcClip(const TGeoPolygon &subject, TGeoPolygonList &clip, gpc::gpc_op operation) {
  return Clip(subject, clip, operation);
}

bool TGeoPolygonList::gpcClip(TGeoPolygonList &subject, const TGeoPolygon &clip, gpc::gpc_op operation) {
  return Clip(subject, clip, operation);
}

bool TGeoPolygonList::gpcClip(TGeoPolygonList &subject, TGeoPolygonList &clip, gpc::gpc_op operation) {
  return Clip(subject, clip, operation);
}

TGpcPolygonPtr TGeoPolygonList::GeoPolygonList2Gpc() {
  const std::size_t n = FPolygons.size();
  TGpcPolygonPtr result = NewGpcPolygon();
  result->hole = CAllocate<int>(n);
  result->contour = CAllocate<gpc::gpc_vertex_list>(n);
  int k = 0;
  for (TGeoPolygon *polygon = FirstGeoPolygon(); polygon; polygon = NextGeoPolygon(), ++k) {
    // The polygon's own one-contour form, whose vertex array moves over.
    TGpcPolygonPtr single = polygon->GeoPolygon2Gpc();
    result->contour[k] = single->contour[0];
    result->hole[k] = single->hole[0];
    // num_contours grows with each filled contour, so if a later polygon raises, the result never
    // counts a contour it lacks.
    result->num_contours = k + 1;
    // Emptying the single form's contour leaves the moved vertex array to the result alone.
    single->contour[0] = {0, nullptr};
  }
  return result;
}

void TGeoPolygonList::AddGpc2GeoPolygonList(const gpc::gpc_polygon *polygon) {
  if (!polygon) return;
  TGeoPolygonList added;
  for (int c = 0; c < polygon->num_contours; ++c) {
    TGeoPolygon &p = *added.NewGeoPolygon();
    // Outer contours (hole 0) come back tagged 1, the reverse of GeoPolygon2Gpc; holes get 0.
    p.Tag = polygon->hole[c] == 0 ? 1 : 0;
    const gpc::gpc_vertex_list &list = polygon->contour[c];
    for (int v = 0; v < list.num_vertices; ++v) {
      TGeoCoord coord(0, 0);
      // Vertex x is the longitude and y the latitude, as GeoPolygon2Gpc writes them; the checked
      // setters raise for a value off the globe.
      coord.SetLonRadian(list.vertex[v].x);
      coord.SetLatRadian(list.vertex[v].y);
      p.AddCoord(coord);
    }
  }
  TakeAll(added);
}

}  // namespace vx
