// The peers that show controls as Qt widgets: each keeps its widget in step with the control's
// properties, and hands what the user does (clicks, typing, choosing, closing) back to the control.
// Each family of controls has its peers in a file of its own (QtButtonPeers, QtEditPeers, ...).
#pragma once

#include <memory>

#include "platform/qt/QtFormPeer.h"
#include "platform/qt/QtPeerBase.h"

class QPoint;
class TPopupMenu;

// Makes the peer for a control by the nearest class of its chain that has a widget.
std::unique_ptr<TQtPeer> MakeQtPeer(TControl& control);

// Makes the peers of controls that libraries built on this one show (the web browser); asked before
// the built-in kinds, it returns null for controls it does not know.
using TQtPeerMaker = std::unique_ptr<TQtPeer> (*)(TControl& control);
void RegisterQtPeerMaker(TQtPeerMaker maker);

// Shows a pop-up menu's items as a Qt menu at a point of the screen; it goes when closed.
void PopupQtMenu(TPopupMenu& menu, const QPoint& at);
