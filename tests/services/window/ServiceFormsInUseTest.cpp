// The service windows as a user meets them on the offscreen platform: the chart form's tabs seen and
// clicked, every label whole and inside its window in both languages, the proxy view's tabs chosen by
// keyboard, Tab passing the hidden page tabs and Escape closing it, an edit entered by Tab typed over,
// and narrow fields that show their whole value. Leaves pictures of the chart form and the proxy view in /tmp to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QChartView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <map>
#include <memory>

#include "platform/qt/QtWidgetSet.h"
#include "platform/vcl/FileCtrl.h"
#include "platform/vcl/ImageControl.h"
#include "platform/vcl/RichEdit.h"
#include "platform/vcl/RzLabel.h"
#include "platform/vcl/RzNumericEdit.h"
#include "services/Tformchartdisplayer.h"
#include "services/Tformemailsettings.h"
#include "services/Tformhttpconnectionfailed.h"
#include "services/Tformpdfsuccessfullycreated.h"
#include "services/Tformprintimage.h"
#include "services/Tformproxiessettings.h"
#include "services/Tformupdatinglindqarupdater.h"
#include "tests/services/window/ServiceWindowFixture.h"
#include "tests/support/QtWindows.h"
#include "tests/support/TestSupport.h"

namespace {

// On a screen that holds every form at its design size.
class ServiceFormsInUse : public TServiceWindowTest {
protected:
  ServiceFormsInUse() : TServiceWindowTest(std::make_unique<testsupport::TOffscreenScreen>(1920, 1080)) {
    WriteProxies("dword:1", "http=p1:8080;https=secure.proxy:65535;ftp=p3:21");
  }
};

QPoint CentreInWindow(const QWidget* widget, const QRect& rect) {
  return widget->mapTo(widget->window(), rect.center());
}

TEST_F(ServiceFormsInUse, ChartTabsShowAboveTheChartAndAClickShowsThatTabsChart) {
  TFormChartDisplayer form(nullptr);
  // As a program does: each tab has a chart of its own, a series named after the tab.
  std::vector<int> shown;
  std::unique_ptr<TLineSeries> series;
  form.OnChartTabChange = [&](int tab) {
    shown.push_back(tab);
    series = std::make_unique<TLineSeries>(nullptr);
    series->SetTitle(form.TabControlCharts->Tabs()->Get(tab));
    for (int x = 0; x < 10; ++x) series->AddXY(x, x * (tab + 1));
    series->SetParentChart(form.Chart);
  };
  for (const wchar_t* tab : {L"Terrain", L"Profile", L"Coverage"}) form.TabControlCharts->Tabs()->Add(tab);
  EXPECT_EQ(0, form.TabControlCharts->TabIndex()) << "the first tab added is the chosen one";
  EXPECT_GE(form.Chart->Top(), TabRowHeight) << "the chart sits below the tabs";
  testsupport::ShowActive(form);
  QWidget* window = WidgetOf(form);
  auto* bar = WidgetOf(*form.TabControlCharts)->findChild<QTabBar*>();
  ASSERT_NE(nullptr, bar);
  EXPECT_EQ(0, bar->currentIndex());
  auto* view = window->findChild<QChartView*>();
  ASSERT_NE(nullptr, view);
  for (int tab : {2, 1, 0}) {
    const QPoint at = CentreInWindow(bar, bar->tabRect(tab));
    EXPECT_EQ(bar, window->childAt(at)) << "tab " << tab;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    EXPECT_EQ(tab, form.TabControlCharts->TabIndex());
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(tab, shown.back());
    QApplication::processEvents();
    ASSERT_EQ(1, view->chart()->series().size());
    EXPECT_EQ(QString::fromStdWString(form.TabControlCharts->Tabs()->Get(tab).Std()),
              view->chart()->series().front()->name());
  }
  EXPECT_EQ((std::vector<int>{2, 1, 0}), shown);
  window->grab().save(testsupport::PicturePath("quorvel-in-use-chart.png").c_str());
}

// Forms that open maximised, switched to French, back to English and to French again while shown: the
// window stays maximised with every control where the form built in that language has it; restored, the
// window has the size the French design stores and its controls are inside it.
TEST_F(ServiceFormsInUse, AMaximisedFormSwitchedToFrenchAndBackKeepsItsLayoutAndIsRestoredToTheFrenchSize) {
  const struct {
    const char* name;
    std::function<std::unique_ptr<TCustomForm>()> make;
    std::function<void(TCustomForm&, vx::TLanguage)> translate;
    QSize french;  // the French design's size
  } forms[] = {
      {"chart", [] { return std::make_unique<TFormChartDisplayer>(nullptr); },
       [](TCustomForm& f, vx::TLanguage l) { static_cast<TFormChartDisplayer&>(f).ChangeLanguage(l); }, {1046, 732}},
      {"print", [] { return std::make_unique<vx::TFormPrintImage>(nullptr, vx::lgEnglish); },
       [](TCustomForm& f, vx::TLanguage l) { static_cast<vx::TFormPrintImage&>(f).SetLanguage(l); }, {800, 577}},
  };
  for (const auto& f : forms) {
    std::map<vx::TLanguage, std::map<std::string, QRect>> built;
    for (vx::TLanguage language : {vx::lgEnglish, vx::lgFrench}) {
      std::unique_ptr<TCustomForm> form = f.make();
      f.translate(*form, language);
      ShowMaximised(*form);
      built[language] = ControlRects(*form);
      form->Hide();
    }

    std::unique_ptr<TCustomForm> form = f.make();
    QWidget* window = ShowMaximised(*form);
    const QSize screen = window->size();
    for (vx::TLanguage language : {vx::lgFrench, vx::lgEnglish, vx::lgFrench}) {
      const std::string what = std::string(f.name) + (language == vx::lgFrench ? " in French" : " in English");
      f.translate(*form, language);
      testsupport::Settle();
      EXPECT_TRUE(window->isMaximized()) << what;
      EXPECT_EQ(screen, window->size()) << what;
      EXPECT_EQ(screen.width(), form->ClientWidth()) << what;
      const std::map<std::string, QRect> shown = ControlRects(*form);
      EXPECT_GT(shown.size(), 5u) << what;
      EXPECT_EQ(built[language], shown) << what;
    }

    form->SetWindowState(wsNormal);
    testsupport::SettleUntil([&] { return !window->isMaximized() && window->width() == form->ClientWidth(); });
    EXPECT_EQ(f.french, QSize(form->Width(), form->Height())) << f.name;
    EXPECT_EQ(QSize(form->ClientWidth(), form->ClientHeight()), window->size()) << f.name;
    for (const auto& [name, rect] : ControlRects(*form))
      EXPECT_TRUE(window->rect().contains(rect)) << f.name << " " << name << " inside the restored window";
    form->Hide();
  }
}

// The label widgets of a shown form: each as wide and tall as its text (one line of its font, when it
// wraps) and inside its window.
void ExpectLabelsWholeAndInside(TCustomForm& form, const std::string& what) {
  form.Show();
  QApplication::processEvents();
  QWidget* window = WidgetOf(form);
  int labels = 0;
  for (QLabel* label : window->findChildren<QLabel*>()) {
    auto* control = dynamic_cast<TCustomLabel*>(ControlOfWidget(label));
    if (!control || WidgetOf(*control) != label || !label->isVisibleTo(window))
      continue;
    ++labels;
    const QString name = QString::fromStdWString(control->Name().Std());
    const QSize text = QFontMetrics(label->font()).size(0, label->text());
    EXPECT_GE(label->height(), label->wordWrap() ? QFontMetrics(label->font()).height() : text.height())
        << what << " " << name.toStdString();
    if (!label->wordWrap()) {
      EXPECT_LE(text.width(), label->width()) << what << " " << name.toStdString();
    }
    const QRect inWindow(label->mapTo(window, QPoint(0, 0)), label->size());
    EXPECT_TRUE(window->rect().contains(inWindow)) << what << " " << name.toStdString() << " at "
                                                   << inWindow.x() << "," << inWindow.y() << " " << inWindow.width()
                                                   << "x" << inWindow.height();
  }
  EXPECT_GT(labels, 0) << what;
  form.Hide();
}

TEST_F(ServiceFormsInUse, EveryLabelIsWholeAndInsideItsWindowInBothLanguages) {
  for (vx::TLanguage language : {vx::lgEnglish, vx::lgFrench}) {
    const std::string in = language == vx::lgEnglish ? " (English)" : " (French)";
    vx::TFormHttpConnectionFailed failed(nullptr, language);
    failed.ShowServerAddress(L"https://corvana.example/pelk_download/LindqarUpdater/");
    ExpectLabelsWholeAndInside(failed, "connection failed" + in);
    if (language == vx::lgFrench) Look(failed, "quorvel-in-use-connection-failed-fr.png");
    // A long host name: the label stays inside the window, condensed or wrapped.
    vx::TFormHttpConnectionFailed longer(nullptr, language);
    longer.ShowServerAddress(L"https://updates.a-very-long-host-name-of-a-mirror.corvana.example/pelk_download/");
    ExpectLabelsWholeAndInside(longer, "connection failed, long address" + in);
    vx::TFormUpdatingLindqarUpdater updating(nullptr, language);
    ExpectLabelsWholeAndInside(updating, "updating" + in);
    for (vx::TProxiesTypeShown view : {vx::ptsHttp, vx::ptsAll}) {
      vx::TFormProxiesSettings proxies(nullptr, view, language);
      ExpectLabelsWholeAndInside(proxies, "proxies" + in);
    }
    vx::TEmailSettings record;
    vx::TFormEmailSettings email(nullptr, record, language);
    ExpectLabelsWholeAndInside(email, "e-mail settings" + in);
    vx::TFormPdfSuccessfullyCreated pdf(nullptr, language, false, L"/tmp/a report.pdf");
    ExpectLabelsWholeAndInside(pdf, "PDF created" + in);
    vx::TFormPrintImage print(nullptr, language);
    ExpectLabelsWholeAndInside(print, "print" + in);
  }
}

// The updating notice's progress label is auto-sized: given the progress after its language stored a
// width for it, it takes the width of its text and shows it in its own font, never condensed.
TEST_F(ServiceFormsInUse, TheUpdatingNoticeShowsItsProgressInTheLabelsOwnFont) {
  for (vx::TLanguage language : {vx::lgEnglish, vx::lgFrench}) {
    const char* in = language == vx::lgEnglish ? "English" : "French";
    vx::TFormUpdatingLindqarUpdater form(nullptr, language);
    form.Show();
    form.ShowProgress(35, 100);
    QApplication::processEvents();
    const TLabel& progress = *form.Label2;
    EXPECT_EQ(TextWidth(*progress.Font(), progress.Caption()), progress.Width()) << in << ": as wide as its text";
    auto* label = qobject_cast<QLabel*>(WidgetOf(progress));
    ASSERT_NE(nullptr, label);
    EXPECT_TRUE(label->font().stretch() == QFont::AnyStretch || label->font().stretch() == QFont::Unstretched)
        << in << ": condensed to " << label->font().stretch() << "%";
    EXPECT_EQ(13, label->font().pixelSize()) << in;
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width()) << in;
    if (language == vx::lgFrench)
      WidgetOf(form)->grab().save(testsupport::PicturePath("quorvel-in-use-updating-fr.png").c_str());
    form.Hide();
  }
}

