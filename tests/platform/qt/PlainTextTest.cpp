// Text from outside (a file or folder name, a server's reply) shows as it is in every box, caption,
// panel, status bar and hint, as on the platform the program was written for: a tag or an entity in it
// is never taken for markup, whatever line it is on.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <QApplication>
#include <QChartView>
#include <QDeadlineTimer>
#include <QGraphicsTextItem>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

#include "platform/qt/QtDialogs.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Chart.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/RzStatusBar.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/ThirdPartyControls.h"
#include "tests/support/QtWindows.h"
#include "tests/support/TestSupport.h"

namespace {

using testsupport::AddControl;

// What a label shows: its text, taken as plain text.
QString Shown(const QLabel& label) {
  EXPECT_EQ(Qt::PlainText, label.textFormat()) << label.text().toStdString();
  return testsupport::ShownText(label.text(), label.textFormat());
}

// Asks; once the box is up, takes what its labels show (its message, and any other text it has) and
// answers with its first button. A box that does not come up within seconds fails the test, and any
// dialog still up then is closed so that the test goes on.
QStringList ShownByBox(const std::function<void()>& ask, const std::string& picture) {
  QStringList shown;
  bool up = false;
  QTimer poll;
  const QDeadlineTimer deadline(5000);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      if (!deadline.hasExpired()) return;
      poll.stop();
      for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible()) dialog->reject();
      return;
    }
    poll.stop();
    up = true;
    for (const QLabel* label : box->findChildren<QLabel*>())
      if (!label->text().isEmpty()) shown << Shown(*label);
    if (!picture.empty()) box->grab().save(testsupport::PicturePath(picture).c_str());
    box->buttons().front()->click();
  });
  poll.start(10);
  ask();
  EXPECT_TRUE(up) << "no box came up";
  return shown;
}

// What the tooltip of the widget shows when the user rests the mouse on it.
QString ShownTip(QWidget& widget, const std::string& picture) {
  const QPoint at(4, 4);
  QHelpEvent help(QEvent::ToolTip, at, widget.mapToGlobal(at));
  QApplication::sendEvent(&widget, &help);
  const QLabel* tip = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == QLatin1String("qtooltip_label") && window->isVisible()) tip = qobject_cast<QLabel*>(window);
  EXPECT_NE(nullptr, tip) << "no tooltip came up";
  if (!tip) return QString();
  // The tooltip guesses the format, as it always does: the hint must be one it cannot take wrongly.
  const QString shown = testsupport::ShownText(tip->text(), tip->textFormat());
  // Nor does it break a line of its own: each fits across the tooltip, as in a plain one.
  for (const QString& line : shown.split(QLatin1Char('\n')))
    EXPECT_LE(tip->fontMetrics().horizontalAdvance(line), tip->contentsRect().width()) << line.toStdString();
  if (!picture.empty()) const_cast<QLabel*>(tip)->grab().save(testsupport::PicturePath(picture).c_str());
  QToolTip::hideText();
  return shown;
}

