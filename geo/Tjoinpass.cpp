#include "geo/Tjoinpass.h"

namespace vx {

TContourMeeting::TMeeting TContourMeeting::MergeCase(const TContour &a, const TContour &b, bool circular) {
  if (a.Vertices.empty() || b.Vertices.empty()) return TMeeting::None;
  const vx::TPoint &af = a.Vertices.front(), &al = a.Vertices.back();
  const vx::TPoint &bf = b.Vertices.front(), &bl = b.Vertices.back();
  if (af == bf) return TMeeting::FirstFirst;
  if (af == bl) return TMeeting::FirstLast;
  if (al == bf) return TMeeting::LastFirst;
  if (al == bl) return TMeeting::LastLast;
  if (circular) {
    if (af.Y == 0 && bf.Y == 0) return TMeeting::FirstFirst;
    if (af.Y == 0 && bl.Y == 0) return TMeeting::FirstLast;
    if (al.Y == 0 && bf.Y == 0) return TMeeting::LastFirst;
    if (al.Y == 0 && bl.Y == 0) return TMeeting::LastLast;
  }
  return TMeeting::None;
}

// The vertex of b where the two meet is not copied:
// first-first: a becomes b reversed, then the rest of a;  first-last: b, then the rest of a;
// last-first: a, then b after its first vertex;            last-last: a, then b reversed after its last.
bool TContourMeeting::Merge(TContour &a, const TContour &b, bool circular) {
  if (&a == &b) return Merge(a, TContour(b), circular);
  const int n = static_cast<int>(b.Vertices.size());
  const auto &v = b.Vertices;
  switch (MergeCase(a, b, circular)) {
    case TMeeting::FirstFirst:
      for (int k = 1; k < n; ++k) a.Vertices.push_front(v[k]);
      return true;
    case TMeeting::FirstLast:
      for (int k = n - 2; k >= 0; --k) a.Vertices.push_front(v[k]);
      return true;
    case TMeeting::LastFirst:
      for (int k = 1; k < n; ++k) a.Vertices.push_back(v[k]);
      return true;
    case TMeeting::LastLast:
      for (int k = n - 2; k >= 0; --k) a.Vertices.push_back(v[k]);
      return true;
    case TMeeting::None:
      break;
  }
  return false;
}

bool TContourMeeting::RepeatsEndEdge(const TContour &c, const vx::TLine &line) {
  const auto &v = c.Vertices;
  if (v.size() < 2) return false;
  return vx::TLine(v[0], v[1]) == line || vx::TLine(v[v.size() - 2], v.back()) == line;
}

}  // namespace vx
