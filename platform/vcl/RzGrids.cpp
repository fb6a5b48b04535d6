// The string grid (see RzGrids.h).
#include "platform/vcl/RzGrids.h"

#include "platform/rtl/Exception.h"
#include "platform/vcl/Properties.h"

VX_IMPLEMENT_CLASS(TStringGrid, TCustomControl)
VX_IMPLEMENT_CLASS(TRzStringGrid, TStringGrid)

TStringGrid::TStringGrid(TComponent* owner) : TCustomControl(owner) {
  // The grid's initial size in pixels.
  SetBounds(0, 0, 320, 120);
  InitTabStop(true);
  // Cells are kept row by row in one vector of ColCount × RowCount texts, 25 at the start.
  FCells.resize(static_cast<std::size_t>(FColCount) * static_cast<std::size_t>(FRowCount));
  FColWidths.assign(static_cast<std::size_t>(FColCount), FDefaultColWidth);
}

void TStringGrid::SetColCount(int value) {
  // Counts below 1 become 1, so row 0 and column 0 always exist.
  if (value < 1) value = 1;
  if (value == FColCount) return;
  // Cells keep their column and row: the rows are laid out anew at the new width.
  std::vector<UnicodeString> cells(static_cast<std::size_t>(value) * static_cast<std::size_t>(FRowCount));
  // Only the columns both widths share are copied. Going from 3 to 2 columns with 2 rows, old cell
  // (1,1) at 1*3+1 = 4 moves to 1*2+1 = 3, column 2 is dropped, and new columns start empty.
  for (int r = 0; r < FRowCount; ++r)
    for (int c = 0; c < std::min(value, FColCount); ++c)
      cells[static_cast<std::size_t>(r * value + c)] = FCells[Index(c, r)];
  FCells = std::move(cells);
  FColCount = value;
  // Added columns take the default width; the remaining columns keep their own widths.
  FColWidths.resize(static_cast<std::size_t>(FColCount), FDefaultColWidth);
  NotifyPeer(TPeerChange::Items);
}

void TStringGrid::SetRowCount(int value) {
  if (value < 1) value = 1;
  FRowCount = value;
  // Because rows are stored one after another, resizing at the end adds or drops whole last rows,
  // and no cell moves.
  FCells.resize(static_cast<std::size_t>(FColCount) * static_cast<std::size_t>(FRowCount));
  NotifyPeer(TPeerChange::Items);
}

void TStringGrid::SetDefaultColWidth(int value) {
  FDefaultColWidth = value;
  // Every column's own width is overwritten, not only columns added later.
  for (int& width : FColWidths) width = value;
  NotifyPeer(TPeerChange::Items);
}

void TStringGrid::SetDefaultRowHeight(int value) {
  FDefaultRowHeight = value;
  NotifyPeer(TPeerChange::Items);
}

std::size_t TStringGrid::Index(int col, int row) const {
  if (col < 0 || col >= FColCount || row < 0 || row >= FRowCount)
    throw EListError(L"Grid index out of range (" + UnicodeString(col) + L", " + UnicodeString(row) + L")");
  // Row-major: with 5 columns, cell (2,1) is at 1*5+2 = 7.
  return static_cast<std::size_t>(row) * static_cast<std::size_t>(FColCount) + static_cast<std::size_t>(col);
}

UnicodeString TStringGrid::Cells(int col, int row) const { return FCells[Index(col, row)]; }

void TStringGrid::SetCells(int col, int row, const UnicodeString& text) {
  FCells[Index(col, row)] = text;
  NotifyPeer(TPeerChange::Items);
}

int TStringGrid::ColWidths(int col) const {
  // Called only to check the column, since row 0 always exists.
  Index(col, 0);
  return FColWidths[static_cast<std::size_t>(col)];
}

void TStringGrid::SetColWidths(int col, int width) {
  Index(col, 0);
  FColWidths[static_cast<std::size_t>(col)] = width;
  NotifyPeer(TPeerChange::Items);
}

void TStringGrid::DeclareProperties(TPropertyList& p) {
  // These defaults equal the field initialisers, so a new grid writes none of them to the form
  // file.
  p.Integer(L"ColCount", &TStringGrid::ColCount, &TStringGrid::SetColCount).DefaultValue(5LL);
  p.Integer(L"DefaultColWidth", &TStringGrid::DefaultColWidth, &TStringGrid::SetDefaultColWidth).DefaultValue(64LL);
  p.Integer(L"DefaultRowHeight", &TStringGrid::DefaultRowHeight, &TStringGrid::SetDefaultRowHeight).DefaultValue(24LL);
  p.Integer(L"FixedCols", &TStringGrid::FixedCols, &TStringGrid::SetFixedCols).DefaultValue(1LL);
  p.Integer(L"FixedRows", &TStringGrid::FixedRows, &TStringGrid::SetFixedRows).DefaultValue(1LL);
  p.Integer(L"RowCount", &TStringGrid::RowCount, &TStringGrid::SetRowCount).DefaultValue(5LL);
}

void RegisterGridClasses() { RegisterClasses<TStringGrid, TRzStringGrid>(); }
