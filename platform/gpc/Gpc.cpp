// The clipper interface on Clipper: doubles are scaled by a power of two into its 64-bit integers,
// which keeps every input coordinate exact to about 50 significant bits.
#include "platform/gpc/Gpc.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace vx::gpc {

namespace {

// Largest coordinate magnitude after scaling: well inside Clipper's range and a double's mantissa.
constexpr int ScaledBits = 50;

struct TScale {
  int Exponent = 0;  // coordinates are multiplied by 2^Exponent
  ClipperLib::cInt ToInt(double v) const { return static_cast<ClipperLib::cInt>(std::llround(std::ldexp(v, Exponent))); }
  double ToDouble(ClipperLib::cInt v) const { return std::ldexp(static_cast<double>(v), -Exponent); }
};

// Null polygons add nothing. Any NaN or infinity is rejected before scaling.
void CheckPolygon(const gpc_polygon *p, double &maxAbs) {
  if (!p) return;
  for (int c = 0; c < p->num_contours; ++c) {
    const gpc_vertex_list &list = p->contour[c];
    for (int v = 0; v < list.num_vertices; ++v) {
      for (double value : {list.vertex[v].x, list.vertex[v].y}) {
        if (!std::isfinite(value)) throw EPolygonClipError("polygon clip: coordinate is not finite");
        maxAbs = std::max(maxAbs, std::fabs(value));
      }
    }
  }
}

TScale ChooseScale(const gpc_polygon *subject, const gpc_polygon *clip) {
  double maxAbs = 0.0;
  CheckPolygon(subject, maxAbs);
  CheckPolygon(clip, maxAbs);
  TScale scale;
  if (maxAbs > 0.0) {
    int e = 0;
    std::frexp(maxAbs, &e);  // maxAbs < 2^e
    // Example: a largest magnitude of 1000 gives e = 10, so the exponent is 40 and scaled values
    // stay below 2^50. All-zero or empty input keeps exponent 0.
    scale.Exponent = ScaledBits - e;
  }
  return scale;
}

ClipperLib::Paths ToPaths(const gpc_polygon *p, const TScale &scale) {
  ClipperLib::Paths paths;
  if (!p) return paths;
  paths.reserve(p->num_contours);
  for (int c = 0; c < p->num_contours; ++c) {
    const gpc_vertex_list &list = p->contour[c];
    ClipperLib::Path path;
    path.reserve(list.num_vertices);
    for (int v = 0; v < list.num_vertices; ++v)
      path.emplace_back(scale.ToInt(list.vertex[v].x), scale.ToInt(list.vertex[v].y));
    paths.push_back(std::move(path));
  }
  return paths;
}

struct TContourOut {
  const ClipperLib::Path *Path;
  bool Hole;
};

// Each outer contour comes before its holes, and a hole before the islands inside it.
void Collect(const ClipperLib::PolyNode &node, std::vector<TContourOut> &out) {
  for (const ClipperLib::PolyNode *child : node.Childs) {
    // Contours under three points are dropped, but their children are still visited.
    if (child->Contour.size() >= 3) out.push_back({&child->Contour, child->IsHole()});
    Collect(*child, out);
  }
}

ClipperLib::ClipType ToClipType(gpc_op operation) {
  switch (operation) {
    case GPC_DIFF: return ClipperLib::ctDifference;
    case GPC_INT: return ClipperLib::ctIntersection;
    case GPC_XOR: return ClipperLib::ctXor;
    case GPC_UNION: return ClipperLib::ctUnion;
  }
  // Reached by any value outside the four named operations.
  throw EPolygonClipError("polygon clip: unknown operation");
}

void *Allocate(std::size_t count, std::size_t size) {
  // A null pointer for zero count is what gpc_free_polygon passes to std::free.
  if (count == 0) return nullptr;
  void *p = std::calloc(count, size);
  if (!p) throw std::bad_alloc();
  return p;
}

}  // namespace

void gpc_polygon_clip(gpc_op operation, gpc_polygon *subject, gpc_polygon *clip, gpc_polygon *result) {
  const ClipperLib::ClipType clipType = ToClipType(operation);
  const TScale scale = ChooseScale(subject, clip);

  ClipperLib::Clipper clipper;
  ClipperLib::PolyTree tree;
  try {
    clipper.AddPaths(ToPaths(subject, scale), ClipperLib::ptSubject, true);
    clipper.AddPaths(ToPaths(clip, scale), ClipperLib::ptClip, true);
    // Both inputs use even-odd filling.
    if (!clipper.Execute(clipType, tree, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd))
      throw EPolygonClipError("polygon clip: the clipper failed");
  } catch (const ClipperLib::clipperException &e) {
    // Clipper's exceptions are rewrapped, so callers catch a single error type.
    throw EPolygonClipError(std::string("polygon clip: ") + e.what());
  }

  std::vector<TContourOut> contours;
  Collect(tree, contours);

  // The result is built locally and copied out only on success, so result is untouched when
  // anything throws.
  gpc_polygon out{0, nullptr, nullptr};
  try {
    out.hole = static_cast<int *>(Allocate(contours.size(), sizeof(int)));
    out.contour = static_cast<gpc_vertex_list *>(Allocate(contours.size(), sizeof(gpc_vertex_list)));
    // The count is set before filling so that cleanup on failure visits every list; lists not yet
    // reached hold null vertices.
    out.num_contours = static_cast<int>(contours.size());  // calloc left every vertex list empty
    for (std::size_t c = 0; c < contours.size(); ++c) {
      const ClipperLib::Path &path = *contours[c].Path;
      gpc_vertex_list &list = out.contour[c];
      list.vertex = static_cast<gpc_vertex *>(Allocate(path.size(), sizeof(gpc_vertex)));
      list.num_vertices = static_cast<int>(path.size());
      for (std::size_t v = 0; v < path.size(); ++v)
        list.vertex[v] = {scale.ToDouble(path[v].X), scale.ToDouble(path[v].Y)};
      out.hole[c] = contours[c].Hole ? 1 : 0;
    }
  } catch (...) {
    gpc_free_polygon(&out);
    throw;
  }
  *result = out;
}

// Resets to empty, so a second call frees nothing more.
void gpc_free_polygon(gpc_polygon *polygon) {
  if (!polygon) return;
  if (polygon->contour) {
    for (int c = 0; c < polygon->num_contours; ++c) std::free(polygon->contour[c].vertex);
  }
  std::free(polygon->contour);
  std::free(polygon->hole);
  polygon->num_contours = 0;
  polygon->contour = nullptr;
  polygon->hole = nullptr;
}

}  // namespace vx::gpc
