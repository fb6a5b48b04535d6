/*
 * Checks vx::TGrid, a grid of nbX by nbY heights with an origin and steps, where each cell may
 * hold a sub-grid that points back to its owner. It also checks vx::TGridClass, a handle that
 * points at one grid of such a tree and moves up and down it. The tests cover defaults and step
 * guards, resizing that keeps common heights and sub-grids, and height writes that reach sub-grid
 * corners. They also cover adding sub-grids and the cases refused, assignment within one tree,
 * height arrays, navigation, and the OutText picture written under the directory named by an
 * environment variable.
 */
#include "geo/Tgridclass.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/rtl/Exception.h"
#include "tests/support/TestSupport.h"

using vx::TGrid;
using vx::TGridClass;

namespace {

// A 3 x 3 grid whose four cells each hold a 3 x 3 sub-grid.
void AddSubGridsEverywhere(TGrid &g) {
  // Cells are indexed by their lower corner, so 3 points per side give valid cell indices 0 and 1;
  // each cell gets its own copy of sub.
  const TGrid sub(3, 3);
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) g.AddSubGrid(sub, i, j);
}

}  // namespace

TEST(TGrid, ConstructionDefaultsAndStepSetters) {
  TGrid empty;
  EXPECT_EQ(empty.getnbX(), 0);
  EXPECT_EQ(empty.getnbY(), 0);
  // Steps default to 1, and a new grid has no owner.
  EXPECT_EQ(empty.getstepX(), 1.0);
  EXPECT_EQ(empty.getstepY(), 1.0);
  EXPECT_EQ(empty.getOwner(), nullptr);
  EXPECT_FALSE(empty.getIsCircular());

  TGrid g(3, 4);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_EQ(g.getHeight(i, j), 0.0);
  // Zero and negative steps are ignored, so the step stays 1.
  g.setstepX(0);
  g.setstepX(-2);
  EXPECT_EQ(g.getstepX(), 1.0);
  g.setstepX(2.5);
  EXPECT_EQ(g.getstepX(), 2.5);

  // The constructor takes nbX, nbY, origin X and Y, then step X and Y, and applies the same guard:
  // -1 and 0 both become 1.
  TGrid negative(2, 2, 0, 0, -1, 0);
  EXPECT_EQ(negative.getstepX(), 1.0);
  EXPECT_EQ(negative.getstepY(), 1.0);
}

TEST(TGrid, ResizingKeepsCommonHeightsAndSubGrids) {
  // A grid with no rows grows to 3 rows of zero heights with no sub-grids.
  TGrid flat(2, 0);
  flat.setnbY(3);
  ASSERT_EQ(flat.getnbY(), 3);
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_EQ(flat.getHeight(i, j), 0.0);
  EXPECT_EQ(flat.getSubGrid(0, 1), nullptr);

  TGrid g(2, 2);
  g.setHeight(0, 0, 1);
  g.setHeight(0, 1, 2);
  g.setHeight(1, 0, 3);
  g.setHeight(1, 1, 4);
  g.AddSubGrid(TGrid(2, 2), 0, 0);
  TGrid *sub = g.getSubGrid(0, 0);
  // Growing in X keeps the existing heights, fills the new ones with 0, and keeps the same
  // sub-grid object.
  g.setnbX(3);
  EXPECT_EQ(g.getHeight(0, 0), 1);
  EXPECT_EQ(g.getHeight(0, 1), 2);
  EXPECT_EQ(g.getHeight(1, 0), 3);
  EXPECT_EQ(g.getHeight(1, 1), 4);
  EXPECT_EQ(g.getHeight(2, 0), 0);
  EXPECT_EQ(g.getHeight(2, 1), 0);
  ASSERT_NE(g.getSubGrid(0, 0), nullptr);
  EXPECT_EQ(g.getSubGrid(0, 0), sub);
  // The new cell (1, 0) has no sub-grid.
  EXPECT_EQ(g.getSubGrid(1, 0), nullptr);

  TGrid big(3, 3);
  AddSubGridsEverywhere(big);
  big.setnbX(1);  // every cell goes, each sub-grid deleted once (the sanitizer build checks)
  EXPECT_EQ(big.getSubGrid(0, 0), nullptr);
  // Growing back does not bring the deleted sub-grids back.
  big.setnbX(3);
  EXPECT_EQ(big.getSubGrid(0, 0), nullptr);
}

TEST(TGrid, SetHeightReachesTheCornersOfNeighbouringSubGrids) {
  TGrid g(3, 3);
  AddSubGridsEverywhere(g);
  // Point (1, 1) is the shared corner of all four cells, so its height reaches the matching corner
  // of each 3 x 3 sub-grid: (2,2), (2,0), (0,2) and (0,0).
  g.setHeight(1, 1, 7);
  EXPECT_EQ(g.getSubGrid(0, 0)->getHeight(2, 2), 7);
  EXPECT_EQ(g.getSubGrid(0, 1)->getHeight(2, 0), 7);
  EXPECT_EQ(g.getSubGrid(1, 0)->getHeight(0, 2), 7);
  EXPECT_EQ(g.getSubGrid(1, 1)->getHeight(0, 0), 7);

  // Corner (0, 0) belongs only to cell (0, 0), so the other sub-grids keep 0.
  g.setHeight(0, 0, 5);
  EXPECT_EQ(g.getSubGrid(0, 0)->getHeight(0, 0), 5);
  EXPECT_EQ(g.getSubGrid(1, 0)->getHeight(0, 0), 0);
  EXPECT_EQ(g.getSubGrid(0, 1)->getHeight(0, 0), 0);
}