TEST_F(ServiceFormsInUse, ArrowsAndCtrlTabChooseTheProxyTabAndEscapeCloses) {
  vx::TFormProxiesSettings form(nullptr, vx::ptsAll, vx::lgEnglish);
  TRzTabControl& tabs = *form.RzTabControlProxySelection;
  ASSERT_EQ(4, tabs.Tabs()->Count());
  testsupport::ShowActive(form);
  QWidget* focused = QApplication::focusWidget();
  ASSERT_NE(nullptr, qobject_cast<QTabBar*>(focused)) << "the window opens with the keyboard on the row of tabs";
  EXPECT_EQ(&tabs, FocusedControl(&tabs));
  QTest::keyClick(focused, Qt::Key_Right);
  EXPECT_EQ(1, tabs.TabIndex());
  EXPECT_TRUE(WidgetOf(form)->testAttribute(Qt::WA_KeyboardFocusChange)) << "the focus mark shows once keys are used";
  EXPECT_EQ(L"secure.proxy", form.StaticTextServer->Caption());
  QTest::keyClick(focused, Qt::Key_Left);
  EXPECT_EQ(0, tabs.TabIndex());
  QTest::keyClick(focused, Qt::Key_Tab, Qt::ControlModifier);
  QTest::keyClick(focused, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(2, tabs.TabIndex());
  QTest::keyClick(focused, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(1, tabs.TabIndex());
  QTest::keyClick(focused, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  QTest::keyClick(focused, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(3, tabs.TabIndex()) << "Ctrl+Shift+Tab wraps round to the last tab";
  EXPECT_EQ(form.TabSheetAll, form.RzPageControlProxiesView->ActivePage());
  // Tab passes by the page control, whose tabs are hidden, to the grid's first proxy.
  QTest::keyClick(focused, Qt::Key_Tab);
  auto* grid = qobject_cast<QTableWidget*>(QApplication::focusWidget());
  ASSERT_NE(nullptr, grid);
  EXPECT_EQ(1, grid->currentRow());
  EXPECT_EQ(0, grid->currentColumn());
  WidgetOf(form)->grab().save(testsupport::PicturePath("quorvel-in-use-proxies-keyboard.png").c_str());
  QTest::keyClick(grid, Qt::Key_Escape);
  EXPECT_EQ(mrOk, form.ModalResult()) << "Escape closes the view through its OK button";
}

TEST_F(ServiceFormsInUse, AnEditEnteredByTabIsTypedOverAndAClickPlacesTheCaret) {
  vx::TEmailSettings record;
  record.SendingMethod = 1;
  record.SmtpServerName = L"smtp.example.org";
  record.SenderName = L"Me";
  vx::TFormEmailSettings form(nullptr, record, vx::lgEnglish);
  testsupport::ShowActive(form);
  auto* server = qobject_cast<QLineEdit*>(WidgetOf(*form.EditSmtpServerName));
  ASSERT_NE(nullptr, server);
  WidgetOf(*form.RzRadioGroupEmailSendingMethod)->setFocus();
  FocusControl(form.RzRadioGroupEmailSendingMethod);
  for (int i = 0; i < 5 && QApplication::focusWidget() != server; ++i)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(server, QApplication::focusWidget());
  QTest::keyClicks(server, "X");
  EXPECT_EQ(L"X", form.EditSmtpServerName->Text());

  // Shift+Tab back into it selects it all again; a click into another edit places the caret there.
  QTest::keyClick(server, Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  ASSERT_EQ(server, QApplication::focusWidget());
  EXPECT_EQ(0, form.EditSmtpServerName->SelStart());
  EXPECT_EQ(1, form.EditSmtpServerName->SelLength());
  auto* name = qobject_cast<QLineEdit*>(WidgetOf(*form.EditSenderName));
  QTest::mouseClick(name, Qt::LeftButton, {}, QPoint(name->width() - 4, name->height() / 2));
  ASSERT_EQ(name, QApplication::focusWidget());
  QTest::keyClicks(name, "!");
  EXPECT_EQ(L"Me!", form.EditSenderName->Text());
}

// A language switch leaves the keyboard where it was: on the radio group's button that had it, where the
// arrows still move the choice, and in an edit, whatever the kind of control.
TEST_F(ServiceFormsInUse, TheFocusStaysWhereItWasAcrossALanguageSwitch) {
  vx::TEmailSettings record;
  record.SendingMethod = 1;
  vx::TFormEmailSettings form(nullptr, record, vx::lgEnglish);
  testsupport::ShowActive(form);
  TRzRadioGroup& group = *form.RzRadioGroupEmailSendingMethod;
  QWidget* frame = WidgetOf(group);
  const auto buttons = [frame] { return frame->findChildren<QRadioButton*>(); };
  ASSERT_EQ(2, buttons().size());
  ASSERT_EQ(buttons()[1], QApplication::focusWidget()) << "the window opens with the keyboard on the chosen method";
  const QString english = buttons()[1]->text();
  form.SetLanguage(vx::lgFrench);
  testsupport::Settle();
  ASSERT_EQ(2, buttons().size());
  EXPECT_NE(english, buttons()[1]->text());
  EXPECT_EQ(buttons()[1], QApplication::focusWidget());
  EXPECT_EQ(&group, form.ActiveControl());
  ASSERT_NE(nullptr, QApplication::focusWidget());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
  EXPECT_EQ(0, group.ItemIndex()) << "Left chooses the method before";
  EXPECT_EQ(buttons()[0], QApplication::focusWidget());

  auto* server = qobject_cast<QLineEdit*>(WidgetOf(*form.EditSmtpServerName));
  ASSERT_NE(nullptr, server);
  QTest::mouseClick(server, Qt::LeftButton);
  ASSERT_EQ(server, QApplication::focusWidget());
  form.SetLanguage(vx::lgEnglish);
  testsupport::Settle();
  EXPECT_EQ(server, QApplication::focusWidget());
  QTest::keyClicks(QApplication::focusWidget(), "mail.example.org");
  EXPECT_EQ(L"mail.example.org", form.EditSmtpServerName->Text());

  // A row of tabs, whose tabs are set anew.
  vx::TFormProxiesSettings proxies(nullptr, vx::ptsAll, vx::lgEnglish);
  testsupport::ShowActive(proxies);
  QWidget* tabs = QApplication::focusWidget();
  ASSERT_NE(nullptr, qobject_cast<QTabBar*>(tabs));
  proxies.Translator->SetLanguage(vx::lgFrench);
  testsupport::Settle();
  EXPECT_EQ(tabs, QApplication::focusWidget());
}

// Every character of the text shows in the line edit: neither end scrolled out of sight.
void ExpectWholeText(QLineEdit* edit, const QString& text) {
  edit->setText(text);
  const QRect room = edit->contentsRect();
  edit->setCursorPosition(0);
  const int start = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
  edit->setCursorPosition(static_cast<int>(text.size()));
  const int end = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
  EXPECT_GE(start, room.left()) << text.toStdString();
  EXPECT_LE(end, room.right()) << text.toStdString();
  EXPECT_GE(end - start, QFontMetrics(edit->font()).horizontalAdvance(text) - 1) << text.toStdString();
}

TEST_F(ServiceFormsInUse, NarrowFieldsShowTheirWholeValue) {
  for (vx::TLanguage language : {vx::lgEnglish, vx::lgFrench}) {
    const char* in = language == vx::lgEnglish ? " (English)" : " (French)";
    vx::TFormProxiesSettings proxies(nullptr, vx::ptsAll, language);
    proxies.RzTabControlProxySelection->SetTabIndex(3);
    proxies.Show();
    QApplication::processEvents();
    auto* grid = qobject_cast<QTableWidget*>(WidgetOf(*proxies.RzStringGridProxies));
    ASSERT_NE(nullptr, grid);
    EXPECT_EQ(Qt::ElideNone, grid->textElideMode()) << "a cell's text runs to the cell's edge, as the grid draws it";
    // The text starts after the cell's margin and must end inside the cell (whose rectangle leaves out
    // the grid line).
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    const QFontMetrics metrics(grid->font());
    const wchar_t* const row[] = {L"HTTPS", L"secure.proxy", L"65535"};
    for (int col = 0; col < 3; ++col) {
      const QString text = grid->item(2, col)->text();
      EXPECT_EQ(std::wstring(row[col]), text.toStdWString());
      const int width = grid->visualRect(grid->model()->index(2, col)).width();
      EXPECT_LE(margin + metrics.horizontalAdvance(text), width) << text.toStdString() << in;
    }
    const char* picture =
        language == vx::lgEnglish ? "quorvel-in-use-proxies-all-en.png" : "quorvel-in-use-proxies-all-fr.png";
    WidgetOf(proxies)->grab().save(testsupport::PicturePath(picture).c_str());
  }

  for (vx::TLanguage language : {vx::lgEnglish, vx::lgFrench}) {
    vx::TEmailSettings record;
    record.SmtpPort = 65535;
    vx::TFormEmailSettings email(nullptr, record, language);
    email.Show();
    QApplication::processEvents();
    auto* port = qobject_cast<QLineEdit*>(WidgetOf(*email.RzNumericEditSmtpPort));
    ASSERT_NE(nullptr, port);
    EXPECT_EQ("65535", port->text().toStdString());
    ExpectWholeText(port, port->text());
    const char* picture = language == vx::lgEnglish ? "quorvel-in-use-email-en.png" : "quorvel-in-use-email-fr.png";
    WidgetOf(email)->grab().save(testsupport::PicturePath(picture).c_str());
  }
}

}  // namespace
