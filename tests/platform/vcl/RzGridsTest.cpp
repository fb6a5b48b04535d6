// The string grid: cells keep their place when the grid grows or shrinks, and cells outside it are
// refused.
#include <gtest/gtest.h>

#include "platform/rtl/Exception.h"
#include "platform/vcl/RzGrids.h"

namespace {

TEST(RzGridsTest, CellsKeepTheirPlaceAcrossResizes) {
  TRzStringGrid grid(nullptr);
  grid.SetColCount(3);
  grid.SetRowCount(2);
  grid.SetCells(0, 0, L"Type");
  grid.SetCells(2, 1, L"8080");
  grid.SetColWidths(1, 200);
  grid.SetColCount(4);
  grid.SetRowCount(3);
  EXPECT_EQ(L"Type", grid.Cells(0, 0));
  EXPECT_EQ(L"8080", grid.Cells(2, 1));
  EXPECT_EQ(L"", grid.Cells(3, 2));
  EXPECT_EQ(200, grid.ColWidths(1));
  EXPECT_EQ(64, grid.ColWidths(3));
  grid.SetColCount(2);
  EXPECT_EQ(L"Type", grid.Cells(0, 0));
  EXPECT_THROW(grid.Cells(2, 0), EListError);
  EXPECT_THROW(grid.SetCells(0, 3, L"x"), EListError);
  EXPECT_THROW(grid.ColWidths(-1), EListError);
}

}  // namespace
