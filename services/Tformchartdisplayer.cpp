/*
 * Builds the chart-display form from its stored description and runs its handlers. The constructor
 * registers each handler under a name, loads the form, and then looks up its components by name.
 * The mouse wheel zooms the bottom and left axes around their middles, and undoing the zoom
 * returns those axes to automatic ranges. Moving the mouse over the chart shows the axis values
 * under the cursor in the status bar. Printing and saving show their failures in a message box
 * instead of letting them escape.
 */
#include "services/Tformchartdisplayer.h"

#include "foundation/Centercontrol.h"
#include "platform/report/ReportOutput.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Paths.h"
#include "services/Formbinding.h"

// The form's stored description, which the constructor loads.
extern const char kTformchartdisplayerFormFile[];

VX_IMPLEMENT_CLASS(TFormChartDisplayer, TForm)

namespace {
// The wheel zooms by this much a notch, in or out.
constexpr double kWheelZoom = 0.8;
}  // namespace

TFormChartDisplayer::TFormChartDisplayer(TComponent* owner) : TForm(owner) {
  // Each lambda captures this, so a registered handler must not be called after the form is gone.
  RegisterMethod(L"FormClose", TCloseEvent([this](TObject* s, TCloseAction& a) { FormClose(s, a); }));
  RegisterMethod(L"FormMouseWheelDown", TMouseWheelUpDownEvent([this](TObject* s, unsigned shift, int x, int y, bool& h) {
                   FormMouseWheelDown(s, shift, x, y, h);
                 }));
  RegisterMethod(L"FormMouseWheelUp", TMouseWheelUpDownEvent([this](TObject* s, unsigned shift, int x, int y, bool& h) {
                   FormMouseWheelUp(s, shift, x, y, h);
                 }));
  RegisterMethod(L"FormResize", TNotifyEvent([this](TObject* s) { FormResize(s); }));
  RegisterMethod(L"FormShow", TNotifyEvent([this](TObject* s) { FormShow(s); }));
  RegisterMethod(L"RzBitBtnPrintClick", TNotifyEvent([this](TObject* s) { RzBitBtnPrintClick(s); }));
  RegisterMethod(L"RzBitBtnSaveAsPdfClick", TNotifyEvent([this](TObject* s) { RzBitBtnSaveAsPdfClick(s); }));
  RegisterMethod(L"RzBitBtnCloseClick", TNotifyEvent([this](TObject* s) { RzBitBtnCloseClick(s); }));
  RegisterMethod(L"RzBitBtnChartOptionsClick", TNotifyEvent([this](TObject* s) { RzBitBtnChartOptionsClick(s); }));
  RegisterMethod(L"TabControlChartsChange", TNotifyEvent([this](TObject* s) { TabControlChartsChange(s); }));
  RegisterMethod(L"ChartUndoZoom", TNotifyEvent([this](TObject* s) { ChartUndoZoom(s); }));
  RegisterMethod(L"ChartMouseMove", TMouseMoveEvent([this](TObject* s, unsigned shift, int x, int y) {
                   ChartMouseMove(s, shift, x, y);
                 }));
  RegisterMethod(L"ChartResize", TNotifyEvent([this](TObject* s) { ChartResize(s); }));
  // The components only exist once this load has created them, so the lookups below must follow
  // it.
  vx::LoadServiceForm(*this, kTformchartdisplayerFormFile);
  // Each lookup goes by the component's name in the loaded description.
  TabControlCharts = FindComponentAs<TTabControl>(L"TabControlCharts");
  Chart = FindComponentAs<TChart>(L"Chart");
  RzStatusBarChart = FindComponentAs<TRzStatusBar>(L"RzStatusBarChart");
  RzStatusPaneXLabel = FindComponentAs<TRzStatusPane>(L"RzStatusPaneXLabel");
  RzStatusPaneXValue = FindComponentAs<TRzStatusPane>(L"RzStatusPaneXValue");
  RzStatusPaneYLabel = FindComponentAs<TRzStatusPane>(L"RzStatusPaneYLabel");
  RzStatusPaneYValue = FindComponentAs<TRzStatusPane>(L"RzStatusPaneYValue");
  PanelButtons = FindComponentAs<TPanel>(L"PanelButtons");
  RzBitBtnChartOptions = FindComponentAs<TRzBitBtn>(L"RzBitBtnChartOptions");
  RzBitBtnPrint = FindComponentAs<TRzBitBtn>(L"RzBitBtnPrint");
  RzBitBtnSaveAsPdf = FindComponentAs<TRzBitBtn>(L"RzBitBtnSaveAsPdf");
  RzBitBtnClose = FindComponentAs<TRzBitBtn>(L"RzBitBtnClose");
  ChartPreviewer = FindComponentAs<TChartPreviewer>(L"ChartPreviewer");
  RzSaveDialog = FindComponentAs<TRzSaveDialog>(L"RzSaveDialog");
  Translator = FindComponentAs<TTranslator>(L"Translator");
}

