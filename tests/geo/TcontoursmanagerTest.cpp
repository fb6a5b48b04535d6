/*
 * Tests TContoursManager's path from scattered samples to a grid and to contours. AddData collects
 * (x, y, z) samples, merging x values within tolerance into one column. SetStartingPoint and
 * SetEndingPoint set the window, and FillGridClass builds a grid from the columns inside it,
 * resampling their y values onto one step where it can. Compute traces contours for a set of
 * levels, and columns with uneven x are mapped back to their real positions. The helpers build
 * lattices and ranges, set the window before filling, and read one grid row.
 */
#include "geo/Tcontoursmanager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using vx::TContoursManager;
using vx::TGrid;
using vx::TGridClass;

namespace {

// Samples z(x, y) at every x of xs and y of ys.
template <typename F>
void AddLattice(TContoursManager &m, const std::vector<double> &xs, const std::vector<double> &ys, F z) {
  for (double x : xs)
    for (double y : ys) m.AddData(x, y, z(x, y));
}

std::vector<double> Range(double from, double to, double step) {
  std::vector<double> v;
  // The 1e-9 slack keeps the end value despite rounding in k * step: Range(0, 1, 0.1) gives all 11
  // values.
  for (int k = 0; from + k * step <= to + 1e-9; ++k) v.push_back(from + k * step);
  return v;
}

// The grid of the window (x0, y0)-(x1, y1).
TGridClass Fill(TContoursManager &m, double x0, double y0, double x1, double y1) {
  m.SetStartingPoint(x0, y0);
  m.SetEndingPoint(x1, y1);
  TGridClass g;
  m.FillGridClass(g);
  return g;
}

// The y samples (and their z) of grid row i: what the manager's columns hold inside the window.
std::vector<double> Row(const TGrid &g, int i) {
  std::vector<double> v;
  // Row i holds the heights along y of column i.
  for (int j = 0; j < g.getnbY(); ++j) v.push_back(g.getHeight(i, j));
  return v;
}

}  // namespace

TEST(TContoursManager, CloseXValuesShareAColumn) {
  TContoursManager m;
  // 1.00000005 is within tolerance of 1.0, so both samples land in one column whose x stays 1.0.
  m.AddData(1.0, 5, 10);
  m.AddData(1.00000005, 6, 11);
  const TGridClass g = Fill(m, 0, 0, 10, 10);
  EXPECT_EQ(g->getnbX(), 1);
  EXPECT_EQ(g->getnbY(), 2);
  EXPECT_EQ(g->getoriginX(), 1.0);
}

TEST(TContoursManager, XUniformity) {
  struct TCase {
    std::vector<double> Xs;
    bool Uniform;
  };
  // Unevenness below the tolerance, as in 2.00000005, still counts as uniform; one column or none
  // is uniform too.
  const TCase cases[] = {{{0, 10, 20, 30}, true}, {{0, 1, 2, 4}, false}, {{3}, true}, {{}, true},
                         {{0, 1, 2.00000005}, true}};
  for (const TCase &c : cases) {
    TContoursManager m;
    for (double x : c.Xs) m.AddData(x, 0, 0);
    EXPECT_EQ(m.IsXDataUniform(), c.Uniform) << c.Xs.size();
  }
  TContoursManager m;
  AddLattice(m, {0, 1, 2}, {0}, [](double, double) { return 0.0; });
  EXPECT_TRUE(m.IsXDataUniform());
  m.AddData(5, 0, 0);  // the cache is dropped
  EXPECT_FALSE(m.IsXDataUniform());
}

