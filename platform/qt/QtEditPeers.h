// The peers of edits, memos and rich edits.
#pragma once

#include <memory>

#include "platform/qt/QtPeerBase.h"

class TCustomEdit;
class TCustomMemo;
class TCustomRichEdit;

std::unique_ptr<TQtPeer> MakeEditPeer(TCustomEdit& edit);
std::unique_ptr<TQtPeer> MakeMemoPeer(TCustomMemo& memo);
std::unique_ptr<TQtPeer> MakeRichEditPeer(TCustomRichEdit& edit);
