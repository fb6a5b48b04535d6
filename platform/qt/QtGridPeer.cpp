// The string grid's peer (see QtGridPeer.h).
#include "platform/qt/QtGridPeer.h"

#include <QHeaderView>
#include <QTableWidget>

#include "platform/qt/QtPeerHelpers.h"

namespace {

class TStringGridPeer : public TQtPeer {
public:
  explicit TStringGridPeer(TStringGrid& grid) : TQtPeer(grid, new QTableWidget), FGrid(grid) {
    auto* table = static_cast<QTableWidget*>(FWidget.data());
    // The grid's own fixed cells are its headings: the table's are not shown.
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A text wider than its cell runs to the cell's edge, as the grid has always drawn it.
    table->setTextElideMode(Qt::ElideNone);
  }

protected:
  void Apply(TPeerChange what) override {
    if (what != TPeerChange::Items) return;
    auto* table = static_cast<QTableWidget*>(FWidget.data());
    table->setColumnCount(FGrid.ColCount());
    table->setRowCount(FGrid.RowCount());
    for (int col = 0; col < FGrid.ColCount(); ++col) table->setColumnWidth(col, FGrid.ColWidths(col));
    for (int row = 0; row < FGrid.RowCount(); ++row) {
      table->setRowHeight(row, FGrid.DefaultRowHeight());
      for (int col = 0; col < FGrid.ColCount(); ++col) {
        auto* item = new QTableWidgetItem(ToQ(FGrid.Cells(col, row)));
        if (row < FGrid.FixedRows() || col < FGrid.FixedCols()) item->setBackground(table->palette().button());
        table->setItem(row, col, item);
      }
    }
    // The keyboard starts on the first cell after the headings, where the grid's own focus starts.
    const QModelIndex current = table->currentIndex();
    if ((!current.isValid() || current.row() < FGrid.FixedRows() || current.column() < FGrid.FixedCols()) &&
        FGrid.FixedRows() < FGrid.RowCount() && FGrid.FixedCols() < FGrid.ColCount())
      table->setCurrentCell(FGrid.FixedRows(), FGrid.FixedCols());
  }

private:
  TStringGrid& FGrid;
};

}  // namespace

std::unique_ptr<TQtPeer> MakeStringGridPeer(TStringGrid& grid) { return std::make_unique<TStringGridPeer>(grid); }