TEST(TGrid, AddSubGridSpreadsTheCopyOverTheCell) {
  // Origin (0, 0) with steps 10 and 20 puts cell (1, 2) at (10, 40); the sub-grid steps expected
  // are 2 and 4, a fifth of 10 and 20.
  TGrid g(3, 4, 0, 0, 10, 20);
  g.setHeight(1, 2, 1);
  g.setHeight(1, 3, 2);
  g.setHeight(2, 2, 3);
  g.setHeight(2, 3, 4);
  TGrid five(5, 5);
  five.setHeight(2, 2, 9);
  g.AddSubGrid(five, 1, 2);
  const TGrid *sub = g.getSubGrid(1, 2);
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->getOwner(), &g);
  EXPECT_DOUBLE_EQ(sub->getoriginX(), 10);
  EXPECT_DOUBLE_EQ(sub->getoriginY(), 40);
  EXPECT_DOUBLE_EQ(sub->getstepX(), 2);
  EXPECT_DOUBLE_EQ(sub->getstepY(), 4);
  // The cell's four corner heights overwrite the copy's corners, while the inner 9 is kept.
  EXPECT_EQ(sub->getHeight(0, 0), 1);
  EXPECT_EQ(sub->getHeight(0, 4), 2);
  EXPECT_EQ(sub->getHeight(4, 0), 3);
  EXPECT_EQ(sub->getHeight(4, 4), 4);
  EXPECT_EQ(sub->getHeight(2, 2), 9);
}

TEST(TGrid, AddSubGridRefusesMissingCellsAndPointlessGrids) {
  TGrid none;
  // A grid with no cells, a cell index at the last point, and sub-grids with no points all raise
  // ERangeError and add nothing.
  EXPECT_THROW(none.AddSubGrid(TGrid(2, 2), 0, 0), ERangeError);
  TGrid g(3, 3);
  EXPECT_THROW(g.AddSubGrid(TGrid(2, 2), 2, 0), ERangeError);
  EXPECT_THROW(g.AddSubGrid(TGrid(), 0, 0), ERangeError);
  EXPECT_THROW(g.AddSubGrid(TGrid(4, 0), 0, 0), ERangeError);
  EXPECT_EQ(g.getSubGrid(0, 0), nullptr);
}

TEST(TGrid, AssignmentWithinItsOwnTreeIsADeepCopy) {
  TGrid top(3, 3);
  top.setHeight(2, 2, 6);
  AddSubGridsEverywhere(top);
  top.getSubGrid(1, 1)->setHeight(1, 1, 42);
  top.getSubGrid(1, 1)->AddSubGrid(TGrid(2, 2), 0, 0);

  // From a descendant: emptying the target would delete the source.
  top = *top.getSubGrid(1, 1);
  // The target takes the source's 3 x 3 heights and its sub-grid at (0, 0), now owned by the
  // target, and has nothing at (1, 1).
  EXPECT_EQ(top.getnbX(), 3);
  EXPECT_EQ(top.getHeight(1, 1), 42);
  // The 6 is the sub-grid's corner, copied from the top's point (2, 2) when the sub-grid was
  // added.
  EXPECT_EQ(top.getHeight(2, 2), 6);
  ASSERT_NE(top.getSubGrid(0, 0), nullptr);
  EXPECT_EQ(top.getSubGrid(0, 0)->getOwner(), &top);
  EXPECT_EQ(top.getSubGrid(1, 1), nullptr);

  // From an ancestor: the copy must not walk into the grid it is filling.
  TGrid root(3, 3);
  root.AddSubGrid(TGrid(3, 3), 0, 0);
  TGrid &child = *root.getSubGrid(0, 0);
  child = root;
  EXPECT_EQ(child.getOwner(), &root);
  ASSERT_NE(child.getSubGrid(0, 0), nullptr);
  // The child receives the root's sub-grid as it was before the copy, so that copy holds no
  // sub-grid of its own and the nesting stops.
  EXPECT_EQ(child.getSubGrid(0, 0)->getSubGrid(0, 0), nullptr);

  // Self-assignment leaves the grid unchanged.
  top = top;
  EXPECT_EQ(top.getHeight(1, 1), 42);
}