void TFormChartDisplayer::ChangeLanguage(vx::TLanguage language) {
  // Every language other than English becomes French, since Text holds only those two texts.
  Translator->SetLanguage(language == vx::lgEnglish ? vx::lgEnglish : vx::lgFrench);
}

vx::TLanguage TFormChartDisplayer::Language() const {
  // Uses the same mapping as ChangeLanguage, so the result is always English or French.
  return Translator->Language() == vx::lgEnglish ? vx::lgEnglish : vx::lgFrench;
}

UnicodeString TFormChartDisplayer::Text(const wchar_t* english, const wchar_t* french) const {
  return LanguageText(Language(), english, french);
}

// Hiding instead of freeing keeps the form and its chart ready for the next showing.
void TFormChartDisplayer::FormClose(TObject*, TCloseAction& action) { action = caHide; }

// The button's modal result ends a modal run; a form shown beside the main window is closed as well.
void TFormChartDisplayer::RzBitBtnCloseClick(TObject*) { Close(); }

void TFormChartDisplayer::FormMouseWheelDown(TObject*, unsigned, int, int, bool& handled) {
  // Widens the view: the factor is 1 / 0.8 = 1.25, so a 0..10 range becomes -1.25..11.25.
  ZoomAxes(1 / kWheelZoom);
  handled = true;
}

void TFormChartDisplayer::FormMouseWheelUp(TObject*, unsigned, int, int, bool& handled) {
  // Narrows the view: 0..10 becomes 1..9, with middle 5 and half-width 5 × 0.8 = 4.
  ZoomAxes(kWheelZoom);
  handled = true;
}

void TFormChartDisplayer::ZoomAxes(double factor) {
  // Only the bottom and left axes are zoomed; any other axis keeps its range.
  for (TChartAxis* axis : {Chart->BottomAxis(), Chart->LeftAxis()}) {
    double minimum = axis->Minimum(), maximum = axis->Maximum();
    // An automatic axis, or a range that is empty, reversed or NaN, has no limits of its own to
    // zoom from.
    if (axis->Automatic() || !(maximum > minimum)) {
      // The data's own span is where zooming starts.
      bool any = false;
      for (int i = 0; i < Chart->SeriesCount(); ++i) {
        const TChartSeries& series = *Chart->Series(i);
        // The bottom axis spans the series' X values, and the left axis their Y values.
        const auto& values = axis == Chart->BottomAxis() ? series.XValues() : series.YValues();
        for (double v : values) {
          // The first value seeds both limits, and each later value can only widen them.
          minimum = any ? std::min(minimum, v) : v;
          maximum = any ? std::max(maximum, v) : v;
          any = true;
        }
      }
      // With no data, or all values equal, that axis is left untouched.
      if (!any || !(maximum > minimum)) continue;
    }
    // Keeps the middle of the range and scales only the half-width.
    const double middle = (minimum + maximum) / 2, half = (maximum - minimum) / 2 * factor;
    axis->SetMinMax(middle - half, middle + half);
  }
  // Marks the chart as zoomed even when both axes were skipped.
  Chart->SetZoomed(true);
}

