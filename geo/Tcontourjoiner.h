// Attaches traced segments to the contours of their level and joins contours whose ends meet, exactly
// as a walk over every contour in order would, but finding the candidates by their end points: a grid of
// a million cells leaves thousands of pieces per level.
#pragma once

#include <cstddef>
#include <set>
#include <memory>
#include <utility>
#include <vector>

#include "geo/Tcontour.h"
#include "geo/Tcontourends.h"
#include "geo/Tidset.h"
#include "geo/Tjoinpass.h"
#include "geo/Tline.h"

namespace vx {

class TContourJoiner : public TJoinPass<TContourJoiner> {
public:
  explicit TContourJoiner(TContourList contours);

  // The first contour in order whose level lies within 1e-7 and whose AddLine takes the segment gets it;
  // otherwise it starts a contour of its own. With the circular flag, an x of 360 or more loses 360 once.
  // A segment that only repeats the end edge of a contour of the level is dropped.
  void AddLine(const vx::TLine &line, double level, bool circular);

  // For every contour in order, joins onto it the contours after it, of its level, whose ends meet its
  // own (empty contours are passed over).
  void MergeAll(bool circular);

  // The contours that are left, in order.
  TContourList Release();

private:
  friend class TJoinPass<TContourJoiner>;
  using TCell = TContourEnds::TCell;
  struct TBlock {
    double Level;
    int Start;
  };

  static TCell CellOf(const vx::TPoint &p);

  void Append(TContour &&contour);
  void Registered(int id);  // without looking for the contours it meets
  void Index(int id);
  void Unindex(int id);
  void IndexEnd(int id, const vx::TPoint &end);
  void UnindexEnd(int id, const vx::TPoint &end);
  void UpdateOnAxis(int id);
  TContourEnds &EndsOf(double level);
  const std::vector<TContourEnds *> &EndsNear(double level);
  void CollectNear(const vx::TPoint &p, double level, std::vector<int> &ids);
  int RunEnd(int id) const;
  int FindMergeCandidate(int p);
  void Joining(int, int) {}
  void UseCircular(bool circular);
  void Changed(int id);
  void ChangedAt(int id, const vx::TPoint &end);
  void FlagMeeting(int id, const vx::TPoint &end, const std::vector<int> &near);
  void FlagMeetingNear(int id, const vx::TPoint &end, double level, const std::vector<int> &near);

  std::vector<int> FBlockOf;        // index in FBlocks
  std::vector<TBlock> FBlocks;      // runs of contours of one level, in order
  bool FCircular = false;
  bool FCircularKnown = false;
  std::vector<int> FScratch, FNear1, FNear2, FCandidates, FMeeting;
  // Live contours by their end vertices, one table for each level exactly; lookups go to every table
  // of a level within the tolerance, found again only when the level asked for changes.
  std::vector<std::pair<double, std::unique_ptr<TContourEnds>>> FEnds;
  double FNearLevel = 0;
  bool FNearKnown = false;
  std::vector<TContourEnds *> FNearEnds;
  std::set<int> FEmpty;             // live contours without a vertex
  std::set<int> FOnAxis;            // live contours with an end at y exactly 0
};

}  // namespace vx
