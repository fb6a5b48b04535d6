// What the two contour joiners share: which ends of two contours meet, joining one onto the other, and
// the joining pass itself. The joiners differ only in how they book ends and find the contours that meet.
#pragma once

#include <memory>
#include <vector>

#include "geo/Tcontour.h"
#include "geo/Tidset.h"
#include "geo/Tline.h"
#include "geo/Tvertexarena.h"

namespace vx {

class TContourMeeting {
public:
  // Which ends of two contours meet, a's end named first, in the order they are tried.
  enum class TMeeting { None, FirstFirst, FirstLast, LastFirst, LastLast };
  static TMeeting MergeCase(const TContour &a, const TContour &b, bool circular);

  // Joins b onto a (see the cases in the source); false, a unchanged, when their ends do not meet.
  static bool Merge(TContour &a, const TContour &b, bool circular);

  // An edge lying on the level comes once from each cell or triangle beside it; a second copy would
  // start a contour that the joining folds back onto the first.
  static bool RepeatsEndEdge(const TContour &c, const vx::TLine &line);
};

// TJoiner gives, for the pass:
//   int FindMergeCandidate(int p)  the first live contour after p whose ends meet p's, or -1;
//   void Unindex(int id), Index(int id)  takes the contour's ends out of its books, and puts them back;
//   void Joining(int p, int q)  just before q is joined onto p;
//   void Changed(int id)  puts on the waiting set the contours that now meet id.
template <class TJoiner>
class TJoinPass : public TContourMeeting {
protected:
  // For every contour waiting, in order, joins onto it the contours after it whose ends meet its own, one
  // at a time, until none does; empty and joined contours are passed over. Contours before the one being
  // joined that it comes to meet wait for the next pass, as they would in a walk over every contour in
  // order.
  void JoinWaiting(bool circular);

  // The contours still alive, in order, with their vertices in one block they share.
  TContourList TakeAlive() {
    TContour::KeepAlive(FContours, FAlive);
    return std::move(FContours);
  }

  // Before the contours, so that it outlives them: the blocks of the contours made here come from it.
  std::unique_ptr<TVertexArena> FArena = std::make_unique<TVertexArena>();
  TContourList FContours;  // in order; joined contours stay until they are taken, dead
  std::vector<char> FAlive;
  // Contours that may have a contour after them with a meeting end. Every other contour is known to have
  // none, so a pass only looks at these.
  TIdSet FPending;
};

template <class TJoiner>
void TJoinPass<TJoiner>::JoinWaiting(bool circular) {
  TJoiner &joiner = static_cast<TJoiner &>(*this);
  int from = 0;
  for (int p; (p = FPending.NextFrom(from)) >= 0;) {
    FPending.Erase(p);
    from = p + 1;
    if (!FAlive[p] || FContours[p].Vertices.empty()) continue;
    for (int q; (q = joiner.FindMergeCandidate(p)) >= 0;) {
      joiner.Unindex(p);
      joiner.Unindex(q);
      joiner.Joining(p, q);
      Merge(FContours[p], FContours[q], circular);
      FAlive[q] = 0;
      FContours[q].Vertices = TVertexList();  // its points live on in p
      FPending.Erase(q);
      joiner.Index(p);
      joiner.Changed(p);
      FPending.Erase(p);  // nothing after it meets it any more
    }
  }
}

}  // namespace vx
