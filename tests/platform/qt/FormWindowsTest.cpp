// The window a form gets: its frame from BorderStyle and BorderIcons, its state from WindowState (the
// anchors moving the controls when it changes, bounds set while maximised kept for restoring), and Qt
// objects that outlive the components they show (a menu's actions, a chart's axes) doing nothing once
// those are gone.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QChartView>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QValueAxis>

#include "platform/qt/QtWidgetSet.h"
#include "platform/vcl/Chart.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/support/QtWindows.h"

namespace {

using testsupport::Settle;
using testsupport::SettleUntil;

TEST(FormWindows, FrameFollowsBorderStyleAndIcons) {
  constexpr TBorderIcons kAll = (1u << biSystemMenu) | (1u << biMinimize) | (1u << biMaximize);
  const struct {
    TFormBorderStyle style;
    TBorderIcons icons;
    bool minimise, maximise, close, fixed;
  } cases[] = {
      {bsDialog, kAll, false, false, true, true},
      {bsSizeable, kAll, true, true, true, false},
      {bsSizeable, 1u << biSystemMenu, false, false, true, false},
      {bsSingle, (1u << biSystemMenu) | (1u << biMinimize), true, false, true, true},
      {bsSizeable, 0, false, false, false, false},
  };
  for (const auto& c : cases) {
    TForm form(nullptr);
    form.SetBorderStyle(c.style);
    form.SetBorderIcons(c.icons);
    form.SetClientWidth(300);
    form.SetClientHeight(200);
    form.Show();
    QWidget* window = WidgetOf(form);
    ASSERT_NE(window, nullptr);
    const Qt::WindowFlags flags = window->windowFlags();
    const std::string what = "style " + std::to_string(c.style) + ", icons " + std::to_string(c.icons);
    EXPECT_EQ(c.minimise, flags.testFlag(Qt::WindowMinimizeButtonHint)) << what;
    EXPECT_EQ(c.maximise, flags.testFlag(Qt::WindowMaximizeButtonHint)) << what;
    EXPECT_EQ(c.close, flags.testFlag(Qt::WindowCloseButtonHint)) << what;
    EXPECT_EQ(c.fixed, window->minimumSize() == window->maximumSize()) << what;
    EXPECT_EQ(QSize(300, 200), window->size()) << what;
    // Maximising does not grow a fixed frame.
    window->showMaximized();
    Settle();
    if (c.fixed) {
      EXPECT_EQ(QSize(300, 200), window->size()) << what;
    }
    form.Hide();
  }
  // A dialog's frame changed while shown: the window stays shown and takes the frame.
  TForm form(nullptr);
  form.Show();
  form.SetBorderStyle(bsDialog);
  Settle();
  ASSERT_NE(WidgetOf(form), nullptr);
  EXPECT_TRUE(WidgetOf(form)->isVisible());
  EXPECT_FALSE(WidgetOf(form)->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  form.Hide();
}

TEST(FormWindows, MaximisedFormFillsTheScreenAndItsAnchorsFollow) {
  TForm form(nullptr);
  form.SetClientWidth(400);
  form.SetClientHeight(300);
  auto* close = new TButton(&form);
  close->SetParent(&form);
  close->SetBounds(310, 260, 75, 25);
  close->SetAnchors((1u << akRight) | (1u << akBottom));
  form.SetWindowState(wsMaximized);
  form.Show();
  QWidget* window = WidgetOf(form);
  ASSERT_NE(window, nullptr);
  // The window with its frame fills the screen but for its panels; the client area is the window's inside.
  const QRect available = window->screen()->availableGeometry();
  SettleUntil([&] { return window->frameGeometry() == available && form.ClientWidth() == window->width(); });
  EXPECT_EQ(available, window->frameGeometry());
  const QSize client = window->size();
  EXPECT_EQ(client.width(), form.ClientWidth());
  EXPECT_EQ(client.height(), form.ClientHeight());
  // The button keeps its distance to the right and bottom edges: 15 and 15.
  EXPECT_EQ(client.width() - 15, close->Left() + close->Width());
  EXPECT_EQ(client.height() - 15, close->Top() + close->Height());
  EXPECT_EQ(QPoint(close->Left(), close->Top()), WidgetOf(*close)->pos());

  // Back to normal by code, and maximised again by the user, whom the form follows.
  form.SetWindowState(wsNormal);
  SettleUntil([&] { return window->size() == QSize(400, 300) && form.ClientWidth() == 400; });
  EXPECT_EQ(QSize(400, 300), window->size());
  EXPECT_EQ(400, form.ClientWidth());
  EXPECT_EQ(385, close->Left() + close->Width());
  window->showMaximized();
  SettleUntil([&] { return form.WindowState() == wsMaximized && form.ClientWidth() == client.width(); });
  EXPECT_EQ(wsMaximized, form.WindowState());
  EXPECT_EQ(client.width(), form.ClientWidth());
  form.Hide();
}

// Bounds set while the window is maximised or minimised leave the window and the form as they are, and
// are the window's once it is restored, by code or by the user.
TEST(FormWindows, BoundsSetWhileMaximisedOrMinimisedAreTheRestoredOnes) {
  const struct {
    TWindowState state;
    bool byUser;
  } cases[] = {{wsMaximized, true}, {wsMaximized, false}, {wsMinimized, false}};
  for (const auto& c : cases) {
    const std::string what = (c.state == wsMaximized ? "maximised" : "minimised") + std::string(c.byUser ? ", restored by the user" : "");
    TForm form(nullptr);
    form.SetClientWidth(400);
    form.SetClientHeight(300);
    form.SetWindowState(c.state);
    form.Show();
    QWidget* window = WidgetOf(form);
    ASSERT_NE(window, nullptr);
    const auto inState = [&] {
      return c.state == wsMaximized ? window->isMaximized() && form.ClientWidth() == window->width() : window->isMinimized();
    };
    SettleUntil(inState);
    ASSERT_TRUE(inState()) << what;
    const QRect shown(form.Left(), form.Top(), form.Width(), form.Height());
    const QSize size = window->size();
    form.SetClientWidth(500);
    form.SetHeight(350 + form.WindowFrameHeight());
    form.SetLeft(40);
    Settle();
    EXPECT_EQ(c.state, form.WindowState()) << what;
    EXPECT_TRUE(inState()) << what;
    EXPECT_EQ(size, window->size()) << what;
    EXPECT_EQ(shown, QRect(form.Left(), form.Top(), form.Width(), form.Height())) << what << ": the form keeps the window's";

    if (c.byUser) window->showNormal();
    else form.SetWindowState(wsNormal);
    SettleUntil([&] { return window->size() == QSize(500, 350) && form.ClientWidth() == 500; });
    EXPECT_EQ(wsNormal, form.WindowState()) << what;
    EXPECT_EQ(QSize(500, 350), window->size()) << what;
    EXPECT_EQ(500, form.ClientWidth()) << what;
    EXPECT_EQ(350, form.ClientHeight()) << what;
    form.Hide();
  }
}

TEST(FormWindows, MenuActionOfADestroyedItemDoesNothing) {
  TForm form(nullptr);
  auto* menu = new TMainMenu(&form);
  auto* file = new TMenuItem(&form);
  file->SetCaption(L"File");
  menu->Items()->Add(file);
  auto* quit = new TMenuItem(&form);
  quit->SetCaption(L"Quit");
  int clicks = 0;
  quit->OnClick = [&](TObject*) { ++clicks; };
  file->Add(quit);
  form.SetMenu(menu);
  form.Show();
  auto* bar = WidgetOf(form)->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QPointer<QAction> action = bar->actions().at(0)->menu()->actions().at(0);
  action->trigger();
  EXPECT_EQ(1, clicks);
  delete quit;  // the bar is rebuilt; Qt deletes the old one later
  ASSERT_FALSE(action.isNull());
  action->trigger();
  EXPECT_EQ(1, clicks);
  form.Hide();
}

TEST(FormWindows, AxesOfADestroyedChartChangeWithoutReachingIt) {
  TForm form(nullptr);
  form.SetClientWidth(500);
  form.SetClientHeight(400);
  auto* chart = new TChart(&form);
  chart->SetParent(&form);
  chart->SetAlign(alClient);
  auto* series = new TLineSeries(&form);
  series->SetParentChart(chart);
  for (int i = 0; i < 100; ++i) series->AddXY(i, i * i);
  form.Show();
  Settle();
  QPointer<QChartView> view = qobject_cast<QChartView*>(WidgetOf(*chart));
  ASSERT_FALSE(view.isNull());
  std::vector<QPointer<QValueAxis>> axes;
  for (QAbstractAxis* axis : view->chart()->axes()) axes.emplace_back(qobject_cast<QValueAxis*>(axis));
  ASSERT_EQ(2u, axes.size());
  for (auto& axis : axes) axis->setRange(10, 20);  // relabels and thins the lines again
  Settle();
  delete series;
  delete chart;
  // Qt deletes the view later: until then what it shows has nothing of the chart left to change.
  for (auto& axis : axes)
    if (axis) axis->setRange(1, 2);
  if (view)
    for (QAbstractAxis* axis : view->chart()->axes()) axis->setRange(3, 4);
  Settle();
  form.Hide();
}

}  // namespace
