// The string grid (classes TCustomGrid, TStringGrid, TRzStringGrid): a table of texts with fixed
// heading rows and columns and a width for each column.
#pragma once

#include <vector>

#include "platform/vcl/ComCtrls.h"

class TStringGrid : public TCustomControl {
  VX_CLASS(TStringGrid, TCustomControl)
public:
  explicit TStringGrid(TComponent* owner);

  int ColCount() const { return FColCount; }
  void SetColCount(int value);
  int RowCount() const { return FRowCount; }
  void SetRowCount(int value);
  int FixedCols() const { return FFixedCols; }
  void SetFixedCols(int value) { FFixedCols = value; }
  int FixedRows() const { return FFixedRows; }
  void SetFixedRows(int value) { FFixedRows = value; }
  int DefaultColWidth() const { return FDefaultColWidth; }
  void SetDefaultColWidth(int value);
  int DefaultRowHeight() const { return FDefaultRowHeight; }
  void SetDefaultRowHeight(int value);

  // Raise EListError outside the grid.
  UnicodeString Cells(int col, int row) const;
  void SetCells(int col, int row, const UnicodeString& text);
  int ColWidths(int col) const;
  void SetColWidths(int col, int width);

  static void DeclareProperties(TPropertyList& properties);

private:
  std::size_t Index(int col, int row) const;

  int FColCount = 5, FRowCount = 5, FFixedCols = 1, FFixedRows = 1;
  int FDefaultColWidth = 64, FDefaultRowHeight = 24;
  std::vector<UnicodeString> FCells;
  std::vector<int> FColWidths;
};

class TRzStringGrid : public TStringGrid {
  VX_CLASS(TRzStringGrid, TStringGrid)
public:
  using TStringGrid::TStringGrid;
};

// Makes the grids known to the form-file reader.
void RegisterGridClasses();
