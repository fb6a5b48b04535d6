// Attaches traced segments to the contours of their level and joins contours whose ends meet, exactly
// as a walk over every contour in order would, but finding the candidates by their end points: a grid of
// a million cells leaves thousands of pieces per level.
#pragma once

#include <cstddef>
#include <deque>
#include <set>
#include <unordered_map>
#include <vector>

#include "geo/Tcontour.h"
#include "geo/Tline.h"

namespace vx {

class TContourJoiner {
public:
  explicit TContourJoiner(std::vector<TContour> contours);

  // The first contour in order whose level lies within 1e-7 and whose AddLine takes the segment gets it;
  // otherwise it starts a contour of its own. With the circular flag, an x of 360 or more loses 360 once.
  // A segment that only repeats the end edge of a contour of the level is dropped.
  void AddLine(const vx::TLine &line, double level, bool circular);

  // For every contour in order, joins onto it the contours after it, of its level, whose ends meet its
  // own (empty contours are passed over).
  void MergeAll(bool circular);

  // The contours that are left, in order.
  std::vector<TContour> Release();

  // Joins b onto a (see the cases in the source); false, a unchanged, when their ends do not meet.
  static bool Merge(TContour &a, const TContour &b, bool circular);

private:
  struct TCell {
    double X, Y;
    bool operator==(const TCell &other) const { return X == other.X && Y == other.Y; }
  };
  struct TCellHash {
    std::size_t operator()(const TCell &c) const;
  };
  // The contours with an end in one cell: seldom more than two, kept without an allocation of their own.
  class TEndIds {
  public:
    void Add(int id);
    void Remove(int id);  // one mention
    bool Empty() const { return FCount == 0; }
    void AppendTo(std::vector<int> &ids) const;

  private:
    int FCount = 0;
    int FInline[3] = {};
    std::vector<int> FMore;
  };
  struct TBlock {
    double Level;
    int Start;
  };

  // Which ends of two contours meet, a's end named first.
  enum class TMeeting { None, FirstFirst, FirstLast, LastFirst, LastLast };
  static TMeeting MergeCase(const TContour &a, const TContour &b, bool circular);
  static TCell CellOf(const vx::TPoint &p);

  void Append(TContour &&contour);
  void Registered(int id);  // without looking for the contours it meets
  void Index(int id);
  void Unindex(int id);
  void IndexEnd(int id, const vx::TPoint &end);
  void UnindexEnd(int id, const vx::TPoint &end);
  void UpdateOnAxis(int id);
  void CollectNear(const vx::TPoint &p, std::vector<int> &ids) const;
  int RunEnd(int id) const;
  int FindMergeCandidate(int p, std::vector<int> &scratch) const;
  bool RepeatsEndEdge(const TContour &c, const vx::TLine &line) const;
  void UseCircular(bool circular);
  void Changed(int id);
  void ChangedAt(int id, const vx::TPoint &end);
  void FlagMeeting(int id, const vx::TPoint &end, const std::vector<int> &near);

  std::deque<TContour> FContours;  // in order; merged contours stay until Release, dead
  std::vector<char> FAlive;
  std::vector<int> FBlockOf;        // index in FBlocks
  std::vector<TBlock> FBlocks;      // runs of contours of one level, in order
  bool FCircular = false;
  bool FCircularKnown = false;
  // Contours that may have a contour after them, in their run, with a meeting end. Every other contour
  // is known to have none, so a joining pass only looks at these.
  std::set<int> FPending;
  std::vector<int> FScratch, FNear1, FNear2, FCandidates;
  std::unordered_map<TCell, TEndIds, TCellHash> FEnds;  // live contours by their end vertices
  std::set<int> FEmpty;             // live contours without a vertex
  std::set<int> FOnAxis;            // live contours with an end at y exactly 0
};

}  // namespace vx
