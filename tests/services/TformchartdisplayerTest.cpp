#include "services/Tformchartdisplayer.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include <QApplication>
#include <QAbstractScrollArea>
#include <QChartView>
#include <QValueAxis>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/qt/QtChart.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtWidgetSet.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

namespace {

std::string CommandOutput(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    pclose(pipe);
  }
  return output;
}

// The value of a "Label:   value" line of pdfinfo's output.
std::string InfoField(const std::string& info, const std::string& label) {
  const auto at = info.find(label);
  if (at == std::string::npos) return {};
  const auto start = info.find_first_not_of(' ', at + label.size());
  return info.substr(start, info.find('\n', start) - start);
}

// A red line rising across the chart to 12345.678.
TLineSeries* AddRisingSeries(TFormChartDisplayer& form) {
  auto* series = new TLineSeries(&form);
  series->SetTitle(L"Rising");
  series->SetSeriesColor(clRed);
  series->SetParentChart(form.Chart);
  for (int i = 0; i <= 10000; ++i) series->AddXY(i / 100.0, 12345.678 * i / 10000 + 300 * std::sin(i * 0.01));
  return series;
}

TEST(TFormChartDisplayer, LoadsItsLayoutAndBindsItsEvents) {
  TFormChartDisplayer form(nullptr);
  ASSERT_NE(form.Chart, nullptr);
  ASSERT_NE(form.RzStatusPaneYValue, nullptr);
  ASSERT_NE(form.Translator, nullptr);
  EXPECT_EQ(form.WindowState(), wsMaximized);
  EXPECT_EQ(form.RzBitBtnClose->ModalResult(), 11);
  EXPECT_FALSE(form.RzBitBtnChartOptions->Visible());
  EXPECT_EQ(form.ChartPreviewer->Chart(), form.Chart);
  EXPECT_EQ(form.RzSaveDialog->Filter(), L"PDF file|*.pdf");

  const TChartLegend& legend = *form.Chart->Legend();
  EXPECT_TRUE(legend.CustomPosition() && legend.CheckBoxes());
  EXPECT_EQ(legend.CheckBoxesStyle(), cbsRadio);
  EXPECT_EQ(legend.PositionUnits(), muPercent);
  EXPECT_EQ(legend.Left(), 90);
  EXPECT_EQ(legend.Top(), 5);
  EXPECT_FALSE(legend.ResizeChart());
  EXPECT_FALSE(form.Chart->TopAxis()->Visible());
  EXPECT_FALSE(form.Chart->View3D());
  EXPECT_EQ(form.Chart->Cursor(), crCross);
  EXPECT_EQ(form.Chart->Zoom()->Pen()->Style(), psDot);
  EXPECT_EQ(form.Chart->LeftAxis()->AxisValuesFormat(), L"#,##0.##");
  EXPECT_EQ(form.Chart->BackWall()->Color(), clWhite);

  EXPECT_TRUE(form.OnShow && form.OnClose && form.OnResize && form.OnMouseWheelDown && form.OnMouseWheelUp);
  EXPECT_TRUE(form.Chart->OnUndoZoom && form.Chart->OnMouseMove && form.Chart->OnResize);
  EXPECT_TRUE(form.RzBitBtnPrint->OnClick && form.RzBitBtnSaveAsPdf->OnClick && form.TabControlCharts->OnChange);
}

TEST(TFormChartDisplayer, SpeaksBothLanguages) {
  TFormChartDisplayer form(nullptr);
  const struct {
    vx::TLanguage language;
    const wchar_t *caption, *print, *pdf, *close;
  } cases[] = {
      {vx::lgFrench, L"Afficher graphique", L"Imprimer", L"Sauvegarder sous le format PDF", L"Fermer"},
      {vx::lgEnglish, L"Display Charts", L"Print", L"Save File as PDF", L"Close"},
  };
  for (const auto& c : cases) {
    form.ChangeLanguage(c.language);
    EXPECT_EQ(form.Caption(), c.caption);
    EXPECT_EQ(form.RzBitBtnPrint->Caption(), c.print);
    EXPECT_EQ(form.RzBitBtnSaveAsPdf->Caption(), c.pdf);
    EXPECT_EQ(form.RzBitBtnClose->Caption(), c.close);
  }
}

