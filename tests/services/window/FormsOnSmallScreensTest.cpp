// The library's forms on the screens many people have: 1024 x 768, and 1920 x 1080 at 150 % (1280 x 720),
// smaller than the chart form's stored minimum. Opened maximised, restored from there, or opened at their
// normal size, every form keeps its frame and every control inside the screen's work area. On Qt's
// offscreen screens, and on an X server with a window manager, whose title bars only a real one draws
// (those cases are skipped where Xvfb or openbox is not installed).
#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>
#include <functional>
#include <memory>
#include <sstream>

#include "platform/image/Bitmap.h"
#include "services/Tformchartdisplayer.h"
#include "services/Tformemailsettings.h"
#include "services/Tformhttpconnectionfailed.h"
#include "services/Tformpdfsuccessfullycreated.h"
#include "services/Tformprintimage.h"
#include "services/Tformproxiessettings.h"
#include "services/Tformupdatinglindqarupdater.h"
#include "tests/services/window/ServiceWindowFixture.h"

namespace {

struct TScreenCase {
  const char* Name;
  int Width, Height;
  bool RealWindowManager;
};

void PrintTo(const TScreenCase& screen, std::ostream* out) { *out << screen.Name; }

std::unique_ptr<testsupport::TTestScreen> ScreenFor(const TScreenCase& screen) {
  if (screen.RealWindowManager) return std::make_unique<testsupport::TXvfbOpenboxScreen>(screen.Width, screen.Height);
  return std::make_unique<testsupport::TOffscreenScreen>(screen.Width, screen.Height);
}

class FormsOnSmallScreens : public TServiceWindowTest, public ::testing::WithParamInterface<TScreenCase> {
protected:
  FormsOnSmallScreens() : TServiceWindowTest(ScreenFor(GetParam())) {}
  void SetUp() override {
    if (auto* real = dynamic_cast<testsupport::TXvfbOpenboxScreen*>(FScreen.get()); real && !real->Failure().empty())
      GTEST_SKIP() << real->Failure();
  }
  bool RealWindowManager() const { return GetParam().RealWindowManager; }
};

std::string Text(const QRect& r) {
  std::ostringstream text;
  text << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
  return text.str();
}

// The window's frame and every control that shows inside the work area; with a real window manager the
// frame has its title bar above the client area.
void ExpectOnScreen(const TCustomForm& form, bool titled, const std::string& what) {
  QWidget* window = WidgetOf(form);
  ASSERT_NE(nullptr, window) << what;
  const QRect area = window->screen()->availableGeometry();
  const QRect frame = window->frameGeometry();
  EXPECT_TRUE(area.contains(frame)) << what << ": frame " << Text(frame) << " in " << Text(area);
  if (titled) {
    EXPECT_GE(window->geometry().top() - frame.top(), 10) << what << ": a title bar above the client area";
  }
  int controls = 0;
  for (int i = 0; i < form.ComponentCount(); ++i) {
    auto* control = dynamic_cast<const TControl*>(form.Components(i));
    const QWidget* widget = control ? WidgetOf(*control) : nullptr;
    if (!widget || !widget->isVisibleTo(window)) continue;
    ++controls;
    const QRect shown(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    EXPECT_TRUE(area.contains(shown)) << what << ": " << control->Name() << " at " << Text(shown);
  }
  EXPECT_GT(controls, 0) << what;
}

// Waits until the window shows as asked. A window manager frames it, and maximises or restores it, a
// little later and in steps: with one, the window's frame must also have stayed as it is for a while.
void SettleShown(const TCustomForm& form, bool maximised, bool titled) {
  QWidget* window = WidgetOf(form);
  const auto shown = [&] {
    return window->isVisible() && window->isMaximized() == maximised && window->width() == form.ClientWidth() &&
           (!titled || window->frameGeometry().top() < window->geometry().top());
  };
  testsupport::SettleUntil(shown);
  if (!titled) return;
  QRect frame;
  int steady = 0;
  for (int i = 0; i < 100 && steady < 4; ++i) {
    QTest::qWait(50);
    steady = shown() && window->frameGeometry() == frame ? steady + 1 : 0;
    frame = window->frameGeometry();
  }
}

TEST_P(FormsOnSmallScreens, EveryFormShowsItsTitleBarAndControlsMaximisedAndRestored) {
  TBitmap picture(1600, 900);
  picture.Fill(clRed);
  const bool titled = RealWindowManager();
  const struct {
    const char* name;
    std::function<std::unique_ptr<TCustomForm>()> make;
  } forms[] = {
      {"chart", [] { return std::make_unique<TFormChartDisplayer>(nullptr); }},
      {"print", [&] {
         auto form = std::make_unique<vx::TFormPrintImage>(nullptr, vx::lgFrench);
         form->SetImageOfScreenshot(picture, L"Coverage");
         return form;
       }},
  };
  for (const auto& f : forms) {
    const std::string name = std::string(f.name) + " on " + GetParam().Name;
    std::unique_ptr<TCustomForm> form = f.make();
    form->Show();
    SettleShown(*form, true, titled);
    ExpectOnScreen(*form, titled, name + ", maximised");
    const std::string shot = std::string("small-screen-") + f.name + "-" + std::to_string(GetParam().Width) + "-maximised.png";
    if (titled) WidgetOf(*form)->grab().save(testsupport::PicturePath(shot).c_str());
    WidgetOf(*form)->showNormal();
    SettleShown(*form, false, titled);
    ExpectOnScreen(*form, titled, name + ", restored");
    form->Hide();

    form = f.make();
    form->SetWindowState(wsNormal);
    form->Show();
    SettleShown(*form, false, titled);
    ExpectOnScreen(*form, titled, name + ", opened restored");
    // Its smallest size is the work area's at the most: the user can still make it fit.
    const QSize smallest = WidgetOf(*form)->minimumSize();
    const QRect area = WidgetOf(*form)->screen()->availableGeometry();
    EXPECT_LE(smallest.width() + form->WindowFrameWidth(), area.width()) << name;
    EXPECT_LE(smallest.height() + form->WindowFrameHeight(), area.height()) << name;
    form->Hide();
  }
  // The dialogs open at their normal size only; far smaller than these screens and centred as the print
  // form is, they need no window manager's frames.
  if (titled) return;
  vx::TEmailSettings record;
  const std::function<std::unique_ptr<TCustomForm>()> dialogs[] = {
      [&] { return std::make_unique<vx::TFormEmailSettings>(nullptr, record, vx::lgFrench); },
      [] { return std::make_unique<vx::TFormProxiesSettings>(nullptr, vx::ptsAll, vx::lgFrench); },
      [] { return std::make_unique<vx::TFormUpdatingLindqarUpdater>(nullptr, vx::lgFrench); },
      [] { return std::make_unique<vx::TFormHttpConnectionFailed>(nullptr, vx::lgFrench); },
      [] { return std::make_unique<vx::TFormPdfSuccessfullyCreated>(nullptr, vx::lgFrench, false, L"/tmp/a.pdf"); },
  };
  for (const auto& make : dialogs) {
    std::unique_ptr<TCustomForm> form = make();
    form->Show();
    SettleShown(*form, false, titled);
    ExpectOnScreen(*form, titled, form->Name().ToUtf8() + " on " + GetParam().Name);
  }
}

// The chart form, whose languages' size is wider than a 1024 x 768 work area, switched while the user
// has it restored, and switched while maximised before the user restores it: it stays inside the work
// area, as when it was shown.
TEST_P(FormsOnSmallScreens, AFormSwitchedWhileShownStaysInsideTheWorkArea) {
  const bool titled = RealWindowManager();
  const std::string screen = std::string(" on ") + GetParam().Name;
  auto form = std::make_unique<TFormChartDisplayer>(nullptr);
  form->Show();
  SettleShown(*form, true, titled);
  WidgetOf(*form)->showNormal();
  SettleShown(*form, false, titled);
  for (vx::TLanguage language : {vx::lgFrench, vx::lgEnglish}) {
    form->ChangeLanguage(language);
    SettleShown(*form, false, titled);
    ExpectOnScreen(*form, titled, (language == vx::lgFrench ? "switched to French" : "switched back") + screen);
  }
  form->Hide();

  form = std::make_unique<TFormChartDisplayer>(nullptr);
  form->Show();
  SettleShown(*form, true, titled);
  form->ChangeLanguage(vx::lgFrench);
  SettleShown(*form, true, titled);
  WidgetOf(*form)->showNormal();
  SettleShown(*form, false, titled);
  ExpectOnScreen(*form, titled, "switched maximised, then restored" + screen);
}

INSTANTIATE_TEST_SUITE_P(Screens, FormsOnSmallScreens,
                         ::testing::Values(TScreenCase{"Offscreen1024x768", 1024, 768, false},
                                           TScreenCase{"Offscreen1280x720", 1280, 720, false},
                                           TScreenCase{"Openbox1024x768", 1024, 768, true},
                                           TScreenCase{"Openbox1280x720", 1280, 720, true}),
                         [](const ::testing::TestParamInfo<TScreenCase>& info) { return std::string(info.param.Name); });

}  // namespace
