// Contour manager: stores scattered samples (x, y, z) in columns of equal x, resamples them onto a
// regular height grid inside a window, traces the iso-lines of z at the caller's levels and keeps them
// for reading. The tracing and joining members are in Tcontourtracing.cpp.
#pragma once

#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include "geo/Tcontour.h"
#include "geo/Tcontourcolumn.h"
#include "geo/Tgridclass.h"
#include "geo/Tline.h"
#include "geo/Tpoint.h"

namespace vx {

// Both are polled once per grid row and may be empty. Progress gets the whole percentage done; abort
// returns true to stop the computation.
using TContourProgressCallback = std::function<void(double)>;
using TContourAbortCallback = std::function<bool()>;

class TContoursManager {
public:
  TContoursManager();
  ~TContoursManager();
  TContoursManager(const TContoursManager &) = delete;
  TContoursManager &operator=(const TContoursManager &) = delete;

  void Reset();
  void AddData(const double &x, const double &y, const double &z);
  void SetStartingPoint(const double &x, const double &y) { SetStartingPoint(vx::TPoint(x, y)); }
  void SetStartingPoint(const vx::TPoint &p);
  void SetEndingPoint(const double &x, const double &y) { SetEndingPoint(vx::TPoint(x, y)); }
  void SetEndingPoint(const vx::TPoint &p);

  // Replaces the contours with those of the current data at every level. Without a column, or with a
  // first column of fewer than two samples, there is nothing to grid and no contour comes out.
  void Compute(std::set<double> levels, const TContourProgressCallback &progress = {},
               const TContourAbortCallback &abort = {});

  int GetContoursCount() const { return static_cast<int>(Contours.size()); }
  TContour *GetContour(const int &index);
  const TContour *GetContour(const int &index) const;
  TContour *GetFirstContour();
  TContour *GetNextContour();  // call GetFirstContour first
  bool GetAborted() const { return Aborted; }

  bool IsXDataUniform();
  void UniformizeYData();
  void FillGridClass(const TGridClass &grid);

  // NaN is ignored; on a tie the first. Inline: the tracing asks for every cell at every level.
  static double SmallestOf(double a, double b) {
    if (std::isnan(a)) return b;
    if (std::isnan(b)) return a;
    return b < a ? b : a;
  }
  static double LargestOf(double a, double b) {
    if (std::isnan(a)) return b;
    if (std::isnan(b)) return a;
    return b > a ? b : a;
  }

  // Tracing and joining (Tcontourtracing.cpp).
  void ComputeContours(TGridClass &grid, const std::set<double> &levels, const TContourProgressCallback &progress,
                       const TContourAbortCallback &abort);
  int GetSituation(double h1, double h2, double hG, double level) const;
  void AddLineToContour(const vx::TLine &line, const double &level, const bool &circular);
  void AddLine(const vx::TLine &line, const double &level, const bool &circular) {
    AddLineToContour(line, level, circular);
  }
  void MergeAllContourSegments(const bool &circular);
  bool Merge2ContourSegments(TContour &a, const TContour &b, const bool &circular);

  int MaxYPointCount = 1500;  // bound on the y samples that halving the y step may produce

private:
  bool InWindowX(double x) const;
  bool InWindowY(double y) const;
  void MapBackToColumnX();

  std::vector<TListOfYzForGivenX> Columns;  // ascending by x
  vx::TPoint StartingPoint;
  vx::TPoint EndingPoint;
  bool Aborted = false;
  bool XUniformityKnown = false;
  bool XUniform = false;
  TContourList Contours;
  std::size_t ContourCursor = 0;
};

}  // namespace vx
