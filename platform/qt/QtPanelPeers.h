// The peers of panels, dialog button panels, status bars and scroll boxes.
#pragma once

#include <memory>

#include "platform/qt/QtPeerBase.h"

class TCustomPanel;
class TRzDialogButtons;
class TScrollBox;
class TStatusBar;

std::unique_ptr<TQtPeer> MakePanelPeer(TCustomPanel& panel);
std::unique_ptr<TQtPeer> MakeDialogButtonsPeer(TRzDialogButtons& panel);
std::unique_ptr<TQtPeer> MakeStatusBarPeer(TStatusBar& bar);
std::unique_ptr<TQtPeer> MakeScrollBoxPeer(TScrollBox& box);
