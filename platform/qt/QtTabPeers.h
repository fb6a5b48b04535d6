// The peers of tab controls and page controls.
#pragma once

#include <memory>

#include "platform/qt/QtPeerBase.h"

class TPageControl;
class TRzTabControl;
class TTabControl;

std::unique_ptr<TQtPeer> MakeTabControlPeer(TTabControl& tabs);
std::unique_ptr<TQtPeer> MakeTabControlPeer(TRzTabControl& tabs);
std::unique_ptr<TQtPeer> MakePageControlPeer(TPageControl& pages);
