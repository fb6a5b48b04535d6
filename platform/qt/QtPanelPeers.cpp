/*
 * Gives panels, scroll boxes, dialog button panels and status bars their Qt widgets. The panel
 * peer is a framed label. The scroll box peer hands its children a page widget that grows to fit
 * them inside a scroll area. The dialog button and status bar peers lay out child widgets of their
 * own from the control's current size, so they redo that layout on every bounds change as well as
 * on an Items change.
 */
#include "platform/qt/QtPanelPeers.h"

#include <QChildEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <algorithm>
#include <vector>

#include "platform/qt/QtPeerHelpers.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/ThirdPartyControls.h"

namespace {

// Panels show their caption in the middle of a raised frame; a QLabel is a frame with a text.
class TPanelPeer : public TTypedPeer<QLabel> {
public:
  explicit TPanelPeer(TCustomPanel& panel) : TTypedPeer(panel, NewPlainLabel()), FPanel(panel) {}

protected:
  void Apply(TPeerChange what) override {
    if (what == TPeerChange::Text) FTyped->setText(CaptionToQ(FPanel.Caption()));
    if (what == TPeerChange::Alignment) FTyped->setAlignment(ToQAlignment(FPanel.Alignment()));
    if (what == TPeerChange::Style) {
      // A lowered outer bevel shows as sunken, bvNone shows no frame, and any other bevel shows as
      // raised.
      int shadow = FPanel.BevelOuter() == bvLowered ? QFrame::Sunken : QFrame::Raised;
      FTyped->setFrameStyle(FPanel.BevelOuter() == bvNone ? QFrame::NoFrame : (QFrame::Panel | shadow));
    }
  }

private:
  TCustomPanel& FPanel;
};

// The children's widgets sit on a page as large as they reach; the scroll area shows a window of it.
class TScrolledPage : public QWidget {
protected:
  // Each widget child that is added gets this page as its event filter, and any child event, a
  // removal included, refits the page.
  void childEvent(QChildEvent* event) override {
    QWidget::childEvent(event);
    if (event->added() && event->child()->isWidgetType()) event->child()->installEventFilter(this);
    Fit();
  }
  // The page follows its children's moves, resizes and visibility changes; the event itself passes
  // on to the child.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show ||
        event->type() == QEvent::Hide)
      Fit();
    return QWidget::eventFilter(watched, event);
  }

private:
  // The page is sized to reach its children's bottom-right corner from its own origin. For
  // example, a child at (10, 20) that is 100 by 50 gives a childrenRect ending at (109, 69) and a
  // page of 110 by 70. Hidden children are left out of childrenRect.
  void Fit() {
    const QRect reach = childrenRect();
    resize(std::max(0, reach.right() + 1), std::max(0, reach.bottom() + 1));
  }
};

