#include "geo/Tgeopolygon.h"

#include "geo/Earthmodel.h"
#include "geo/Gccoord.h"
#include "geo/Tsmallestcircle.h"
#include "platform/rtl/Exception.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace vx {

namespace {

using std::numbers::pi;

const double Huge = 1.7e308;

// Does the edge between a and b cross the parallel at lat, counting an end exactly on it only once?
bool CrossesParallel(const TGeoCoord& a, const TGeoCoord& b, double lat)
{
  return (a.Lat < lat && b.Lat >= lat) || (b.Lat < lat && a.Lat >= lat);
}

// Longitude where the edge from vertex j to vertex i meets the parallel at lat. The point-in-polygon
// test and the search for an inside point must compute it alike, or they could disagree.
double EdgeLonAt(const TGeoCoord& i, const TGeoCoord& j, double lat)
{
  return i.Lon + (lat - i.Lat) / (j.Lat - i.Lat) * (j.Lon - i.Lon);
}

double Distance2(const TGeoCoord& p, double lat, double lon)
{
  return (p.Lat - lat) * (p.Lat - lat) + (p.Lon - lon) * (p.Lon - lon);
}

} // namespace

TGeoPolygon::TGeoPolygon(const TGeoPolygon& other) : Tag(other.Tag), FPoints(other.FPoints) {}

TGeoPolygon& TGeoPolygon::operator=(const TGeoPolygon& other)
{
  if (this != &other) {
    Tag = other.Tag;
    FPoints = other.FPoints;
    FCursor = -1;
  }
  return *this;
}

void TGeoPolygon::Clear()
{
  FPoints.clear();
}

void TGeoPolygon::AddCoord(const TGeoCoord& coord)
{
  FPoints.push_back(coord);
}

TGeoCoord* TGeoPolygon::RemoveLastCoord()
{
  if (!FPoints.empty())
    FPoints.pop_back();
  return LastCoord();
}

TGeoCoord* TGeoPolygon::operator[](int index)
{
  return const_cast<TGeoCoord*>(std::as_const(*this)[index]);
}

const TGeoCoord* TGeoPolygon::operator[](int index) const
{
  if (index < 0 || index >= GetCoordCount())
    return nullptr;
  return &FPoints[index];
}

TGeoCoord* TGeoPolygon::operator()(int index)
{
  return (*this)[index];
}

TGeoCoord* TGeoPolygon::FirstCoord()
{
  if (FPoints.empty())
    return nullptr;
  FCursor = 0;
  return &FPoints[0];
}

TGeoCoord* TGeoPolygon::NextCoord()
{
  if (FCursor < 0 || FCursor >= GetCoordCount())
    return nullptr;
  ++FCursor;
  return (*this)[FCursor];
}

TGeoCoord* TGeoPolygon::LastCoord()
{
  return FPoints.empty() ? nullptr : &FPoints.back();
}

int TGeoPolygon::GetCoordCount() const
{
  return static_cast<int>(FPoints.size());
}

bool TGeoPolygon::GetIsClosedPolygon() const
{
  return FPoints.empty() || FPoints.front() == FPoints.back();
}

void TGeoPolygon::SetIsClosedPolygon(bool closed)
{
  if (FPoints.empty())
    return;
  if (closed) {
    if (!(FPoints.front() == FPoints.back()))
      FPoints.push_back(FPoints.front());
    return;
  }
  while (!FPoints.empty() && FPoints.front() == FPoints.back())
    FPoints.pop_back();
}

int TGeoPolygon::AddArcPoints(double startBearing, double endBearing, double distance, const TGeoCoord& centre,
                              double stepDegrees)
{
  if (!(stepDegrees > 0) || !std::isfinite(stepDegrees))
    throw Exception(L"The step between arc points must be a positive angle.");
  if (!std::isfinite(startBearing) || !std::isfinite(endBearing))
    throw Exception(L"The bearings of an arc must be finite angles.");
  const double step = stepDegrees * RadiansPerDegree;

  double start = startBearing;
  if (start >= 2 * pi)
    start = std::fmod(start, 2 * pi);
  // The arc runs clockwise: bring the end up to or past the start.
  double end = endBearing;
  if (start > end)
    end += 2 * pi * std::floor((start - end) / (2 * pi));
  while (start > end)
    end += 2 * pi;

  double b = start;
  while (b <= end) {
    AddCoord(GcCoord(centre, distance, b));
    if (b == end)
      break;
    const double next = b + step;
    if (next == b)
      throw Exception(L"The step between arc points must be a positive angle.");
    b = next;
    // A remainder under a tenth of a step would crowd the end point: finish there at once.
    if (b > end || end - b < step * 0.1)
      b = end;
  }
  return GetCoordCount();
}