TEST(TFormChartDisplayer, AxisLabelsFollowTheFormatPicture) {
  std::vector<UnicodeString> texts;
  for (const auto& label : ChartAxisLabels(L"#,##0.##", 0, 12345.678, 7)) texts.push_back(label.Text);
  EXPECT_EQ(texts, (std::vector<UnicodeString>{L"0", L"2,000", L"4,000", L"6,000", L"8,000", L"10,000", L"12,000"}));
  texts.clear();
  for (const auto& label : ChartAxisLabels(L"#,##0.##", 12345.6, 12345.7, 3)) texts.push_back(label.Text);
  EXPECT_EQ(texts, (std::vector<UnicodeString>{L"12,345.6", L"12,345.65", L"12,345.7"}));
  // Two decimals cannot tell 0.001 from 0.002: the label is given once.
  texts.clear();
  for (const auto& label : ChartAxisLabels(L"0.##", 0, 0.004, 5)) texts.push_back(label.Text);
  EXPECT_EQ(texts, (std::vector<UnicodeString>{L"0"}));
  EXPECT_TRUE(ChartAxisLabels(L"0", 5, 5, 5).empty());
}

TEST(TFormChartDisplayer, StatusBarShowsTheValuesUnderTheCursorInTheAxisPicture) {
  TFormChartDisplayer form(nullptr);
  form.Chart->ValueAtPixel = [](int x, int, double& xValue, double& yValue) {
    xValue = 12345.678;
    yValue = 2.5;
    return x >= 0;
  };
  form.Chart->OnMouseMove(form.Chart, 0, 10, 10);
  EXPECT_EQ(form.RzStatusPaneXValue->Caption(), L"12,345.68");
  EXPECT_EQ(form.RzStatusPaneYValue->Caption(), L"2.5");
  form.Chart->OnMouseMove(form.Chart, 0, -1, 10);  // outside the plot
  EXPECT_TRUE(form.RzStatusPaneXValue->Caption().IsEmpty());
}

TEST(TFormChartDisplayer, PaintsItsSeriesAndLegendIntoAnImage) {
  for (vx::TLanguage language : {vx::lgEnglish, vx::lgFrench}) {
    TFormChartDisplayer form(nullptr);
    form.ChangeLanguage(language);
    AddRisingSeries(form);
    const QImage picture = ChartToImage(*form.Chart, 800, 600);
    int red = 0, legendInk = 0;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) {
        const QRgb pixel = picture.pixel(x, y);
        if (qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80) ++red;
        if (x >= 640 && y >= 20 && y < 70 && qGray(pixel) < 60) ++legendInk;
      }
    EXPECT_GT(red, 400) << "the rising line crosses the plot";
    EXPECT_GT(legendInk, 20) << "the legend's frame, radio button and title near 90 %, 5 %";
    EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 255, 255));
    if (HasFailure()) picture.save(testsupport::PicturePath("chart_failed.png").c_str());
  }
}

TEST(TFormChartDisplayer, SavesTheChartAsAOnePagePdfAndNamesAFileItCannotWrite) {
  testsupport::TTempDir dir;
  TScriptedDialogsScope dialogs;
  TFormChartDisplayer form(nullptr);
  AddRisingSeries(form);
  dialogs->FileNames = {dir.Native("chart"), dir.Native("missing/chart.pdf")};
  form.RzBitBtnSaveAsPdf->Click();
  ASSERT_TRUE(std::filesystem::exists(dir / "chart.pdf"));
  const std::string info = CommandOutput("pdfinfo '" + (dir / "chart.pdf").string() + "'");
  EXPECT_EQ(InfoField(info, "Pages:"), "1") << info;
  EXPECT_NE(info.find("792 x 612 pts"), std::string::npos) << info;

  form.RzBitBtnSaveAsPdf->Click();
  ASSERT_FALSE(dialogs->Shown.empty());
  EXPECT_NE(dialogs->Shown.back().Text.Pos(L"missing"), 0) << dialogs->Shown.back().Text.ToUtf8();
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));

  form.RzBitBtnSaveAsPdf->Click();  // the dialog cancelled: nothing happens
  EXPECT_EQ(dialogs->Shown.back().Kind, TShownDialog::FileDialog);
}

