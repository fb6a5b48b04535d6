#include "platform/qt/QtTabPeers.h"

#include <QFrame>
#include <QKeyEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/qt/QtPeerHelpers.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ThirdPartyControls.h"

namespace {

// The container of a row of tabs: Ctrl+Tab and Ctrl+Shift+Tab that nothing inside it took move to the
// next or previous tab, as on every tab control.
class TTabsWidget : public QWidget {
public:
  std::function<void(int step)> OnStep;

protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (control && OnStep && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
      const bool back = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
      OnStep(back ? -1 : 1);
      return;
    }
    QWidget::keyPressEvent(event);
  }
};

// A row of tabs that can show none chosen, as the control can be: Qt's bar always has a current tab
// while it has tabs, so the tabs are then drawn all alike.
class TTabRow : public QTabBar {
public:
  using QTabBar::QTabBar;
  bool NoneChosen() const { return FNoneChosen; }
  void SetNoneChosen(bool value) {
    if (value == FNoneChosen) return;
    FNoneChosen = value;
    update();
  }

protected:
  void paintEvent(QPaintEvent* event) override {
    if (!FNoneChosen) {
      QTabBar::paintEvent(event);
      return;
    }
    QStylePainter painter(this);
    std::vector<QStyleOptionTab> tabs(static_cast<size_t>(count()));
    QStyleOptionTabBarBase base;
    base.initFrom(this);
    base.shape = shape();
    base.documentMode = documentMode();
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
    base.rect = QRect(0, height() - overlap, width(), overlap);
    for (int i = 0; i < count(); ++i) {
      QStyleOptionTab& tab = tabs[static_cast<size_t>(i)];
      initStyleOption(&tab, i);
      tab.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
      tab.selectedPosition = QStyleOptionTab::NotAdjacent;
      base.tabBarRect |= tab.rect;
    }
    if (drawBase()) painter.drawPrimitive(QStyle::PE_FrameTabBarBase, base);
    for (const QStyleOptionTab& tab : tabs) painter.drawControl(QStyle::CE_TabBarTab, tab);
  }

private:
  bool FNoneChosen = false;
};

// Tabs along the top of a container; the control keeps which one is chosen. The children sit in a
// frame below the tabs. The keyboard focus of the control is its row of tabs, where the arrows choose
// a tab.
class TTabsPeer : public TQtPeer {
public:
  TTabsPeer(TControl& control, std::function<std::vector<UnicodeString>()> tabs, std::function<int()> index,
            std::function<void(int)> choose)
      : TQtPeer(control, new TTabsWidget), FBar(new TTabRow(FWidget)), FFrame(new QFrame(FWidget)),
        FTabs(std::move(tabs)), FIndex(std::move(index)) {
    FBar->setExpanding(false);  // tabs as wide as their captions, from the left
    FBar->setFocusPolicy(Qt::StrongFocus);
    FWidget->setFocusProxy(FBar);
    FFrame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    FFrame->lower();  // under the children and the tabs
    QObject::connect(FBar, &QTabBar::currentChanged, [this, choose](int i) {
      FBar->SetNoneChosen(false);
      if (!FUpdating) Dispatch([&] { choose(i); });
    });
    // With none chosen, a click on the bar's current tab changes nothing in the bar: it chooses that tab.
    QObject::connect(FBar, &QTabBar::tabBarClicked, [this, choose](int i) {
      if (!FBar->NoneChosen() || i != FBar->currentIndex()) return;
      FBar->SetNoneChosen(false);
      Dispatch([&] { choose(i); });
    });
    static_cast<TTabsWidget*>(FWidget.data())->OnStep = [this](int step) {
      if (FBar->count() > 1) FBar->setCurrentIndex((std::max(0, FBar->currentIndex()) + step + FBar->count()) % FBar->count());
    };
  }

protected:
  void ApplyBounds() override {
    TQtPeer::ApplyBounds();
    // The row of tabs keeps to its own band: the children's room starts below it.
    const int frameTop = FBar->count() > 0 ? TabRowHeight : 0;
    FBar->setGeometry(0, 0, FControl.Width(), std::min(FBar->sizeHint().height(), frameTop + 2));
    FFrame->setGeometry(0, frameTop, FControl.Width(), std::max(0, FControl.Height() - frameTop));
  }
  void Apply(TPeerChange what) override {
    if (what == TPeerChange::Items) {
      while (FBar->count() > 0) FBar->removeTab(0);
      for (const UnicodeString& tab : FTabs()) FBar->addTab(ToQ(tab));
      ApplyBounds();  // the bar's height comes with its tabs
      what = TPeerChange::ItemIndex;
    }
    if (what == TPeerChange::ItemIndex) {
      const int index = FIndex();
      if (index >= 0) FBar->setCurrentIndex(index);
      FBar->SetNoneChosen(index < 0 && FBar->count() > 0);
    }
  }

private:
  TTabRow* FBar;
  QFrame* FFrame;
  std::function<std::vector<UnicodeString>()> FTabs;
  std::function<int()> FIndex;
};

}  // namespace

std::unique_ptr<TQtPeer> MakeTabControlPeer(TTabControl& tabs) {
  return std::make_unique<TTabsPeer>(
      tabs, [&tabs] { return LinesOf(*tabs.Tabs()); }, [&tabs] { return tabs.TabIndex(); },
      [&tabs](int i) { tabs.SetTabIndex(i); });
}

std::unique_ptr<TQtPeer> MakeTabControlPeer(TRzTabControl& tabs) {
  return std::make_unique<TTabsPeer>(
      tabs,
      [&tabs] {
        std::vector<UnicodeString> captions;
        for (int i = 0; i < tabs.Tabs()->Count(); ++i) captions.push_back(tabs.Tabs()->Items(i)->Caption());
        return captions;
      },
      [&tabs] { return tabs.TabIndex(); }, [&tabs](int i) { tabs.SetTabIndex(i); });
}

std::unique_ptr<TQtPeer> MakePageControlPeer(TPageControl& pages) {
  return std::make_unique<TTabsPeer>(
      pages,
      [&pages] {
        std::vector<UnicodeString> captions;
        for (int i = 0; i < pages.PageCount(); ++i) captions.push_back(pages.Pages(i)->Caption());
        return captions;
      },
      [&pages] { return pages.ActivePageIndex(); },
      [&pages](int i) { pages.SetActivePage(i >= 0 && i < pages.PageCount() ? pages.Pages(i) : nullptr); });
}
