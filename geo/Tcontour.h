// One iso-line: its level and its vertices in order along the line. The tracer grows it segment by
// segment at either end; callers read the vertices by index or with a cursor.
#pragma once

#include <cstddef>
#include <vector>

#include "geo/Tlargestorage.h"
#include "geo/Tline.h"
#include "geo/Tpoint.h"
#include "geo/Tvertexlist.h"

namespace vx {

class TContour {
public:
  explicit TContour(const double &level);
  TContour(const TContour &other);
  TContour(TContour &&other) noexcept = default;
  ~TContour() = default;
  TContour &operator=(const TContour &other);
  TContour &operator=(TContour &&other) noexcept = default;

  // Joins the segment to one end of the line: P1 or P2 must meet the first or the last vertex, and a
  // segment that retraces the end edge is refused. False (nothing changed) when it joins neither end or
  // has a NaN coordinate; an empty contour takes any segment without NaN.
  bool AddLine(const vx::TLine &line);

  vx::TPoint *GetFirstPoint();
  vx::TPoint *GetNextPoint();  // call GetFirstPoint first
  vx::TPoint *GetPoint(int index);
  const vx::TPoint *GetPoint(int index) const;
  int GetPointCount() const { return static_cast<int>(Vertices.size()); }

  // What a joining hands out: the contours still alive, in order, with their vertices in one block they
  // share; the rest are dropped.
  static void KeepAlive(std::vector<TContour, TLargeAllocator<TContour>> &contours, const std::vector<char> &alive);

  // The value of the iso-line.
  double Level;

private:
  friend class TContourJoiner;
  friend class TPlaceJoiner;
  friend class TContourMeeting;
  template <class TJoiner>
  friend class TJoinPass;

  enum TJoinedEnd { jeNone, jeFront, jeBack };
  TJoinedEnd AddLineAtEnd(const vx::TLine &line);

  TVertexList Vertices;  // a closed line repeats its first vertex at the end
  std::size_t VertexCursor;
};

// Contours as the joinings make them and the manager keeps them.
using TContourList = std::vector<TContour, TLargeAllocator<TContour>>;

}  // namespace vx