TEST(TContoursManager, UniformizeYDataPutsColumnsOnOneYGrid) {
  struct TSample {
    double X, Y, Z;
  };
  struct TCase {
    const char *Name;
    std::vector<TSample> Samples;
    double EndY;
    int NbY;
    double StepY;
    int RowIndex;  // the row compared with Row, when Row is not empty
    std::vector<double> Row;
  };
  std::vector<TSample> longColumn = {{1, 0, 0}, {1, 5000, 1}};
  for (int y = 0; y <= 10000; ++y) longColumn.push_back({0, double(y), double(y)});
  // Case 1: the smallest y step is 0.5; halved it gives 0.25, and y runs 0, 0.25 ... 1.75, which
  // is 8 points. Column 0 has z = 10y, so its row reads 0, 2.5 ... 17.5. Case 2: column 1 starts
  // at y = 1 with z = 7, so y = 0 and 0.5 take 7, and 1.5 interpolates to 8.
  const TCase cases[] = {
      {"smallest step 0.5 halved: 0, 0.25 ... 1.75, none at 2",
       {{0, 0, 0}, {0, 1, 10}, {0, 2, 20}, {1, 0, 100}, {1, 0.5, 100.5}, {1, 1, 101}, {1, 1.5, 101.5}, {1, 2, 102}},
       2, 8, 0.25, 0, {0, 2.5, 5, 7.5, 10, 12.5, 15, 17.5}},
      {"a short column takes its first z below its first y",
       {{0, 0, 0}, {0, 1, 1}, {0, 2, 2}, {1, 1, 7}, {1, 2, 9}}, 2, 4, 0.5, 1, {7, 7, 7, 8}},
      {"n = 20000 > 1500: the step stays 1", longColumn, 10000, 10000, 1, 0, {}},
      {"identical grids stay, their last sample too",
       {{0, 0, 0}, {0, 1, 1}, {0, 2, 2}, {1, 0, 1}, {1, 1, 2}, {1, 2, 3}}, 2, 3, 1, 1, {1, 2, 3}},
      {"two samples 5e-8 apart leave no step to resample with",
       {{0, 0, 0}, {0, 1, 1}, {0, 2, 2}, {1, 0, 0}, {1, 0.00000005, 0}}, 2, 3, 1, 0, {0, 1, 2}},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    TContoursManager m;
    for (const TSample &s : c.Samples) m.AddData(s.X, s.Y, s.Z);
    const TGridClass g = Fill(m, 0, 0, 1, c.EndY);
    EXPECT_EQ(g->getnbY(), c.NbY);
    EXPECT_DOUBLE_EQ(g->getstepY(), c.StepY);
    if (!c.Row.empty()) {
      EXPECT_EQ(Row(*g, c.RowIndex), c.Row);
    }
  }
}

TEST(TContoursManager, ColumnsOnOtherYGridsNeverOverflowTheGrid) {
  // The 5e-8 pair stops the resampling, so the columns keep their own y grids: the second holds more
  // samples than the grid has points, the third fewer.
  TContoursManager m;
  // Column 0 holds the 5e-8 pair that stops resampling.
  m.AddData(0, 0, 1);
  m.AddData(0, 0.00000005, 2);
  m.AddData(0, 1, 3);
  AddLattice(m, {1}, Range(0, 1, 0.1), [](double, double y) { return 10 + y; });
  m.AddData(2, 0, 5);
  const TGridClass g = Fill(m, 0, 0, 2, 1);
  ASSERT_EQ(g->getnbX(), 3);
  ASSERT_EQ(g->getnbY(), 3);
  // Column 1's own samples fill the grid in order, cut to its three points: index 2 is the sample
  // at y = 0.2, z = 10.2.
  EXPECT_DOUBLE_EQ(g->getHeight(1, 2), 10.2);
  EXPECT_EQ(g->getHeight(2, 0), 5);
  // The single-sample column 2 leaves its other grid points NaN.
  EXPECT_TRUE(std::isnan(g->getHeight(2, 1)));
  EXPECT_TRUE(std::isnan(g->getHeight(2, 2)));
}

TEST(TContoursManager, GridOriginIsTheFirstColumnAndSampleInsideTheWindow) {
  TContoursManager m;
  AddLattice(m, Range(0, 5, 1), Range(0, 5, 1), [](double x, double y) { return 10 * x + y; });
  // The window keeps columns x = 2, 3, 4 and samples y = 3, 4, 5. With z = 10x + y, (0,0) is 23
  // and (2,2) is 45.
  TGridClass g = Fill(m, 1.5, 2.5, 4, 10);
  EXPECT_EQ(g->getnbX(), 3);
  EXPECT_EQ(g->getnbY(), 3);
  EXPECT_EQ(g->getoriginX(), 2);
  EXPECT_EQ(g->getoriginY(), 3);
  EXPECT_EQ(g->getHeight(0, 0), 23);  // grid point (0, 0) lies at (2, 3)
  EXPECT_EQ(g->getHeight(2, 2), 45);

  m.SetStartingPoint(0, 7);  // no sample of the first column inside the window
  m.FillGridClass(g);
  EXPECT_EQ(g->getnbY(), 0);
}

TEST(TContoursManager, ComputeWithoutUsableDataGivesNoContour) {
  TContoursManager m;
  // Without data nothing is traced. The small data set that follows still gives no contour for
  // level 1.
  m.Compute({1});
  EXPECT_EQ(m.GetContoursCount(), 0);
  m.AddData(0, 0, 0);
  m.AddData(1, 0, 5);
  m.AddData(1, 1, 5);
  m.SetEndingPoint(1, 1);
  m.Compute({1});
  EXPECT_EQ(m.GetContoursCount(), 0);
}

