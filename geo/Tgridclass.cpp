/*
 * Keeps rectangular grids of heights in which a cell can hold a finer sub-grid whose four corner
 * points follow the heights of that cell's corners. Each grid owns its sub-grids and knows its
 * owner, and Top walks up to the root, which assignment uses to copy safely inside one tree.
 * Resize keeps the overlapping heights and the sub-grids of cells that survive, and setHeight
 * passes a corner change down to each sub-grid at that point. TGridClass owns a root grid and a
 * current-grid pointer moved up, down or back to the root, and OutText writes the current grid as
 * a threshold map.
 */
#include "geo/Tgridclass.h"

#include <algorithm>
#include <ostream>
#include <string>

#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/SafeWrite.h"

namespace vx {

TGrid::TGrid() { InitGrid(nullptr, false, 0, 0, 0.0, 0.0, 1.0, 1.0); }

TGrid::TGrid(TGrid *owner) { InitGrid(owner, false, 0, 0, 0.0, 0.0, 1.0, 1.0); }

TGrid::TGrid(int nbX, int nbY, TGrid *owner) { InitGrid(owner, false, nbX, nbY, 0.0, 0.0, 1.0, 1.0); }

TGrid::TGrid(int nbX, int nbY, double originX, double originY, double stepX, double stepY, TGrid *owner) {
  InitGrid(owner, false, nbX, nbY, originX, originY, stepX, stepY);
}

TGrid::TGrid(int nbX, int nbY, double originX, double originY, double stepX, double stepY,
             const double *const *rows, TGrid *owner) {
  InitGrid(owner, false, nbX, nbY, originX, originY, stepX, stepY);
  UseHeightArray(rows, nbX, nbY);
}

TGrid::~TGrid() = default;

// setnbX resizes with the old Y count and setnbY then with both new counts; the step setters keep
// the old step when the given one is not positive.
void TGrid::InitGrid(TGrid *owner, bool circular, int nbX, int nbY, double originX, double originY,
                     double stepX, double stepY) {
  FOwner = owner;
  FIsCircular = circular;
  setnbX(nbX);
  setnbY(nbY);
  FOriginX = originX;
  FOriginY = originY;
  setstepX(stepX);
  setstepY(stepY);
}

const TGrid *TGrid::Top() const {
  const TGrid *g = this;
  while (g->FOwner) g = g->FOwner;
  return g;
}

TGrid &TGrid::operator=(const TGrid &source) {
  if (&source == this) return *this;
  if (source.Top() == Top()) {
    // Emptying this grid could delete the source, or copying the source could walk into this grid
    // while it grows: take the copy out of the tree first.
    TGrid detached;
    detached.AssignFrom(source);
    AssignFrom(detached);
  } else {
    AssignFrom(source);
  }
  return *this;
}

void TGrid::AssignFrom(const TGrid &source) {
  // Dropping every height and sub-grid first leaves nothing of this grid to mix with the source's;
  // the owner is not touched, so the copy stays where it hangs in its tree.
  Resize(0, 0);
  Resize(source.FNbX, source.FNbY);
  FOriginX = source.FOriginX;
  FOriginY = source.FOriginY;
  setstepX(source.FStepX);
  setstepY(source.FStepY);
  // The heights were just made zero at the source's counts, which is the size CopyHeights needs.
  CopyHeights(source.FHeights, FHeights, FNbX, FNbY);
  if (source.HasSubGrids()) {
    InitializeSubGrids(FSubGrids, FNbX, FNbY);
    CopySubGrids(source.FSubGrids, FSubGrids, FNbX, FNbY);
  }
}

// There is no bounds check: i must lie in 0..FNbX−1 and j in 0..FNbY−1.
void TGrid::setHeight(int i, int j, double height) {
  FHeights[i][j] = height;
  if (FSubGrids.empty()) return;
  // Sub-grid corners follow the corners of their cells.
  auto corner = [&](int ci, int cj, bool lastX, bool lastY) {
    if (TGrid *sub = FSubGrids[ci][cj].get())
      sub->setHeight(lastX ? sub->FNbX - 1 : 0, lastY ? sub->FNbY - 1 : 0, height);
  };
  // Point (i, j) is the last-last corner of cell (i−1, j−1), the last-first of (i−1, j), the
  // first-last of (i, j−1) and the first-first of (i, j), where those cells exist: on a 3×3 grid
  // point (1, 1) touches all four and point (0, 0) only cell (0, 0). The nested setHeight carries
  // the change down every level.
  if (i > 0 && j > 0) corner(i - 1, j - 1, true, true);
  if (i > 0 && j < FNbY - 1) corner(i - 1, j, true, false);
  if (i < FNbX - 1 && j > 0) corner(i, j - 1, false, true);
  if (i < FNbX - 1 && j < FNbY - 1) corner(i, j, false, false);
}

void TGrid::setnbX(int count) { Resize(count, FNbY); }

void TGrid::setnbY(int count) { Resize(FNbX, count); }

void TGrid::Resize(int nbX, int nbY) {
  if (nbX == FNbX && nbY == FNbY) return;
  // A zero count in either direction empties the grid but keeps both counts, so a grid can be 5 by
  // 0.
  if (nbX == 0 || nbY == 0) {
    EraseHeights(FHeights, FNbX);
    EraseSubGrids(FSubGrids, FNbX, FNbY);
    FNbX = nbX;
    FNbY = nbY;
    return;
  }
  THeightRows heights(nbX, std::vector<double>(nbY, 0.0));
  // Old rows are counted from FHeights, not FNbX, since after a zero resize FNbX can be nonzero
  // while no rows exist.
  const int keptX = std::min<int>(nbX, static_cast<int>(FHeights.size()));
  // From 4×3 to 3×5, rows 0 to 2 keep their three heights and gain two zeros each, and row 3 is
  // dropped.
  for (int i = 0; i < keptX; ++i)
    std::copy_n(FHeights[i].begin(), std::min<std::size_t>(nbY, FHeights[i].size()), heights[i].begin());

  // The table of sub-grids is made with the first sub-grid: a large grid without any needs none.
  TSubGridTable subGrids;
  if (nbX > 1 && nbY > 1 && HasSubGrids()) {
    InitializeSubGrids(subGrids, nbX, nbY);
    // Each kept cell's corner points lie inside the copied overlap, so its sub-grid's corners
    // still match the heights.
    const int cellsX = std::min<int>(nbX - 1, static_cast<int>(FSubGrids.size()));
    for (int i = 0; i < cellsX; ++i) {
      const int cellsY = std::min<int>(nbY - 1, static_cast<int>(FSubGrids[i].size()));
      for (int j = 0; j < cellsY; ++j) subGrids[i][j] = std::move(FSubGrids[i][j]);
    }
  }
  FHeights = std::move(heights);
  FSubGrids = std::move(subGrids);  // the sub-grids of dropped cells go here
  FNbX = nbX;
  FNbY = nbY;
}

void TGrid::setstepX(double step) {
  // A zero, negative or NaN step is ignored and the old step stays.
  if (step > 0) FStepX = step;
}

void TGrid::setstepY(double step) {
  if (step > 0) FStepY = step;
}

TGrid *TGrid::getSubGrid(int i, int j) const {
  // Cells run from 0 to count less two each way; a grid whose table was never made has none.
  if (i < 0 || j < 0 || i >= FNbX - 1 || j >= FNbY - 1 || FSubGrids.empty()) return nullptr;
  return FSubGrids[i][j].get();
}

bool TGrid::HasSubGrids() const {
  for (const auto &row : FSubGrids)
    for (const auto &sub : row)
      if (sub) return true;
  return false;
}

void TGrid::AddSubGrid(const TGrid &g, int i, int j) {
  if (i < 0 || j < 0 || i >= FNbX - 1 || j >= FNbY - 1)
    throw ERangeError("AddSubGrid: the grid has no cell (" + IntToStr(i) + ", " + IntToStr(j) + ")");
  if (g.FNbX == 0 || g.FNbY == 0) throw ERangeError("AddSubGrid: a grid without points has no corners");
  if (FSubGrids.empty()) InitializeSubGrids(FSubGrids, FNbX, FNbY);
  std::unique_ptr<TGrid> &slot = FSubGrids[i][j];
  // A new slot is owned by this grid, and the assignment below keeps that owner, so the copy joins
  // this tree.
  if (!slot) slot = std::make_unique<TGrid>(this);
  TGrid &sub = *slot;
  // When g shares this tree, as when g is this grid or one of its sub-grids, the assignment copies
  // through a detached grid.
  sub = g;
  sub.FOriginX = i * FStepX + FOriginX;
  sub.FOriginY = j * FStepY + FOriginY;
  // The cell's size over the sub-grid's point count, not its count less one.
  sub.setstepX(FStepX / sub.FNbX);
  sub.setstepY(FStepY / sub.FNbY);
  // Each corner comes from the matching point of the cell, and each setHeight carries on into the
  // sub-grid's own sub-grids.
  sub.setHeight(0, 0, FHeights[i][j]);
  sub.setHeight(0, sub.FNbY - 1, FHeights[i][j + 1]);
  sub.setHeight(sub.FNbX - 1, 0, FHeights[i + 1][j]);
  sub.setHeight(sub.FNbX - 1, sub.FNbY - 1, FHeights[i + 1][j + 1]);
}

// Copies straight into the heights, at most the grid's size each way, without passing corners to
// sub-grids as setHeight does.
void TGrid::UseHeightArray(const double *const *rows, int countX, int countY) {
  const int nx = std::min(countX, FNbX), ny = std::min(countY, FNbY);
  for (int i = 0; i < nx; ++i) std::copy_n(rows[i], ny, FHeights[i].begin());
}

void TGrid::UseHeightArray(const double *flat, int countX, int countY) {
  const int nx = std::min(countX, FNbX), ny = std::min(countY, FNbY);
  // The flat array holds row after row of countY values, so row i starts at i × countY even when
  // fewer of them fit.
  for (int i = 0; i < nx; ++i) std::copy_n(flat + static_cast<std::size_t>(i) * countY, ny, FHeights[i].begin());
}

void TGrid::UseHeightArray(std::vector<std::vector<double>> rows, int countX, int countY) {
  // Also bounded by the rows given, so short or missing rows leave the rest of the heights
  // unchanged.
  const int nx = std::min({countX, FNbX, static_cast<int>(rows.size())});
  for (int i = 0; i < nx; ++i) {
    const int ny = std::min({countY, FNbY, static_cast<int>(rows[i].size())});
    std::copy_n(rows[i].begin(), ny, FHeights[i].begin());
  }
}

// The destination must already hold countX rows of at least countY values.
void TGrid::CopyHeights(const THeightRows &source, THeightRows &destination, int countX, int countY) {
  for (int i = 0; i < countX; ++i) std::copy_n(source[i].begin(), countY, destination[i].begin());
}

// Both tables need countX−1 by countY−1 slots; each copied sub-grid is owned by this grid, and a
// cell empty in the source is emptied in the destination.
void TGrid::CopySubGrids(const TSubGridTable &source, TSubGridTable &destination, int countX, int countY) {
  for (int i = 0; i < countX - 1; ++i) {
    for (int j = 0; j < countY - 1; ++j) {
      if (const TGrid *from = source[i][j].get()) {
        if (!destination[i][j]) destination[i][j] = std::make_unique<TGrid>(this);
        *destination[i][j] = *from;
      } else {
        destination[i][j].reset();
      }
    }
  }
}

// Swapping with an empty table releases its memory; the count parameters are not used.
void TGrid::EraseHeights(THeightRows &rows, int) { THeightRows().swap(rows); }

void TGrid::EraseSubGrids(TSubGridTable &table, int, int) { TSubGridTable().swap(table); }

void TGrid::InitializeHeights(THeightRows &rows, int countX, int countY) {
  rows.assign(countX, std::vector<double>(countY, 0.0));
}

void TGrid::InitializeSubGrids(TSubGridTable &table, int countX, int countY) {
  table.clear();
  // Fewer than two points in a direction means no cells, so the table stays empty.
  if (countX < 2 || countY < 2) return;
  table.resize(countX - 1);
  for (auto &row : table) row.resize(countY - 1);
}

// ---------------------------------------------------------------------------------------------------

TGridClass::TGridClass() : FTop(std::make_unique<TGrid>()), CurrentGrid(FTop.get()) {}

// Only the other object's current grid, with its sub-grids, is copied into the fresh root.
TGridClass::TGridClass(const TGridClass &other) : TGridClass() { *CurrentGrid = *other.CurrentGrid; }

TGridClass::~TGridClass() = default;

TGridClass &TGridClass::operator=(const TGridClass &other) {
  *CurrentGrid = *other.CurrentGrid;
  return *this;
}

bool TGridClass::UseOwnerGrid() {
  // At the root there is no owner, so the current grid stays as it was.
  if (!CurrentGrid->getOwner()) return false;
  CurrentGrid = CurrentGrid->getOwner();
  return true;
}

bool TGridClass::UseSubGrid(int i, int j) {
  TGrid *sub = CurrentGrid->getSubGrid(i, j);
  // An invalid or empty cell leaves the current grid as it was.
  if (!sub) return false;
  CurrentGrid = sub;
  return true;
}

void TGridClass::UseTopGrid() { CurrentGrid = FTop.get(); }

void TGridClass::OutText(double threshold) const {
  const TGrid &g = *CurrentGrid;
  auto write = [&g, threshold](std::wostream& out) {
    out << L"[TGRIDCLASSv1]\n";
    out << L" Nb of points in X : " << g.getnbX() << L"\n";
    out << L" Nb of points in Y : " << g.getnbY() << L"\n";
    out << L" Not in  X : " << Format(L"%9.12f ", g.getstepX()) << L"\n";
    out << L" Not in  Y : " << Format(L"%9.12f ", g.getstepY()) << L"\n";
    std::wstring line;
    // Each text line is one Y index, from 0 upward, with one character per X point.
    for (int j = 0; j < g.getnbY(); ++j) {
      line.clear();
      // NaN is not above anything, so it draws as '*'.
      for (int i = 0; i < g.getnbX(); ++i) line += g.getHeight(i, j) > threshold ? L'.' : L'*';
      out << line << L"\n";
    }
  };
  // A trace for whoever looks for it: when it cannot be written, nothing is; whatever a link at its name
  // points to is not written through.
  try {
    rtl::WriteTextFileSafely(L"c:\\windows\\desktop\\Test_log.txt", write);
  } catch (const Exception&) {
  }
}

}  // namespace vx
