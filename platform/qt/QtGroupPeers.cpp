#include "platform/qt/QtGroupPeers.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/qt/QtButtonPeers.h"
#include "platform/qt/QtPeerHelpers.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/ThirdPartyControls.h"

namespace {

class TGroupBoxPeer : public TTypedPeer<QGroupBox> {
public:
  explicit TGroupBoxPeer(TControl& box) : TTypedPeer(box, new QGroupBox) {}

protected:
  void Apply(TPeerChange what) override {
    if (what == TPeerChange::Text) FTyped->setTitle(CaptionToQ(FControl.Caption()));
  }
};

// What an item group shows and hands back: its items' texts, how many columns they take, which
// are chosen, and what a click on one does.
struct TGroupItems {
  std::function<std::vector<UnicodeString>()> Texts;
  std::function<int()> Columns = [] { return 1; };
  std::function<bool(int)> Chosen = [](int) { return false; };
  std::function<void(int, bool)> Click;
  std::function<QAbstractButton*(const QString&, QWidget*)> MakeButton;
  bool Arrows = false;  // arrow keys move the choice (radio buttons)
};

// Radio groups, check groups and the groups of a group bar: a button per item inside a titled
// frame; the control keeps which ones are chosen.
class TItemGroupPeer : public TGroupBoxPeer {
public:
  TItemGroupPeer(TControl& group, TGroupItems items) : TGroupBoxPeer(group), FItems(std::move(items)) {}

protected:
  void Apply(TPeerChange what) override {
    TGroupBoxPeer::Apply(what);
    if (what == TPeerChange::Items) {
      // The buttons are made anew (new texts, another language): the keyboard stays on the button in
      // the place of the one that had it, which takes it before the old ones go.
      const std::vector<QAbstractButton*> old = std::move(FButtons);
      const auto focused = std::find_if(old.begin(), old.end(), [](const QAbstractButton* b) { return b->hasFocus(); });
      FButtons.clear();
      std::vector<UnicodeString> texts = FItems.Texts();
      int count = static_cast<int>(texts.size());
      int columns = std::max(1, FItems.Columns());
      int rows = (count + columns - 1) / columns;
      int cellWidth = (FControl.Width() - 16) / columns;
      // The items share what the frame leaves below its title; a row is never lower than a button's
      // own text needs, so a low group shows its buttons whole rather than cut.
      const int top = FControl.Caption().IsEmpty() ? 6 : QFontMetrics(FTyped->font()).height() + 3;
      const int lineHeight = QFontMetrics(FTyped->font()).height() + 2;
      int cellHeight = rows ? std::max(lineHeight, (FControl.Height() - top - 3) / rows) : 0;
      const int first = rows ? std::max(top - 2, std::min(top, FControl.Height() - 1 - rows * cellHeight)) : 0;
      for (int i = 0; i < count; ++i) {
        QAbstractButton* button = FItems.MakeButton(ToQ(texts[static_cast<size_t>(i)]), FTyped);
        button->setAutoExclusive(false);
        button->setGeometry(8 + (i / rows) * cellWidth, first + (i % rows) * cellHeight, cellWidth, cellHeight);
        button->setFont(FittedFont(FTyped->font(), button->text(), cellWidth - ButtonChrome(*button)));
        button->show();
        if (FItems.Arrows) button->installEventFilter(&FArrowKeys);
        QObject::connect(button, &QAbstractButton::clicked,
                         [this, i, button](bool checked) {
                           // The chosen radio button stays chosen when clicked again.
                           if (!checked && qobject_cast<QRadioButton*>(button)) button->setChecked(true);
                           Dispatch([this, i, checked] { FItems.Click(i, checked); });
                         });
        FButtons.push_back(button);
      }
      if (focused != old.end() && !FButtons.empty())
        FButtons[std::min(static_cast<size_t>(focused - old.begin()), FButtons.size() - 1)]->setFocus(Qt::OtherFocusReason);
      for (QAbstractButton* b : old) delete b;
      what = TPeerChange::ItemIndex;
    }
    if (what == TPeerChange::ItemIndex || what == TPeerChange::Checked) {
      for (size_t i = 0; i < FButtons.size(); ++i) FButtons[i]->setChecked(FItems.Chosen(static_cast<int>(i)));
      if (FItems.Arrows) FocusChosen(false);
    }
  }

private:
  // The focus given to the group goes to its chosen button (the first when none is).
  void FocusChosen(bool now) {
    QAbstractButton* target = FButtons.empty() ? nullptr : FButtons.front();
    for (size_t i = 0; i < FButtons.size(); ++i)
      if (FItems.Chosen(static_cast<int>(i))) target = FButtons[i];
    FTyped->setFocusProxy(target);
    if (now && target) target->setFocus(Qt::OtherFocusReason);
  }
  // Arrow keys choose the previous or next item, as in a group of radio buttons.
  class TArrowKeys : public QObject {
  public:
    explicit TArrowKeys(TItemGroupPeer& peer) : FPeer(peer) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() != QEvent::KeyPress) return false;
      const int key = static_cast<QKeyEvent*>(event)->key();
      const int step = key == Qt::Key_Up || key == Qt::Key_Left ? -1 : key == Qt::Key_Down || key == Qt::Key_Right ? 1 : 0;
      const auto at = std::find(FPeer.FButtons.begin(), FPeer.FButtons.end(), watched);
      if (step == 0 || at == FPeer.FButtons.end()) return false;
      const int next = static_cast<int>(at - FPeer.FButtons.begin()) + step;
      if (next < 0 || next >= static_cast<int>(FPeer.FButtons.size())) return true;
      FPeer.Dispatch([this, next] { FPeer.FItems.Click(next, true); });
      FPeer.FocusChosen(true);
      return true;
    }