TEST(TContoursManager, UnevenColumnsMapBackToRealX) {
  TContoursManager m;
  AddLattice(m, {0, 1, 2, 4}, {0, 1}, [](double x, double) { return x; });
  m.SetEndingPoint(4, 1);
  // With z = x, level 3 falls halfway between column index 2 (x = 2) and index 3 (x = 4).
  // Interpolating there gives x = 3 for every vertex.
  m.Compute({3});
  ASSERT_EQ(m.GetContoursCount(), 1);
  const vx::TContour &c = *m.GetContour(0);
  ASSERT_GE(c.GetPointCount(), 2);
  for (int v = 0; v < c.GetPointCount(); ++v) EXPECT_DOUBLE_EQ(c.GetPoint(v)->X, 3) << v;
}

TEST(TContoursManager, ContourAccessAndReset) {
  TContoursManager m;
  AddLattice(m, Range(0, 4, 1), Range(0, 4, 1), [](double x, double) { return x; });
  m.SetEndingPoint(4, 4);
  // z = x over x in 0..4 gives one contour per level, in level order.
  m.Compute({0.5, 1.5, 2.5});
  ASSERT_EQ(m.GetContoursCount(), 3);
  EXPECT_EQ(m.GetContour(-1), nullptr);
  EXPECT_EQ(m.GetContour(3), nullptr);
  EXPECT_EQ(m.GetFirstContour()->Level, 0.5);
  EXPECT_EQ(m.GetNextContour()->Level, 1.5);
  EXPECT_EQ(m.GetNextContour()->Level, 2.5);
  EXPECT_EQ(m.GetNextContour(), nullptr);
  EXPECT_EQ(m.GetNextContour(), nullptr);

  // Reset drops the samples as well as the contours, so computing again yields nothing.
  m.Reset();
  EXPECT_EQ(m.GetContoursCount(), 0);
  EXPECT_EQ(m.GetFirstContour(), nullptr);
  m.Compute({0.5});
  EXPECT_EQ(m.GetContoursCount(), 0);
}

TEST(TContoursManager, SmallestAndLargestIgnoreNaN) {
  // A NaN argument is ignored unless both are NaN. On a tie, including -0 against 0, the first
  // argument comes back.
  EXPECT_EQ(TContoursManager::SmallestOf(NAN, 2), 2);
  EXPECT_EQ(TContoursManager::SmallestOf(3, NAN), 3);
  EXPECT_TRUE(std::isnan(TContoursManager::SmallestOf(NAN, NAN)));
  EXPECT_EQ(TContoursManager::SmallestOf(3, 2), 2);
  EXPECT_EQ(TContoursManager::LargestOf(NAN, 2), 2);
  EXPECT_EQ(TContoursManager::LargestOf(3, 4), 4);
  EXPECT_TRUE(std::signbit(TContoursManager::SmallestOf(-0.0, 0.0))) << "a tie gives the first";
}

// Gridding into a grid that already has sub-grids keeps their corners on the heights, as setting every
// height does; without sub-grids the same heights come out.
TEST(TContoursManager, FillingKeepsSubGridCornersOnTheHeights) {
  TContoursManager m;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m.AddData(i, j, 10 * i + j);
  m.SetStartingPoint(0, 0);
  m.SetEndingPoint(2, 2);
  for (bool withSubGrid : {false, true}) {
    TGridClass g;
    g->setnbX(3);
    g->setnbY(3);
    // The sub-grid sits on cell (1, 0): its corner (0,0) takes height (1,0) = 10, and its corner
    // (2,2) takes height (2,1) = 21.
    if (withSubGrid) g->AddSubGrid(TGrid(3, 3), 1, 0);
    m.FillGridClass(g);
    EXPECT_EQ(Row(*g, 1), (std::vector<double>{10, 11, 12})) << withSubGrid;
    EXPECT_EQ(Row(*g, 2), (std::vector<double>{20, 21, 22})) << withSubGrid;
    ASSERT_EQ(g->getSubGrid(1, 0) != nullptr, withSubGrid);
    if (withSubGrid) {
      const TGrid &sub = *g->getSubGrid(1, 0);
      EXPECT_EQ(sub.getHeight(0, 0), 10);
      EXPECT_EQ(sub.getHeight(2, 2), 21);
    }
  }
}