void TFormChartDisplayer::FormResize(TObject*) {
  // Centers the print and save buttons horizontally; the other buttons keep their places.
  if (PanelButtons) vx::CenterControls(vx::ctrHorizontal, {RzBitBtnPrint, RzBitBtnSaveAsPdf});
}

// Each showing starts with the default labels and empty values.
void TFormChartDisplayer::FormShow(TObject*) { ClearCursorValues(); }

void TFormChartDisplayer::ClearCursorValues() {
  RzStatusPaneXLabel->SetCaption(L"X:");
  RzStatusPaneYLabel->SetCaption(L"Y:");
  RzStatusPaneXValue->SetCaption(L"");
  RzStatusPaneYValue->SetCaption(L"");
}

void TFormChartDisplayer::RzBitBtnPrintClick(TObject*) {
  // The request takes the button's caption; when the dialog is cancelled, nothing is printed.
  TPrintDialogRequest request = PrinterRequest(RzBitBtnPrint->Caption());
  if (!Dialogs().ExecutePrintDialog(request)) return;
  // With neither an output file nor a printer, there is nowhere to send the chart.
  if (request.OutputFile.IsEmpty() && request.Printers.empty()) {
    ::ShowMessage(Text(L"No printer is installed.", L"Aucune imprimante n'est installée."));
    return;
  }
  try {
    // Print errors are shown to the user and stop here.
    Chart->Print(request);
  } catch (const Exception& e) {
    ::ShowMessage(e.Message);
  }
}

void TFormChartDisplayer::RzBitBtnSaveAsPdfClick(TObject*) {
  // When the dialog is cancelled, nothing is saved.
  if (!RzSaveDialog->Execute()) return;
  UnicodeString fileName = RzSaveDialog->FileName();
  // The case of the extension is ignored: report.PDF stays as it is, report becomes report.pdf,
  // and report.txt becomes report.txt.pdf.
  if (!SameText(ExtractFileExt(fileName), L".pdf")) fileName += L".pdf";
  try {
    Chart->SaveToPdfFile(fileName);
  } catch (const Exception& e) {
    ::ShowMessage(e.Message);
  }
}

void TFormChartDisplayer::RzBitBtnChartOptionsClick(TObject*) {}

void TFormChartDisplayer::TabControlChartsChange(TObject*) {
  ClearCursorValues();
  // The old values belonged to the previous chart; the program, not the form, loads the chart of
  // the new tab.
  if (OnChartTabChange) OnChartTabChange(TabControlCharts->TabIndex());
}

void TFormChartDisplayer::ChartUndoZoom(TObject*) {
  // Both axes go back to ranges taken from their data, which undoes ZoomAxes.
  for (TChartAxis* axis : {Chart->BottomAxis(), Chart->LeftAxis()}) axis->SetAutomatic(true);
}

void TFormChartDisplayer::ChartMouseMove(TObject*, unsigned, int x, int y) {
  double xValue = 0, yValue = 0;
  // When no converter is set, or it gives no value for this pixel, both value panes are emptied.
  if (!Chart->ValueAtPixel || !Chart->ValueAtPixel(x, y, xValue, yValue)) {
    RzStatusPaneXValue->SetCaption(L"");
    RzStatusPaneYValue->SetCaption(L"");
    return;
  }
  // Each value is formatted with its own axis's value format.
  RzStatusPaneXValue->SetCaption(FormatFloat(Chart->BottomAxis()->AxisValuesFormat(), xValue));
  RzStatusPaneYValue->SetCaption(FormatFloat(Chart->LeftAxis()->AxisValuesFormat(), yValue));
}

void TFormChartDisplayer::ChartResize(TObject*) {}

void TFormChartDisplayer::DeclareProperties(TPropertyList& p) {
  // Declares the two wheel event fields as properties under these names.
  p.Event(L"OnMouseWheelDown", &TFormChartDisplayer::OnMouseWheelDown);
  p.Event(L"OnMouseWheelUp", &TFormChartDisplayer::OnMouseWheelUp);
}