TEST(TFormChartDisplayer, PrintingAsksForThePrinterAndCancelPrintsNothing) {
  testsupport::TTempDir dir;
  TScriptedDialogsScope dialogs;
  TFormChartDisplayer form(nullptr);
  form.ChangeLanguage(vx::lgFrench);
  AddRisingSeries(form);
  const std::filesystem::path printed = dir / "printed.pdf";

  dialogs->PrintAnswers.push_back([](TPrintDialogRequest&) { return false; });
  form.RzBitBtnPrint->Click();
  ASSERT_EQ(1u, dialogs->Shown.size()) << "Cancel: nothing printed, nothing said";
  EXPECT_EQ(TShownDialog::PrintDialog, dialogs->Shown[0].Kind);
  EXPECT_EQ(L"Imprimer", dialogs->Shown[0].Caption);

  // OK with a PDF file in the printer's place: one landscape page of the printer's paper.
  dialogs->PrintAnswers.push_back([&](TPrintDialogRequest& request) {
    request.OutputFile = UnicodeString::FromUtf8(printed.string());
    return true;
  });
  form.RzBitBtnPrint->Click();
  ASSERT_EQ(2u, dialogs->Shown.size()) << dialogs->Shown.back().Text.ToUtf8();
  ASSERT_TRUE(std::filesystem::exists(printed));
  const std::string info = CommandOutput("pdfinfo '" + printed.string() + "'");
  EXPECT_EQ(InfoField(info, "Pages:"), "1") << info;
  double width = 0, height = 0;
  ASSERT_EQ(2, std::sscanf(InfoField(info, "Page size:").c_str(), "%lf x %lf", &width, &height)) << info;
  EXPECT_GT(width, height) << info;

  // A machine without printers: the dialog had nothing to offer.
  dialogs->PrintAnswers.push_back([](TPrintDialogRequest& request) {
    request.Printers.clear();
    request.PrinterName = UnicodeString();
    return true;
  });
  form.RzBitBtnPrint->Click();
  ASSERT_EQ(4u, dialogs->Shown.size());
  EXPECT_EQ(dialogs->Shown[3].Text, L"Aucune imprimante n'est installée.");
}

// Close, clicked as the user does, ends the form beside the main window (shown with Show) as much as
// the modal one, which answers with the button's result.
TEST(TFormChartDisplayer, CloseEndsTheFormHoweverItWasShown) {
  TFormChartDisplayer form(nullptr);
  form.SetWindowState(wsNormal);
  form.Show();
  QApplication::processEvents();
  ASSERT_NE(WidgetOf(*form.RzBitBtnClose), nullptr);
  QTest::mouseClick(WidgetOf(*form.RzBitBtnClose), Qt::LeftButton);
  EXPECT_FALSE(form.Visible());
  EXPECT_EQ(nullptr, WidgetOf(form));

  std::unique_ptr<TDialogs> previous = SetDialogs(std::make_unique<TQtDialogs>());
  QTimer::singleShot(0, [&form] {
    static_cast<void>(QTest::qWaitForWindowExposed(WidgetOf(form)));
    if (QWidget* close = WidgetOf(*form.RzBitBtnClose)) QTest::mouseClick(close, Qt::LeftButton);
    if (form.ModalResult() == mrNone) form.SetModalResult(mrAbort);  // never leave the test waiting
  });
  EXPECT_EQ(11, form.ShowModal());
  EXPECT_FALSE(form.Visible());
  SetDialogs(std::move(previous));
}

TEST(TFormChartDisplayer, OpensMaximisedWithItsButtonsAtTheBottomRight) {
  TFormChartDisplayer form(nullptr);
  form.ChangeLanguage(vx::lgFrench);
  AddRisingSeries(form);
  form.Show();
  // The window takes the screen, then the chart is rebuilt for its new size.
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  QWidget* window = WidgetOf(form);
  ASSERT_NE(window, nullptr);
  const QRect available = window->screen()->availableGeometry();
  EXPECT_EQ(available, window->frameGeometry());
  // The close button, anchored right, follows the window's edge; the chart takes the room above.
  EXPECT_EQ(form.PanelButtons->Width() - 8, form.RzBitBtnClose->Left() + form.RzBitBtnClose->Width());
  EXPECT_GT(WidgetOf(*form.RzBitBtnClose)->mapTo(window, QPoint(0, 0)).x(), available.width() - 200);
  EXPECT_GT(WidgetOf(*form.Chart)->width(), available.width() - 50);
  window->grab().save(testsupport::PicturePath("chart-form.png").c_str());
  form.Hide();
}

}  // namespace

