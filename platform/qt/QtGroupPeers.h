// The peers of group boxes and of the groups that show a button per item: radio groups, check
// groups and a group bar's groups.
#pragma once

#include <memory>

#include "platform/qt/QtPeerBase.h"

class TCustomRadioGroup;
class TRzCustomCheckGroup;
class TRzCustomRadioGroup;
class TRzGroup;

std::unique_ptr<TQtPeer> MakeGroupBoxPeer(TControl& box);
std::unique_ptr<TQtPeer> MakeRadioGroupPeer(TCustomRadioGroup& group);
std::unique_ptr<TQtPeer> MakeRadioGroupPeer(TRzCustomRadioGroup& group);
std::unique_ptr<TQtPeer> MakeCheckGroupPeer(TRzCustomCheckGroup& group);
std::unique_ptr<TQtPeer> MakeGroupBarPeer(TRzGroup& group);
