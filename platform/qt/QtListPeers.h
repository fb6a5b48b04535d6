// The peers of list boxes (check list boxes too) and combo boxes.
#pragma once

#include <memory>

#include "platform/qt/QtPeerBase.h"

class TCustomComboBox;
class TCustomListBox;

std::unique_ptr<TQtPeer> MakeListBoxPeer(TCustomListBox& list);
std::unique_ptr<TQtPeer> MakeComboBoxPeer(TCustomComboBox& combo);