TEST(TGrid, UseHeightArrayCopiesTheOverlap) {
  const double flat[] = {1, 2, 3, 4, 5, 6};  // 2 rows of 3
  TGrid g(3, 2);
  g.setHeight(2, 0, 8);
  // flat holds 2 rows of 3, and height (i, j) becomes flat[i * 3 + j] where both grids overlap;
  // point (2, 0) lies beyond the rows and keeps its 8.
  g.UseHeightArray(flat, 2, 3);
  EXPECT_EQ(g.getHeight(0, 0), 1);
  EXPECT_EQ(g.getHeight(0, 1), 2);
  EXPECT_EQ(g.getHeight(1, 0), 4);
  EXPECT_EQ(g.getHeight(1, 1), 5);
  EXPECT_EQ(g.getHeight(2, 0), 8);

  // Ragged rows copy only what each row holds; row 1 has a single value, so (1, 1) keeps its 5.
  g.UseHeightArray(std::vector<std::vector<double>>{{7, 7}, {9}}, 2, 2);
  EXPECT_EQ(g.getHeight(0, 1), 7);
  EXPECT_EQ(g.getHeight(1, 0), 9);
  EXPECT_EQ(g.getHeight(1, 1), 5);

  const double row0[] = {1, 2}, row1[] = {3, 4};
  const double *rows[] = {row0, row1};
  // This constructor also takes the heights as an array of row pointers.
  TGrid built(2, 2, 5, 6, 0.5, 0.25, rows);
  EXPECT_EQ(built.getHeight(1, 0), 3);
  EXPECT_EQ(built.getoriginX(), 5);
  EXPECT_EQ(built.getstepY(), 0.25);
}

TEST(TGridClass, MovesThroughTheTree) {
  TGridClass h;
  // At the top there is no owner to move to.
  EXPECT_FALSE(h.UseOwnerGrid());
  h->setnbX(3);
  h->setnbY(3);
  h->AddSubGrid(TGrid(4, 2), 1, 0);
  // UseSubGrid fails for a negative index, for a cell with no sub-grid and for an index with no
  // cell, and the handle stays where it is.
  EXPECT_FALSE(h.UseSubGrid(-1, 0));
  EXPECT_FALSE(h.UseSubGrid(0, 0));
  EXPECT_FALSE(h.UseSubGrid(2, 0));
  TGrid *top = h.GetCurrentGrid();
  ASSERT_TRUE(h.UseSubGrid(1, 0));
  EXPECT_EQ(h->getnbX(), 4);
  // The circular flag is set only on the current grid.
  h.SetIsCircularGrid(true);
  EXPECT_FALSE(top->getIsCircular());

  const TGridClass copy(h);  // a new top grid holding the sub-grid's content
  EXPECT_EQ(copy->getnbX(), 4);
  EXPECT_EQ(copy->getnbY(), 2);
  EXPECT_EQ(copy->getOwner(), nullptr);

  EXPECT_TRUE(h.UseOwnerGrid());
  EXPECT_EQ(h.GetCurrentGrid(), top);
  h.UseSubGrid(1, 0);
  // UseTopGrid returns to the top from any depth.
  h.UseTopGrid();
  EXPECT_EQ(h.GetCurrentGrid(), top);
}

TEST(TGridClass, OutTextWritesThePicture) {
  testsupport::TTempDir dir;
  std::filesystem::create_directories(dir / "windows/desktop");
  // The variable sends OutText's drive-C path to the temporary directory, so the output lands in
  // windows/desktop/Test_log.txt.
  ASSERT_EQ(setenv("QUORVEL_DRIVE_C", dir.Path().c_str(), 1), 0);

  TGridClass h;
  h->setnbX(2);
  h->setnbY(3);
  h->setstepX(0.5);
  h->setHeight(0, 0, 1);
  h->setHeight(1, 0, 9);
  h->setHeight(0, 1, 9);
  h->setHeight(1, 1, 1);
  h->setHeight(0, 2, NAN);
  h->setHeight(1, 2, 5);
  // Each Y row becomes one CRLF-ended line after a header with the counts and steps. A height
  // above 5 prints '.', while 1, 5 and NaN print '*'.
  h.OutText(5);
  EXPECT_EQ(testsupport::ReadFileBytes(dir / "windows/desktop/Test_log.txt"),
            "[TGRIDCLASSv1]\r\n"
            " Nb of points in X : 2\r\n"
            " Nb of points in Y : 3\r\n"
            " Not in  X : 0.500000000000 \r\n"
            " Not in  Y : 1.000000000000 \r\n"
            "*.\r\n"
            ".*\r\n"
            "**\r\n");

  // A FIFO at the name held the program, waiting for a reader: it is left alone.
  std::filesystem::remove(dir / "windows/desktop/Test_log.txt");
  ASSERT_EQ(mkfifo((dir / "windows/desktop/Test_log.txt").c_str(), 0600), 0);
  h.OutText(5);
  EXPECT_TRUE(std::filesystem::is_fifo(dir / "windows/desktop/Test_log.txt"));

  std::filesystem::remove_all(dir / "windows");
  h.OutText(5);  // the folder is gone: nothing is written, nothing raised
  EXPECT_FALSE(std::filesystem::exists(dir / "windows"));
  // Unsetting the variable keeps it from reaching later tests.
  unsetenv("QUORVEL_DRIVE_C");
}
