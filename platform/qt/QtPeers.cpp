/*
 * Picks the Qt peer for a control. Makers registered through RegisterQtPeerMaker are asked first,
 * in the order they were registered. If none answers, a chain of type tests chooses one of the
 * built-in peers, and a control of no known kind gets a base peer on a plain widget. Whichever
 * peer is made gets ApplyAll before it is returned, so its widget starts with every property of
 * the control.
 */
#include "platform/qt/QtPeers.h"

#include <algorithm>
#include <vector>

#include "platform/qt/QtButtonPeers.h"
#include "platform/qt/QtChart.h"
#include "platform/qt/QtEditPeers.h"
#include "platform/qt/QtGridPeer.h"
#include "platform/qt/QtGroupPeers.h"
#include "platform/qt/QtImagePeer.h"
#include "platform/qt/QtLabelPeers.h"
#include "platform/qt/QtListPeers.h"
#include "platform/qt/QtPanelPeers.h"
#include "platform/qt/QtTabPeers.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/ImageControl.h"
#include "platform/vcl/RichEdit.h"
#include "platform/vcl/RzGrids.h"
#include "platform/vcl/RzStatusBar.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/ThirdPartyControls.h"

namespace {
// A function-local static is built on first use, so makers can register from other files' static
// initializers whatever their order.
std::vector<TQtPeerMaker>& PeerMakers() {
  static std::vector<TQtPeerMaker> makers;
  return makers;
}
}  // namespace

void RegisterQtPeerMaker(TQtPeerMaker maker) {
  auto& makers = PeerMakers();
  // Registering the same maker twice keeps a single entry, so that maker is asked only once.
  if (std::find(makers.begin(), makers.end(), maker) == makers.end()) makers.push_back(maker);
}

std::unique_ptr<TQtPeer> MakeQtPeer(TControl& control) {
  std::unique_ptr<TQtPeer> peer;
  // A maker that returns a null peer declines the control, and the first maker that returns a peer
  // wins.
  for (TQtPeerMaker maker : PeerMakers())
    if ((peer = maker(control))) {
      peer->ApplyAll();
      return peer;
    }
  // The first class test that matches decides, and dynamic_cast also matches subclasses. Where one
  // of these classes derives from another, the derived one must be tested first, and moving a test
  // can hand a control to a different peer.
  if (auto* form = dynamic_cast<TCustomForm*>(&control)) peer = std::make_unique<TFormPeer>(*form);
  else if (auto* chart = dynamic_cast<TCustomChart*>(&control)) peer = MakeChartPeer(*chart);
  else if (auto* buttons = dynamic_cast<TRzDialogButtons*>(&control)) peer = MakeDialogButtonsPeer(*buttons);
  else if (auto* panel = dynamic_cast<TCustomPanel*>(&control)) peer = MakePanelPeer(*panel);
  else if (auto* tabs = dynamic_cast<TTabControl*>(&control)) peer = MakeTabControlPeer(*tabs);
  else if (auto* rzTabs = dynamic_cast<TRzTabControl*>(&control)) peer = MakeTabControlPeer(*rzTabs);
  else if (auto* pages = dynamic_cast<TPageControl*>(&control)) peer = MakePageControlPeer(*pages);
  else if (auto* bar = dynamic_cast<TStatusBar*>(&control)) peer = MakeStatusBarPeer(*bar);
  else if (auto* scrollBox = dynamic_cast<TScrollBox*>(&control)) peer = MakeScrollBoxPeer(*scrollBox);
  else if (auto* group = dynamic_cast<TCustomRadioGroup*>(&control)) peer = MakeRadioGroupPeer(*group);
  else if (auto* rzGroup = dynamic_cast<TRzCustomRadioGroup*>(&control)) peer = MakeRadioGroupPeer(*rzGroup);
  else if (auto* grid = dynamic_cast<TStringGrid*>(&control)) peer = MakeStringGridPeer(*grid);
  else if (auto* checkGroup = dynamic_cast<TRzCustomCheckGroup*>(&control)) peer = MakeCheckGroupPeer(*checkGroup);
  else if (auto* barGroup = dynamic_cast<TRzGroup*>(&control)) peer = MakeGroupBarPeer(*barGroup);
  else if (dynamic_cast<TCustomGroupBox*>(&control)) peer = MakeGroupBoxPeer(control);
  else if (auto* label = dynamic_cast<TCustomLabel*>(&control)) peer = MakeLabelPeer(*label);
  else if (auto* image = dynamic_cast<TImage*>(&control)) peer = MakeImagePeer(*image);
  else if (dynamic_cast<TButton*>(&control) || dynamic_cast<TRzCustomButton*>(&control) ||
           dynamic_cast<TSpeedButton*>(&control) || dynamic_cast<TToolButton*>(&control) ||
           dynamic_cast<TRzToolButton*>(&control))
    peer = MakeButtonPeer(control);
  else if (auto* pane = dynamic_cast<TRzCustomStatusPane*>(&control)) peer = MakeCaptionPeer(*pane);
  else if (auto* check = dynamic_cast<TCheckBox*>(&control)) peer = MakeCheckBoxPeer(*check);
  else if (auto* radio = dynamic_cast<TRadioButton*>(&control)) peer = MakeRadioButtonPeer(*radio);
  else if (auto* rich = dynamic_cast<TCustomRichEdit*>(&control)) peer = MakeRichEditPeer(*rich);
  else if (auto* memo = dynamic_cast<TCustomMemo*>(&control)) peer = MakeMemoPeer(*memo);
  else if (auto* edit = dynamic_cast<TCustomEdit*>(&control)) peer = MakeEditPeer(*edit);
  else if (auto* list = dynamic_cast<TCustomListBox*>(&control)) peer = MakeListBoxPeer(*list);
  else if (auto* combo = dynamic_cast<TCustomComboBox*>(&control)) peer = MakeComboBoxPeer(*combo);
  else if (dynamic_cast<TCustomStaticText*>(&control)) peer = MakeStaticTextPeer(control);
  else {
    // Any other control gets the base peer, so its geometry, hint, visibility, enablement, font
    // and colour still follow the control.
    peer = std::make_unique<TQtPeer>(control, new QWidget);
  }
  // The built-in peers get every property brought across once before they are handed out, as the
  // registered makers' peers do above.
  peer->ApplyAll();
  return peer;
}
