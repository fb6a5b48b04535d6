// The service windows switched to the other language while the user has them as they left them: a
// dialog minimised or moved keeps its state and place, and a form at its normal size ends with every
// control where a form opened in that language has it, the print form with its picture too.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <memory>

#include "platform/image/Bitmap.h"
#include "services/Tformchartdisplayer.h"
#include "services/Tformemailsettings.h"
#include "services/Tformhttpconnectionfailed.h"
#include "services/Tformpdfsuccessfullycreated.h"
#include "services/Tformprintimage.h"
#include "services/Tformproxiessettings.h"
#include "services/Tformupdatinglindqarupdater.h"
#include "tests/services/window/ServiceWindowFixture.h"
#include "tests/support/TestSupport.h"
#include "translation/Ttranslator.h"

namespace {

// On a screen that holds every form at its design size.
class ServiceFormsSwitched : public TServiceWindowTest {
protected:
  ServiceFormsSwitched() : TServiceWindowTest(std::make_unique<testsupport::TOffscreenScreen>(1920, 1080)) {}
};

const char* NameOf(vx::TLanguage language) { return language == vx::lgFrench ? "French" : "English"; }

struct TDialog {
  const char* name;
  std::function<std::unique_ptr<TCustomForm>()> make;
  std::function<void(TCustomForm&, vx::TLanguage)> translate;
};

std::vector<TDialog> Dialogs() {
  static vx::TEmailSettings record;
  return {
      {"e-mail settings", [] { return std::make_unique<vx::TFormEmailSettings>(nullptr, record, vx::lgEnglish); },
       [](TCustomForm& f, vx::TLanguage l) { static_cast<vx::TFormEmailSettings&>(f).SetLanguage(l); }},
      {"proxy settings", [] { return std::make_unique<vx::TFormProxiesSettings>(nullptr, vx::ptsHttp, vx::lgEnglish); },
       SwitchByTranslator<vx::TFormProxiesSettings>},
      {"updating notice", [] { return std::make_unique<vx::TFormUpdatingLindqarUpdater>(nullptr, vx::lgEnglish); },
       SwitchByTranslator<vx::TFormUpdatingLindqarUpdater>},
      {"connection failed", [] { return std::make_unique<vx::TFormHttpConnectionFailed>(nullptr, vx::lgEnglish); },
       SwitchByTranslator<vx::TFormHttpConnectionFailed>},
      {"PDF created",
       [] { return std::make_unique<vx::TFormPdfSuccessfullyCreated>(nullptr, vx::lgEnglish, false, L"/tmp/a.pdf"); },
       SwitchByTranslator<vx::TFormPdfSuccessfullyCreated>},
  };
}

QPoint PlaceOf(const TCustomForm& form) { return {form.Left(), form.Top()}; }

// Shown, a dialog is centred on the screen and says where; minimised and switched, it stays minimised
// and inactive; moved by the user and switched, it stays where it was put, and says so.
TEST_F(ServiceFormsSwitched, ADialogMinimisedOrMovedKeepsItsStateAndPlace) {
  for (const TDialog& d : Dialogs()) {
    std::unique_ptr<TCustomForm> form = d.make();
    testsupport::ShowActive(*form);
    QWidget* window = WidgetOf(*form);
    const QSize screen = window->screen()->geometry().size();
    EXPECT_EQ(window->pos(), PlaceOf(*form)) << d.name;
    EXPECT_NEAR(screen.width() / 2, window->x() + form->Width() / 2, 1) << d.name << ": centred across";

    window->showMinimized();
    testsupport::SettleUntil([&] { return form->WindowState() == wsMinimized; });
    ASSERT_EQ(wsMinimized, form->WindowState()) << d.name;
    const QPoint centred = PlaceOf(*form);
    const QWidget* active = QApplication::activeWindow();
    d.translate(*form, vx::lgFrench);
    testsupport::Settle();
    EXPECT_EQ(wsMinimized, form->WindowState()) << d.name;
    EXPECT_TRUE(window->isMinimized()) << d.name;
    EXPECT_EQ(active, QApplication::activeWindow()) << d.name;
    EXPECT_EQ(centred, PlaceOf(*form)) << d.name;

    window->showNormal();
    testsupport::SettleUntil([&] { return form->WindowState() == wsNormal; });
    window->move(59, 48);
    testsupport::SettleUntil([&] { return PlaceOf(*form) == QPoint(59, 48); });
    ASSERT_EQ(QPoint(59, 48), PlaceOf(*form)) << d.name;
    d.translate(*form, vx::lgEnglish);
    testsupport::Settle();
    EXPECT_EQ(QPoint(59, 48), window->pos()) << d.name;
    EXPECT_EQ(QPoint(59, 48), PlaceOf(*form)) << d.name;
    EXPECT_EQ(QSize(form->ClientWidth(), form->ClientHeight()), window->size()) << d.name;
  }
}

// Opened (maximised, as it opens), restored by the user and switched back and forth: after each switch
// every control is where a form opened in that language has it at its normal size, and inside the window.
TEST_F(ServiceFormsSwitched, TheChartFormAtItsNormalSizeEndsAsAFormOpenedInTheLanguage) {
  const auto restore = [](TCustomForm& form) {
    QWidget* window = WidgetOf(form);
    window->showNormal();
    testsupport::SettleUntil([&] { return form.WindowState() == wsNormal && window->width() == form.ClientWidth(); });
    return window;
  };
  std::map<vx::TLanguage, std::map<std::string, QRect>> opened;
  for (vx::TLanguage language : {vx::lgEnglish, vx::lgFrench}) {
    TFormChartDisplayer form(nullptr);
    form.ChangeLanguage(language);
    ShowMaximised(form);
    restore(form);
    opened[language] = ControlRects(form);
  }

  TFormChartDisplayer form(nullptr);
  ShowMaximised(form);
  QWidget* window = restore(form);
  for (vx::TLanguage language : {vx::lgFrench, vx::lgEnglish, vx::lgFrench}) {
    form.ChangeLanguage(language);
    testsupport::Settle();
    EXPECT_EQ(wsNormal, form.WindowState()) << NameOf(language);
    const std::map<std::string, QRect> shown = ControlRects(form);
    EXPECT_EQ(opened[language], shown) << NameOf(language);
    for (const auto& [name, rect] : shown)
      EXPECT_TRUE(window->rect().contains(rect)) << NameOf(language) << ": " << name << " inside the window";
  }
  EXPECT_EQ(922, RectInWindow(*form.RzBitBtnClose).x());
}

// A form has one size: the chart form opened in English (the language its form file is stored in, no
// switch asked), opened in French, or switched either way while shown, is 1046 x 732 outside.
TEST_F(ServiceFormsSwitched, TheChartFormHasOneSizeWhicheverLanguageItOpenedInAndHoweverItGotThere) {
  const auto expectSize = [](const TFormChartDisplayer& form, const std::string& how) {
    EXPECT_EQ(QSize(1046, 732), QSize(form.Width(), form.Height())) << how;
    if (const QWidget* window = WidgetOf(form)) {
      EXPECT_EQ(QSize(form.ClientWidth(), form.ClientHeight()), window->size()) << how;
    }
  };
  const auto showNormal = [](TFormChartDisplayer& form) {
    form.SetWindowState(wsNormal);
    form.Show();
    testsupport::Settle();
  };
  TFormChartDisplayer english(nullptr);
  expectSize(english, "opened in English");
  showNormal(english);
  expectSize(english, "opened in English, shown");
  for (vx::TLanguage language : {vx::lgFrench, vx::lgEnglish}) {
    english.ChangeLanguage(language);
    testsupport::Settle();
    expectSize(english, std::string("switched to ") + NameOf(language));
  }
  TFormChartDisplayer french(nullptr);
  french.ChangeLanguage(vx::lgFrench);
  expectSize(french, "opened in French");
  showNormal(french);
  expectSize(french, "opened in French, shown");
}

// The print form as it is used, with a landscape picture: opened maximised and restored, every control
// is inside the window; switched to the other language and back, every control is where a form opened
// in that language has it.
TEST_F(ServiceFormsSwitched, ThePrintFormWithALandscapePictureFitsAndEndsAsAFormOpenedInTheLanguage) {
  TBitmap picture(1600, 900);
  picture.Fill(clRed);
  const auto open = [&](vx::TLanguage language) {
    auto form = std::make_unique<vx::TFormPrintImage>(nullptr, language);
    form->SetImageOfScreenshot(picture, L"Map");
    QWidget* window = ShowMaximised(*form);
    window->showNormal();
    testsupport::SettleUntil([&] { return form->WindowState() == wsNormal && window->width() == form->ClientWidth(); });
    return form;
  };
  std::map<vx::TLanguage, std::map<std::string, QRect>> opened;
  for (vx::TLanguage language : {vx::lgEnglish, vx::lgFrench}) {
    std::unique_ptr<vx::TFormPrintImage> form = open(language);
    QWidget* window = WidgetOf(*form);
    opened[language] = ControlRects(*form);
    for (const auto& [name, rect] : opened[language])
      EXPECT_TRUE(window->rect().contains(rect))
          << NameOf(language) << ": " << name << " at " << rect.x() << "," << rect.y() << " " << rect.width() << "x"
          << rect.height() << " inside the " << window->width() << "x" << window->height() << " window";
    if (language == vx::lgFrench)
      window->grab().save(testsupport::PicturePath("quorvel-switched-print-fr.png").c_str());
  }

  std::unique_ptr<vx::TFormPrintImage> form = open(vx::lgEnglish);
  for (vx::TLanguage language : {vx::lgFrench, vx::lgEnglish}) {
    form->SetLanguage(language);
    testsupport::Settle();
    EXPECT_EQ(opened[language], ControlRects(*form)) << NameOf(language);
  }
}

}  // namespace
