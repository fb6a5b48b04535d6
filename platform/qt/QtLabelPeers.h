// The peers that show a caption: labels, static texts and a status bar's panes.
#pragma once

#include <memory>

#include "platform/qt/QtPeerBase.h"

class TCustomLabel;

std::unique_ptr<TQtPeer> MakeLabelPeer(TCustomLabel& label);
std::unique_ptr<TQtPeer> MakeStaticTextPeer(TControl& text);
// A caption in a box of its own (a status bar's pane).
std::unique_ptr<TQtPeer> MakeCaptionPeer(TControl& control);