  private:
    TItemGroupPeer& FPeer;
  };

  TGroupItems FItems;
  std::vector<QAbstractButton*> FButtons;
  TArrowKeys FArrowKeys{*this};
};

template <class B>
QAbstractButton* MakeItemButton(const QString& text, QWidget* parent) {
  return new B(text, parent);
}

// One radio button per item; a click chooses it.
template <class G>
TGroupItems RadioItems(G& group) {
  return {[&group] { return LinesOf(*group.Items()); }, [] { return 1; },
          [&group](int i) { return i == group.ItemIndex(); }, [&group](int i, bool) { group.SetItemIndex(i); },
          MakeItemButton<QRadioButton>, true};
}

// A check box per item, each checked or not.
TGroupItems CheckItems(TRzCustomCheckGroup& group) {
  return {[&group] { return LinesOf(*group.Items()); }, [] { return 1; },
          [&group](int i) { return group.ItemChecked(i); },
          [&group](int i, bool checked) { group.SetItemChecked(i, checked); }, MakeItemButton<QCheckBox>};
}

// The items of a group bar's group, each a flat button with its caption.
TGroupItems GroupBarItems(TRzGroup& group) {
  return {[&group] {
            std::vector<UnicodeString> captions;
            for (int i = 0; i < group.Items()->Count(); ++i) captions.push_back(group.Items()->Items(i)->Caption());
            return captions;
          },
          [] { return 1; }, [](int) { return false; }, [](int, bool) {},
          [](const QString& text, QWidget* parent) -> QAbstractButton* {
            auto* button = new QPushButton(text, parent);
            button->setFlat(true);
            return button;
          }};
}

}  // namespace

std::unique_ptr<TQtPeer> MakeGroupBoxPeer(TControl& box) { return std::make_unique<TGroupBoxPeer>(box); }

namespace {

// Both kinds of radio group lay their items out in columns the same way.
template <typename TGroup>
std::unique_ptr<TQtPeer> MakeColumnedRadioGroupPeer(TGroup& group) {
  TGroupItems items = RadioItems(group);
  items.Columns = [&group] { return group.Columns(); };
  return std::make_unique<TItemGroupPeer>(group, std::move(items));
}

}  // namespace

std::unique_ptr<TQtPeer> MakeRadioGroupPeer(TCustomRadioGroup& group) { return MakeColumnedRadioGroupPeer(group); }

std::unique_ptr<TQtPeer> MakeRadioGroupPeer(TRzCustomRadioGroup& group) { return MakeColumnedRadioGroupPeer(group); }

std::unique_ptr<TQtPeer> MakeCheckGroupPeer(TRzCustomCheckGroup& group) {
  return std::make_unique<TItemGroupPeer>(group, CheckItems(group));
}

std::unique_ptr<TQtPeer> MakeGroupBarPeer(TRzGroup& group) {
  return std::make_unique<TItemGroupPeer>(group, GroupBarItems(group));
}
