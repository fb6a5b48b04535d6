#include "geo/Tcontoursmanager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geo/Interp.h"

namespace vx {

namespace {

constexpr double Tolerance = 1e-7;

// a <= b, failing only when a exceeds b by more than the tolerance.
bool NotAbove(double a, double b) { return a - b <= Tolerance; }

}  // namespace

TContoursManager::TContoursManager() = default;

TContoursManager::~TContoursManager() = default;

void TContoursManager::Reset() {
  Columns.clear();
  Contours.clear();
  ContourCursor = 0;
  StartingPoint = vx::TPoint(0, 0);
  EndingPoint = vx::TPoint(0, 0);
  Aborted = false;
  XUniformityKnown = false;
}

void TContoursManager::AddData(const double &x, const double &y, const double &z) {
  const TListOfYzForGivenX probe(x);
  auto it = std::lower_bound(Columns.begin(), Columns.end(), probe);
  // Nothing before it lies within the tolerance of x, so it is the first column that does.
  if (it != Columns.end() && !(probe < *it)) {
    it->AddYzPoint(y, z);
  } else {
    Columns.insert(it, probe)->AddYzPoint(y, z);
  }
  XUniformityKnown = false;
}

void TContoursManager::SetStartingPoint(const vx::TPoint &p) {
  StartingPoint = p;
  XUniformityKnown = false;
}

void TContoursManager::SetEndingPoint(const vx::TPoint &p) {
  EndingPoint = p;
  XUniformityKnown = false;
}

TContour *TContoursManager::GetContour(const int &index) {
  if (index < 0 || index >= GetContoursCount()) return nullptr;
  return &Contours[index];
}

const TContour *TContoursManager::GetContour(const int &index) const {
  if (index < 0 || index >= GetContoursCount()) return nullptr;
  return &Contours[index];
}

TContour *TContoursManager::GetFirstContour() {
  ContourCursor = 0;
  return Contours.empty() ? nullptr : &Contours.front();
}

TContour *TContoursManager::GetNextContour() {
  if (ContourCursor >= Contours.size()) return nullptr;
  ++ContourCursor;
  return ContourCursor < Contours.size() ? &Contours[ContourCursor] : nullptr;
}

bool TContoursManager::IsXDataUniform() {
  if (XUniformityKnown) return XUniform;
  XUniform = true;
  if (Columns.size() >= 2) {
    const double s0 = Columns[1].GivenX - Columns[0].GivenX;
    for (std::size_t k = 2; k < Columns.size(); ++k) {
      if (std::fabs(Columns[k].GivenX - Columns[k - 1].GivenX - s0) > Tolerance) {
        XUniform = false;
        break;
      }
    }
  }
  XUniformityKnown = true;
  return XUniform;
}

void TContoursManager::UniformizeYData() {
  if (Columns.empty() || Columns.front().GetPointsCount() < 2) return;
  const TListOfYzForGivenX &first = Columns.front();
  const double firstY = first.Points.begin()->Point.X;
  const double lastY = first.Points.rbegin()->Point.X;
  const double s0 = std::next(first.Points.begin())->Point.X - firstY;
  const int c0 = first.GetPointsCount();
  double yLow = firstY, yHigh = lastY, smallest = s0;
  bool equalSteps = true, equalFirst = true, equalLast = true, equalCounts = true;

  for (const TListOfYzForGivenX &column : Columns) {
    if (column.Points.empty()) continue;
    for (auto a = column.Points.begin(), b = std::next(a); b != column.Points.end(); ++a, ++b) {
      const double d = b->Point.X - a->Point.X;
      if (std::fabs(d - s0) > Tolerance) {
        equalSteps = false;
        smallest = std::min(smallest, d);
      }
    }
    const double y0 = column.Points.begin()->Point.X, y1 = column.Points.rbegin()->Point.X;
    if (std::fabs(y0 - firstY) > Tolerance) {
      equalFirst = false;
      yLow = std::min(yLow, y0);
    }
    if (std::fabs(y1 - lastY) > Tolerance) {
      equalLast = false;
      yHigh = std::max(yHigh, y1);
    }
    if (column.GetPointsCount() != c0) equalCounts = false;
  }
  if (equalSteps && equalFirst && equalLast && equalCounts) return;
  if (!(smallest > Tolerance)) return;

  // One halving at most, and only while the point count stays within bounds.
  const double n = std::trunc((yHigh - yLow) / (smallest * 0.5));
  const double step = n <= MaxYPointCount ? smallest * 0.5 : smallest;

  for (TListOfYzForGivenX &column : Columns) {
    if (column.Points.empty()) continue;
    TListOfYzForGivenX rebuilt(column.GivenX);
    const auto &points = column.Points;
    auto next = points.begin();
    vx::TPoint l = next->Point;
    ++next;
    vx::TPoint m = next == points.end() ? l : next->Point;
    if (next != points.end()) ++next;
    const double columnFirst = l.X, columnLast = points.rbegin()->Point.X;
    const double lastZ = points.rbegin()->Point.Y;
    // Samples are yLow + k * step, not a sum of steps, so that long columns do not drift.
    long long k = 0;
    double y = yLow;
    auto advance = [&] { y = yLow + static_cast<double>(++k) * step; };
    while (y < columnFirst - Tolerance) {
      rebuilt.AddYzPoint(y, l.Y);
      advance();
    }
    while (y < columnLast - Tolerance) {
      if (y > m.X && next != points.end()) {
        l = m;
        m = next->Point;
        ++next;
      }
      double z;
      if (std::fabs(y - l.X) <= Tolerance) {
        z = l.Y;
      } else if (std::fabs(y - m.X) <= Tolerance) {
        z = m.Y;
      } else {
        z = vx::Interp(y, l.X, l.Y, m.X, m.Y);
      }
      rebuilt.AddYzPoint(y, z);
      advance();
    }
    while (y < yHigh - Tolerance) {
      rebuilt.AddYzPoint(y, lastZ);
      advance();
    }
    column.Points = std::move(rebuilt.Points);
  }
}

bool TContoursManager::InWindowX(double x) const {
  return NotAbove(StartingPoint.X, x) && NotAbove(x, EndingPoint.X);
}

bool TContoursManager::InWindowY(double y) const {
  return NotAbove(StartingPoint.Y, y) && NotAbove(y, EndingPoint.Y);
}

void TContoursManager::FillGridClass(const TGridClass &handle) {
  TGrid &grid = *handle.GetCurrentGrid();
  UniformizeYData();

  auto firstColumn = std::find_if(Columns.begin(), Columns.end(),
                                  [&](const TListOfYzForGivenX &c) { return NotAbove(StartingPoint.X, c.GivenX); });
  auto endColumn = std::find_if(firstColumn, Columns.end(),
                                [&](const TListOfYzForGivenX &c) { return !NotAbove(c.GivenX, EndingPoint.X); });
  const int nbX = static_cast<int>(endColumn - firstColumn);
  int nbY = 0;
  double yOrigin = StartingPoint.Y;
  if (!Columns.empty()) {
    for (const TPointWrapper &sample : Columns.front().Points) {
      if (!InWindowY(sample.Point.X)) continue;
      if (nbY++ == 0) yOrigin = sample.Point.X;
    }
  }
  grid.setnbX(nbX);
  grid.setnbY(nbY);
  if (nbX == 0 || nbY == 0) return;

  // The origin is where grid row 0 and grid sample 0 really lie: the first column and the first sample
  // inside the window.
  if (IsXDataUniform()) {
    grid.setstepX(nbX > 1 ? Columns[1].GivenX - Columns[0].GivenX : EndingPoint.X - StartingPoint.X);
    grid.setoriginX(firstColumn->GivenX);
  } else {
    grid.setstepX(1.0);
    grid.setoriginX(0.0);
  }
  const auto &firstPoints = Columns.front().Points;
  grid.setstepY(nbY > 1 ? std::next(firstPoints.begin())->Point.X - firstPoints.begin()->Point.X
                        : EndingPoint.Y - StartingPoint.Y);
  grid.setoriginY(yOrigin);

  // Columns left on other y grids may hold more samples than the grid has room for, or fewer: heights
  // go only where the grid has a point, and a point without a sample stays NaN.
  // Without sub-grids, whose corners follow every height set, the rows are filled here and handed over in
  // one go.
  const double missing = std::numeric_limits<double>::quiet_NaN();
  const bool whole = !grid.HasSubGrids();
  TGrid::THeightRows rows;
  if (whole) {
    rows.assign(nbX, std::vector<double>(nbY, missing));
  } else {
    for (int i = 0; i < nbX; ++i)
      for (int j = 0; j < nbY; ++j) grid.setHeight(i, j, missing);
  }
  int i = 0;
  for (auto column = firstColumn; column != endColumn; ++column, ++i) {
    int j = 0;
    for (const TPointWrapper &sample : column->Points) {
      const double y = sample.Point.X;
      if (!NotAbove(StartingPoint.Y, y)) continue;
      if (!NotAbove(y, EndingPoint.Y) || j >= nbY) break;
      if (whole) {
        rows[i][j++] = sample.Point.Y;
      } else {
        grid.setHeight(i, j++, sample.Point.Y);
      }
    }
  }
  if (whole) grid.UseHeightArray(std::move(rows), nbX, nbY);
}

void TContoursManager::Compute(std::set<double> levels, const TContourProgressCallback &progress,
                               const TContourAbortCallback &abort) {
  if (Columns.empty() || Columns.front().GetPointsCount() < 2) {
    Contours.clear();
    ContourCursor = 0;
    Aborted = false;
    return;
  }
  TGridClass grid;
  grid.SetIsCircularGrid(false);
  FillGridClass(grid);
  ComputeContours(grid, levels, progress, abort);
  if (!IsXDataUniform() && !Aborted) MapBackToColumnX();
}

// With uneven columns the grid's x is a column index counted from the first column inside the window;
// vertices go back to the columns' real x by interpolating between the two columns around them.
void TContoursManager::MapBackToColumnX() {
  auto first = std::find_if(Columns.begin(), Columns.end(),
                            [&](const TListOfYzForGivenX &c) { return NotAbove(StartingPoint.X, c.GivenX); });
  const std::size_t offset = first - Columns.begin();
  for (TContour &contour : Contours) {
    for (int v = 0; v < contour.GetPointCount(); ++v) {
      vx::TPoint &p = *contour.GetPoint(v);
      const double i = std::trunc(p.X);
      if (!(i >= 0) || offset + i >= Columns.size()) continue;  // not a grid x of a column in the window
      const std::size_t k = offset + static_cast<std::size_t>(i);
      const double x1 = Columns[k].GivenX;
      const double x2 = k + 1 < Columns.size() ? Columns[k + 1].GivenX : x1;
      p.X = vx::Interp(p.X, i, x1, i + 1, x2);
    }
  }
}

}  // namespace vx