int TGeoPolygon::GenerateArcPoints(double startBearing, double endBearing, double distance,
                                   const TGeoCoord& centre, double stepDegrees)
{
  Clear();
  return AddArcPoints(startBearing, endBearing, distance, centre, stepDegrees);
}

bool TGeoPolygon::IsGeoCoordInPolygon(const TGeoCoord& coord) const
{
  bool inside = false;
  const int n = GetCoordCount();
  for (int i = 0, j = n - 1; i < n; j = i++) {
    const TGeoCoord& pi_ = FPoints[i];
    const TGeoCoord& pj = FPoints[j];
    if (CrossesParallel(pi_, pj, coord.Lat) && coord.Lon > EdgeLonAt(pi_, pj, coord.Lat))
      inside = !inside;
  }
  return inside;
}

// Halfway from the vertex nearest the middle of the bounding box to the nearest edge along its parallel.
TGeoCoord TGeoPolygon::SelectedVertexCandidate() const
{
  const int n = GetCoordCount();
  double minLat = Huge, maxLat = -Huge, minLon = Huge, maxLon = -Huge;
  for (const TGeoCoord& p : FPoints) {
    minLat = std::min(minLat, p.Lat);
    maxLat = std::max(maxLat, p.Lat);
    minLon = std::min(minLon, p.Lon);
    maxLon = std::max(maxLon, p.Lon);
  }
  const double centreLat = (minLat + maxLat) / 2, centreLon = (minLon + maxLon) / 2;

  int s = 0;
  double best = Huge;
  for (int i = 0; i < n; ++i) {
    const double d = Distance2(FPoints[i], centreLat, centreLon);
    if (d < best) {
      best = d;
      s = i;
    }
  }

  // A vertex on the top or bottom of the box has nothing inside along its parallel: try a neighbour.
  if (FPoints[s].Lat <= minLat || FPoints[s].Lat >= maxLat) {
    const int p = s == 0 ? n - 1 : s - 1;
    const int q = s == n - 1 ? 0 : s + 1;
    auto strictlyBetween = [&](int k) { return FPoints[k].Lat > minLat && FPoints[k].Lat < maxLat; };
    if (strictlyBetween(p)) {
      if (!strictlyBetween(q))
        s = p;
      else
        s = Distance2(FPoints[p], centreLat, centreLon) <= Distance2(FPoints[q], centreLat, centreLon) ? p : q;
    } else {
      s = q;
    }
  }

  const TGeoCoord& vertex = FPoints[s];
  double west = Huge, east = Huge;
  int westCount = 0, eastCount = 0;
  for (int i = 0, j = n - 1; i < n; j = i++) {
    if (i == s || j == s)
      continue;
    const TGeoCoord& pi_ = FPoints[i];
    const TGeoCoord& pj = FPoints[j];
    if (!CrossesParallel(pi_, pj, vertex.Lat))
      continue;
    const double lon = EdgeLonAt(pi_, pj, vertex.Lat);
    if (lon < vertex.Lon) {
      ++westCount;
      west = std::min(west, std::fabs(lon - vertex.Lon));
    } else {
      ++eastCount;
      east = std::min(east, std::fabs(lon - vertex.Lon));
    }
  }
  double offset = 0;
  if (westCount % 2 == 1)
    offset = -west;
  else if (eastCount % 2 == 1)
    offset = east;
  else if (westCount > 0)
    offset = -west;
  else if (eastCount > 0)
    offset = east;

  TGeoCoord result(vertex);
  result.SetLonRadian(vertex.Lon + offset * 0.5);
  return result;
}

bool TGeoPolygon::IsOnBoundary(const TGeoCoord& coord) const
{
  const int n = GetCoordCount();
  for (int i = 0, j = n - 1; i < n; j = i++) {
    const TGeoCoord& a = FPoints[j];
    const TGeoCoord& b = FPoints[i];
    const double cross = (b.Lon - a.Lon) * (coord.Lat - a.Lat) - (b.Lat - a.Lat) * (coord.Lon - a.Lon);
    if (cross == 0 && coord.Lat >= std::min(a.Lat, b.Lat) && coord.Lat <= std::max(a.Lat, b.Lat) &&
        coord.Lon >= std::min(a.Lon, b.Lon) && coord.Lon <= std::max(a.Lon, b.Lon))
      return true;
  }
  return false;
}

