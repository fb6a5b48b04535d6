#include "platform/qt/QtTabPeers.h"

#include <QFrame>
#include <QTabBar>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/qt/QtPeerHelpers.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ThirdPartyControls.h"

namespace {

// Tabs along the top of a container; the control keeps which one is chosen. A page control's sheets
// sit in a frame below the tabs (sheetTop: where the frame starts; none for a tab control).
class TTabsPeer : public TQtPeer {
public:
  TTabsPeer(TControl& control, std::function<std::vector<UnicodeString>()> tabs, std::function<int()> index,
            std::function<void(int)> choose, int sheetTop = -1)
      : TQtPeer(control, new QWidget), FBar(new QTabBar(FWidget)), FTabs(std::move(tabs)), FIndex(std::move(index)),
        FSheetTop(sheetTop) {
    FBar->setExpanding(false);  // tabs as wide as their captions, from the left
    if (FSheetTop >= 0) {
      FFrame = new QFrame(FWidget);
      FFrame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
      FFrame->lower();  // under the sheets and the tabs
    }
    QObject::connect(FBar, &QTabBar::currentChanged, [this, choose](int i) {
      if (!FUpdating) Dispatch([&] { choose(i); });
    });
  }

protected:
  void ApplyBounds() override {
    TQtPeer::ApplyBounds();
    FBar->setGeometry(0, 0, FControl.Width(), FBar->sizeHint().height());
    if (FFrame) FFrame->setGeometry(0, FSheetTop, FControl.Width(), std::max(0, FControl.Height() - FSheetTop));
  }
  void Apply(TPeerChange what) override {
    if (what == TPeerChange::Items) {
      while (FBar->count() > 0) FBar->removeTab(0);
      for (const UnicodeString& tab : FTabs()) FBar->addTab(ToQ(tab));
      ApplyBounds();  // the bar's height comes with its tabs
      what = TPeerChange::ItemIndex;
    }
    if (what == TPeerChange::ItemIndex) FBar->setCurrentIndex(FIndex());
  }

private:
  QTabBar* FBar;
  QFrame* FFrame = nullptr;
  std::function<std::vector<UnicodeString>()> FTabs;
  std::function<int()> FIndex;
  int FSheetTop;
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
      [&pages](int i) { pages.SetActivePage(i >= 0 && i < pages.PageCount() ? pages.Pages(i) : nullptr); },
      TPageControl::TabHeight);
}