class TScrollBoxPeer : public TTypedPeer<QScrollArea> {
public:
  explicit TScrollBoxPeer(TScrollBox& box) : TTypedPeer(box, new QScrollArea), FBox(box), FPage(new TScrolledPage) {
    FTyped->setWidget(FPage);  // the area owns it
    // Without resizing, the page keeps the size Fit gives it, and the area scrolls it instead of
    // stretching it to the viewport.
    FTyped->setWidgetResizable(false);
  }
  // Child controls' peers put their widgets on the page, not directly on the scroll area.
  QWidget* Container() const override { return FPage; }

protected:
  void Apply(TPeerChange what) override {
    if (what == TPeerChange::Alignment)
      FTyped->setAlignment(FBox.CenterContents() ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
  }

private:
  TScrollBox& FBox;
  TScrolledPage* FPage;
};

// OK, Cancel and Help at the right end of the panel, each with its caption and width.
class TDialogButtonsPeer : public TQtPeer {
public:
  explicit TDialogButtonsPeer(TRzDialogButtons& panel) : TQtPeer(panel, new QWidget), FPanel(panel) {
    // The control numbers its buttons 1 to 3, while FButtons holds them from index 0.
    for (int index = 1; index <= 3; ++index) {
      auto* button = new QPushButton(FWidget);
      QObject::connect(button, &QPushButton::clicked, [this, index] { Dispatch([this, index] { FPanel.ClickButton(index); }); });
      FButtons[index - 1] = button;
    }
  }

protected:
  void ApplyBounds() override {
    // The buttons' places depend on the panel's width and height, so each bounds change lays them
    // out again.
    TQtPeer::ApplyBounds();
    Apply(TPeerChange::Items);
  }
  void Apply(TPeerChange what) override {
    if (what != TPeerChange::Items) return;
    // Buttons are laid out from the right with 8 pixels of margin and gap. At width 300 with
    // buttons 75 wide, button 3 spans 217 to 292, and button 2 ends at 209 and starts at 134. A
    // hidden button takes no room. Each button is 25 high and centred vertically.
    int right = FPanel.Width() - 8;
    for (int index = 3; index >= 1; --index) {
      QPushButton* button = FButtons[index - 1];
      button->setText(ToQ(FPanel.ButtonCaption(index)));
      button->setVisible(FPanel.ButtonShown(index));
      if (!FPanel.ButtonShown(index)) continue;
      right -= FPanel.ButtonWidth(index);
      button->setGeometry(right, (FPanel.Height() - 25) / 2, FPanel.ButtonWidth(index), 25);
      right -= 8;
    }
  }

private:
  TRzDialogButtons& FPanel;
  QPushButton* FButtons[3] = {};
};

// The simple text, or one section per panel at its width.
class TStatusBarPeer : public TQtPeer {
public:
  explicit TStatusBarPeer(TStatusBar& bar) : TQtPeer(bar, new QWidget), FBar(bar) {}

protected:
  // The sections are sized from the bar's width and height, so a bounds change rebuilds them.
  void ApplyBounds() override {
    TQtPeer::ApplyBounds();
    Apply(TPeerChange::Items);
  }
  void Apply(TPeerChange what) override {
    if (what != TPeerChange::Items && what != TPeerChange::Text) return;
    // Every Items or Text change throws away all sections and builds them anew.
    for (QLabel* l : FSections) delete l;
    FSections.clear();
    auto add = [&](const UnicodeString& text, int left, int width) {
      QLabel* label = NewPlainLabel(FWidget);
      label->setText(ToQ(text));
      label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      label->setGeometry(left, 0, width, FBar.Height());
      // Each section's text may be condensed to end inside its frame, 4 pixels short of its
      // contents width.
      label->setFont(FittedFont(FWidget->font(), label->text(), label->contentsRect().width() - 4));
      // A label made after its parent is visible stays hidden until it is shown.
      label->show();
      FSections.push_back(label);
    };
    // A single full-width section shows the simple text when the bar is in simple mode or has no
    // panels.
    if (FBar.SimplePanel() || FBar.Panels()->Count() == 0) {
      add(FBar.SimpleText(), 0, FBar.Width());
      return;
    }
    int left = 0;
    for (int i = 0; i < FBar.Panels()->Count(); ++i) {
      TStatusPanel* panel = FBar.Panels()->Items(i);
      // The last panel takes the rest of the bar.
      int width = i + 1 == FBar.Panels()->Count() ? std::max(0, FBar.Width() - left) : panel->Width();
      // At a bar width of 400 with panels 100, 150 and 80 wide, the sections start at 0, 100 and
      // 250, and the last is 150 wide. If the earlier panels pass the bar's end, the last section
      // gets width 0.
      add(panel->Text(), left, width);
      left += width;
    }
  }

private:
  TStatusBar& FBar;
  std::vector<QLabel*> FSections;
};

}  // namespace

std::unique_ptr<TQtPeer> MakePanelPeer(TCustomPanel& panel) { return std::make_unique<TPanelPeer>(panel); }
std::unique_ptr<TQtPeer> MakeDialogButtonsPeer(TRzDialogButtons& panel) { return std::make_unique<TDialogButtonsPeer>(panel); }
std::unique_ptr<TQtPeer> MakeStatusBarPeer(TStatusBar& bar) { return std::make_unique<TStatusBarPeer>(bar); }
std::unique_ptr<TQtPeer> MakeScrollBoxPeer(TScrollBox& box) { return std::make_unique<TScrollBoxPeer>(box); }