// Along a parallel that passes through no vertex, the crossings pair up into inside stretches; the
// middle of the widest is inside by the very rule of IsGeoCoordInPolygon. Parallels nearer the middle
// of the polygon are tried first.
bool TGeoPolygon::FindPointOnScanLine(TGeoCoord& inside) const
{
  std::vector<double> lats;
  for (const TGeoCoord& p : FPoints)
    lats.push_back(p.Lat);
  std::sort(lats.begin(), lats.end());
  lats.erase(std::unique(lats.begin(), lats.end()), lats.end());
  if (lats.size() < 2)
    return false;
  const double centreLat = (lats.front() + lats.back()) / 2;

  std::vector<std::pair<double, double>> parallels;  // distance from the middle, latitude
  for (size_t k = 0; k + 1 < lats.size(); ++k) {
    const double lat = (lats[k] + lats[k + 1]) / 2;
    if (lat > lats[k] && lat < lats[k + 1])
      parallels.emplace_back(std::fabs(lat - centreLat), lat);
  }
  std::stable_sort(parallels.begin(), parallels.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });

  const int n = GetCoordCount();
  std::vector<double> crossings;
  for (const auto& parallel : parallels) {
    const double lat = parallel.second;
    crossings.clear();
    for (int i = 0, j = n - 1; i < n; j = i++)
      if (CrossesParallel(FPoints[i], FPoints[j], lat))
        crossings.push_back(EdgeLonAt(FPoints[i], FPoints[j], lat));
    std::sort(crossings.begin(), crossings.end());
    double widest = 0, lon = 0;
    for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
      const double middle = (crossings[k] + crossings[k + 1]) / 2;
      if (crossings[k + 1] - crossings[k] > widest && middle > crossings[k] && middle < crossings[k + 1]) {
        widest = crossings[k + 1] - crossings[k];
        lon = middle;
      }
    }
    if (widest > 0) {
      inside.SetLatRadian(lat);
      inside.SetLonRadian(lon);
      return true;
    }
  }
  return false;
}

TGeoCoord TGeoPolygon::GetGeoCoordInPolygon() const
{
  if (FPoints.empty())
    throw Exception(L"Cannot find a point inside a polygon that has no points.");
  TGeoCoord candidate = SelectedVertexCandidate();
  if (IsGeoCoordInPolygon(candidate) && !IsOnBoundary(candidate))
    return candidate;
  // The vertex search can end on the boundary or outside (a rectangle of parallels and meridians does).
  // A polygon without interior (a point, a line) has nothing better to offer than its vertex.
  FindPointOnScanLine(candidate);
  return candidate;
}

void TGeoPolygon::GetSmallestRadius(double& radius, TGeoCoord& centre) const
{
  TSmallestCircle circle;
  for (const TGeoCoord& p : FPoints)
    circle.Add(&p);
  circle.GetSmallestRadius(radius, centre);
}

double TGeoPolygon::Area() const
{
  const int n = GetCoordCount();
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    const TGeoCoord& a = FPoints[i];
    const TGeoCoord& b = FPoints[(i + 1) % n];
    sum += a.Lon * b.Lat - a.Lat * b.Lon;
  }
  return std::fabs(sum * 0.5);
}

TGpcPolygonPtr TGeoPolygon::GeoPolygon2Gpc() const
{
  const int n = GetCoordCount();
  TGpcPolygonPtr polygon = NewGpcPolygon();
  polygon->hole = CAllocate<int>(1);
  polygon->contour = CAllocate<gpc::gpc_vertex_list>(1);
  polygon->num_contours = 1;
  polygon->hole[0] = Tag == 1 ? 0 : 1;
  polygon->contour[0].vertex = CAllocate<gpc::gpc_vertex>(static_cast<std::size_t>(n));
  polygon->contour[0].num_vertices = n;
  for (int i = 0; i < n; ++i)
    polygon->contour[0].vertex[i] = {FPoints[i].Lon, FPoints[i].Lat};
  return polygon;
}

} // namespace vx