namespace {

TEST(TFormChartDisplayer, ShownChartDrawsItsSeriesAndReportsTheCursorAndUndoneZoom) {
  TFormChartDisplayer form(nullptr);
  AddRisingSeries(form);
  form.SetWindowState(wsNormal);
  form.SetBounds(0, 0, 1046, 732);
  form.Show();
  QApplication::processEvents();
  QWidget* view = WidgetOf(*form.Chart);
  ASSERT_NE(view, nullptr);
  ASSERT_GT(view->width(), 500);
  // Narrower than designed (the frame takes room): Close, anchored right, stays whole at the edge.
  EXPECT_EQ(form.PanelButtons->Width() - 8, form.RzBitBtnClose->Left() + form.RzBitBtnClose->Width());
  const QImage shown = view->grab().toImage();
  int red = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if (qRed(shown.pixel(x, y)) > 200 && qGreen(shown.pixel(x, y)) < 80) ++red;
  EXPECT_GT(red, 400);
  if (HasFailure()) shown.save(testsupport::PicturePath("chart_shown.png").c_str());

  // The middle of the view lies in the plot: the status bar shows the values there.
  const QPoint middle(view->width() / 2, view->height() / 2);
  QMouseEvent move(QEvent::MouseMove, middle, view->mapToGlobal(middle), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  // A view takes the mouse through its viewport.
  QWidget* viewport = qobject_cast<QAbstractScrollArea*>(view)->viewport();
  QApplication::sendEvent(viewport, &move);
  EXPECT_FALSE(form.RzStatusPaneXValue->Caption().IsEmpty());
  EXPECT_NE(form.RzStatusPaneYValue->Caption().Pos(L","), 0) << "thousands in the middle of 0 to 12,345";

  // A left drag inside the plot shows the zoom rectangle in the zoom pen, dotted, and zooms into it.
  auto* chartView = qobject_cast<QChartView*>(view);
  ASSERT_NE(chartView, nullptr);
  const QRectF plot = chartView->chart()->plotArea();
  const QPoint from = plot.topLeft().toPoint() + QPoint(100, 60), to = from + QPoint(200, 120);
  const QPointF fromValue = chartView->chart()->mapToValue(from), toValue = chartView->chart()->mapToValue(to);
  int zooms = 0;
  form.Chart->OnZoom = [&](TObject*) { ++zooms; };
  auto mouse = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, at, viewport->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
  };
  mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
  const QImage dragging = view->grab().toImage();
  dragging.save(testsupport::PicturePath("chart_zoom_drag.png").c_str());
  // Along the rectangle's top edge the pen leaves dots: dark pixels with gaps between them.
  int dark = 0, runs = 0;
  bool inDot = false;
  for (int x = from.x() + 4; x < to.x() - 4; ++x) {
    const bool isDark = qGray(dragging.pixel(x, from.y())) < 100;
    dark += isDark;
    runs += isDark && !inDot;
    inDot = isDark;
  }
  EXPECT_GT(runs, 30) << "dots along 192 pixels";
  EXPECT_LT(dark, 192 * 2 / 3) << "a solid line, not dots";
  mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  auto* xAxis = qobject_cast<QValueAxis*>(chartView->chart()->axes(Qt::Horizontal).value(0));
  auto* yAxis = qobject_cast<QValueAxis*>(chartView->chart()->axes(Qt::Vertical).value(0));
  ASSERT_TRUE(xAxis && yAxis);
  EXPECT_NEAR(fromValue.x(), xAxis->min(), 0.02 * (toValue.x() - fromValue.x()));
  EXPECT_NEAR(toValue.x(), xAxis->max(), 0.02 * (toValue.x() - fromValue.x()));
  EXPECT_NEAR(toValue.y(), yAxis->min(), 0.02 * (fromValue.y() - toValue.y()));
  EXPECT_NEAR(fromValue.y(), yAxis->max(), 0.02 * (fromValue.y() - toValue.y()));
  EXPECT_EQ(zooms, 1);
  EXPECT_TRUE(form.Chart->Zoomed());

  int undone = 0;
  form.Chart->OnUndoZoom = [&](TObject*) { ++undone; };
  QMouseEvent press(QEvent::MouseButtonPress, middle, view->mapToGlobal(middle), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, middle, view->mapToGlobal(middle), Qt::RightButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &press);
  QApplication::sendEvent(viewport, &release);
  EXPECT_EQ(undone, 1);
  EXPECT_FALSE(form.Chart->Zoomed()) << "the full range again";
  form.Hide();
}

}  // namespace
