// The string grid's peer: a table widget showing every cell, the fixed rows and columns shaded as
// headings, with the grid's column widths and row height.
#pragma once

#include <memory>

#include "platform/qt/QtPeers.h"
#include "platform/vcl/RzGrids.h"

std::unique_ptr<TQtPeer> MakeStringGridPeer(TStringGrid& grid);
