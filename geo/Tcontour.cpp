/*
 * Holds one iso-line as a vertex list and grows it a segment at a time at either end. A non-empty
 * contour always has at least two vertices, since the first segment adds both of its points. The
 * cursor used by GetFirstPoint and GetNextPoint is per object and restarts at 0 on copy. KeepAlive
 * compacts a list of contours and moves their vertices into one shared block.
 */
#include "geo/Tcontour.h"

#include <algorithm>
#include <cmath>

namespace vx {

TContour::TContour(const double &level) : Level(level), VertexCursor(0) {}

TContour::TContour(const TContour &other) : Level(other.Level), Vertices(other.Vertices), VertexCursor(0) {}

TContour &TContour::operator=(const TContour &other) {
  if (this != &other) {
    Level = other.Level;
    Vertices = other.Vertices;
    VertexCursor = 0;
  }
  return *this;
}

bool TContour::AddLine(const vx::TLine &line) { return AddLineAtEnd(line) != jeNone; }

TContour::TJoinedEnd TContour::AddLineAtEnd(const vx::TLine &line) {
  const vx::TPoint &p1 = line.P1, &p2 = line.P2;
  // A NaN-coordinate segment is refused before anything is changed.
  if (std::isnan(p1.X) || std::isnan(p1.Y) || std::isnan(p2.X) || std::isnan(p2.Y)) return jeNone;
  if (Vertices.empty()) {
    Vertices.push_back(p1);
    Vertices.push_back(p2);
    return jeBack;
  }
  // The second conditions keep a segment that retraces the end edge from being added again.
  const vx::TPoint &first = Vertices.front(), &second = Vertices[1];
  const vx::TPoint &last = Vertices.back(), &beforeLast = Vertices[Vertices.size() - 2];
  // The front is tried before the back, so a segment that meets both ends joins at the front.
  if (first == p1 && second != p2) {
    Vertices.push_front(p2);
    return jeFront;
  }
  if (first == p2 && second != p1) {
    Vertices.push_front(p1);
    return jeFront;
  }
  if (last == p1 && beforeLast != p2) {
    Vertices.push_back(p2);
    return jeBack;
  }
  if (last == p2 && beforeLast != p1) {
    Vertices.push_back(p1);
    return jeBack;
  }
  return jeNone;
}

void TContour::KeepAlive(TContourList &contours, const std::vector<char> &alive) {
  std::size_t kept = 0;
  // Stable compaction: the kept contours move down in order; alive needs an entry for every
  // contour.
  for (std::size_t id = 0; id < contours.size(); ++id) {
    if (!alive[id]) continue;
    if (kept != id) contours[kept] = std::move(contours[id]);
    ++kept;
  }
  contours.erase(contours.begin() + static_cast<std::ptrdiff_t>(kept), contours.end());
  std::vector<TVertexList *> lists;
  lists.reserve(contours.size());
  for (TContour &c : contours) lists.push_back(&c.Vertices);
  TVertexList::ShareOneBlock(lists);  // off the joining's arena, which goes before the contours do
}

vx::TPoint *TContour::GetFirstPoint() {
  VertexCursor = 0;
  return Vertices.empty() ? nullptr : &Vertices.front();
}

vx::TPoint *TContour::GetNextPoint() {
  // The cursor stops at the size, so repeated calls past the end keep returning null.
  if (VertexCursor >= Vertices.size()) return nullptr;
  ++VertexCursor;
  return VertexCursor < Vertices.size() ? &Vertices[VertexCursor] : nullptr;
}

vx::TPoint *TContour::GetPoint(int index) {
  if (index < 0 || index >= GetPointCount()) return nullptr;
  return &Vertices[index];
}

const vx::TPoint *TContour::GetPoint(int index) const {
  if (index < 0 || index >= GetPointCount()) return nullptr;
  return &Vertices[index];
}

}  // namespace vx