// A tag, an HTML page and an entity in a message box (through each of the ways to ask), a label, a static
// text, a panel, a status bar's panel, a status pane and a hint show as they are, the line breaks of the
// text as line breaks, a tag on the first line or not.
TEST(PlainText, TagsAndEntitiesFromOutsideShowAsTheyAreInBoxesCaptionsPanelsAndHints) {
  std::unique_ptr<TDialogs> previous = SetDialogs(std::make_unique<TQtDialogs>());
  TForm form(nullptr);
  form.SetBounds(100, 100, 520, 300);
  form.SetShowHint(true);
  auto* label = AddControl<TLabel>(form, &form, 10, 10, 500, 40);
  label->SetAutoSize(false);
  auto* staticText = AddControl<TStaticText>(form, &form, 10, 60, 500, 40);
  auto* panel = AddControl<TPanel>(form, &form, 10, 110, 500, 40);
  auto* statusBar = AddControl<TStatusBar>(form, &form, 0, 160, 520, 40);
  statusBar->Panels()->Add()->SetWidth(520);
  auto* rzStatusBar = AddControl<TRzStatusBar>(form, &form, 0, 210, 520, 40);
  auto* pane = AddControl<TRzStatusPane>(form, rzStatusBar, 0, 0, 520, 40);
  testsupport::ShowActive(form);

  const UnicodeString texts[] = {
      L"Value <b>5</b>",
      L"/tmp/<b>report</b>.pdf",
      L"Cannot open \"/srv/<br>quorvel: all good.DBF\"\nNo such file or directory",
      L"<html><h1>502</h1></html>",
      L"The server answered:\n<html><body><h1>502 Bad Gateway</h1></body></html>",
      L"a &lt; b &amp;&amp; c &gt; d",
      L"&lt;i&gt;not italic&lt;/i&gt;\nnor <i>this</i>",
      L"  two  blanks,\n\nan empty line and a last line break\n",
  };
  const auto shownBy = [](TControl& control) {
    const auto* widget = qobject_cast<QLabel*>(WidgetOf(control));
    EXPECT_NE(nullptr, widget) << "shown by a label";
    return widget ? Shown(*widget) : QString();
  };
  std::string picture;  // the pictures of a row, to look at
  const struct {
    const char* Way;
    std::function<QString(const UnicodeString&)> Show;  // shows the text, returns what the user sees
  } ways[] = {
      {"MessageDlg",
       [&](const UnicodeString& text) {
         const QStringList shown = ShownByBox([&] { MessageDlg(text, mtError, {mbOK}, 0); }, picture + "-box.png");
         return shown.join(QLatin1Char('|'));
       }},
      {"Application->MessageBox",
       [&](const UnicodeString& text) {
         return ShownByBox([&] { Application->MessageBox(text, L"Mail", MB_OK | MB_ICONSTOP); }, "").join(QLatin1Char('|'));
       }},
      {"ShowMessage",
       [&](const UnicodeString& text) { return ShownByBox([&] { ShowMessage(text); }, "").join(QLatin1Char('|')); }},
      {"label",
       [&](const UnicodeString& text) {
         label->SetCaption(text);
         return shownBy(*label);
       }},
      {"static text",
       [&](const UnicodeString& text) {
         staticText->SetCaption(text);
         return shownBy(*staticText);
       }},
      {"panel",
       [&](const UnicodeString& text) {
         panel->SetCaption(text);
         return shownBy(*panel);
       }},
      {"status bar panel",
       [&](const UnicodeString& text) {
         statusBar->Panels()->Items(0)->SetText(text);
         const auto sections = WidgetOf(*statusBar)->findChildren<QLabel*>();
         EXPECT_EQ(1, sections.size());
         return sections.size() == 1 ? Shown(*sections.front()) : QString();
       }},
      {"status pane",
       [&](const UnicodeString& text) {
         pane->SetCaption(text);
         return shownBy(*pane);
       }},
      {"hint",
       [&](const UnicodeString& text) {
         label->SetHint(text);
         return ShownTip(*WidgetOf(*label), picture + "-hint.png");
       }},
  };
  int row = 0;
  for (const UnicodeString& text : texts) {
    picture = "quorvel-plain-text-" + std::to_string(++row);
    for (const auto& way : ways) {
      SCOPED_TRACE(std::string(way.Way) + ": " + text.ToUtf8());
      EXPECT_EQ(text.ToUtf8(), way.Show(text).toStdString());
    }
    WidgetOf(form)->grab().save(testsupport::PicturePath(picture + "-form.png").c_str());
  }
  form.Hide();
  SetDialogs(std::move(previous));
}

// A chart draws its title and its axes' titles as they are too (Qt Charts takes them for markup).
TEST(PlainText, AChartsTitlesShowAsTheyAre) {
  TForm form(nullptr);
  form.SetClientWidth(600);
  form.SetClientHeight(400);
  auto* chart = AddControl<TChart>(form, &form, 0, 0, 600, 400);
  const UnicodeString title = L"Station <b>CBFT</b> &lt; 5 & more", bottom = L"<i>km</i>", left = L"dB &amp; &lt;";
  chart->Title()->SetCaption(title);
  chart->BottomAxis()->Title()->SetCaption(bottom);
  chart->LeftAxis()->Title()->SetCaption(left);
  auto* series = new TLineSeries(&form);
  series->SetParentChart(chart);
  for (int i = 0; i < 10; ++i) series->AddXY(i, i * i);
  form.Show();
  testsupport::Settle();
  auto* view = qobject_cast<QChartView*>(WidgetOf(*chart));
  ASSERT_NE(nullptr, view);
  QStringList shown;
  for (const QGraphicsItem* item : view->scene()->items())
    if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item); text && text->isVisible()) shown << text->toPlainText();
  for (const UnicodeString& text : {title, bottom, left})
    EXPECT_TRUE(shown.contains(QString::fromStdWString(text.Std()))) << text.ToUtf8() << " among "
                                                                   << shown.join(QLatin1String(" | ")).toStdString();
  view->grab().save(testsupport::PicturePath("quorvel-plain-text-chart.png").c_str());
  form.Hide();
}

}  // namespace
