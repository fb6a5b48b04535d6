// The chart-display form: a chart under tabs, the values under the cursor in the status bar, and
// buttons to print the chart or save it as a PDF file. Programs fill the chart and handle the tabs.
#pragma once

#include <functional>

#include "platform/rtl/Language.h"
#include "platform/vcl/Chart.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/RzStatusBar.h"
#include "platform/vcl/ThirdPartyControls.h"
#include "translation/Ttranslator.h"

using TMouseWheelUpDownEvent = std::function<void(TObject* sender, unsigned shift, int x, int y, bool& handled)>;

class TFormChartDisplayer : public TForm {
  VX_CLASS(TFormChartDisplayer, TForm)
public:
  TTabControl* TabControlCharts = nullptr;
  TChart* Chart = nullptr;
  TRzStatusBar* RzStatusBarChart = nullptr;
  TRzStatusPane* RzStatusPaneXLabel = nullptr;
  TRzStatusPane* RzStatusPaneXValue = nullptr;
  TRzStatusPane* RzStatusPaneYLabel = nullptr;
  TRzStatusPane* RzStatusPaneYValue = nullptr;
  TPanel* PanelButtons = nullptr;
  TRzBitBtn* RzBitBtnChartOptions = nullptr;
  TRzBitBtn* RzBitBtnPrint = nullptr;
  TRzBitBtn* RzBitBtnSaveAsPdf = nullptr;
  TRzBitBtn* RzBitBtnClose = nullptr;
  TChartPreviewer* ChartPreviewer = nullptr;
  TRzSaveDialog* RzSaveDialog = nullptr;
  TTranslator* Translator = nullptr;

  // Builds the form from its stored description, in English.
  explicit TFormChartDisplayer(TComponent* owner);

  // The captions and geometry of the language, and the language of the form's messages.
  void ChangeLanguage(vx::TLanguage language);
  // The language its translator speaks, however the switch came.
  vx::TLanguage Language() const;

  // Called with the tab chosen, so that the program shows that tab's chart.
  std::function<void(int tabIndex)> OnChartTabChange;

  void FormClose(TObject* sender, TCloseAction& action);
  void FormMouseWheelDown(TObject* sender, unsigned shift, int x, int y, bool& handled);
  void FormMouseWheelUp(TObject* sender, unsigned shift, int x, int y, bool& handled);
  void FormResize(TObject* sender);
  void FormShow(TObject* sender);
  void RzBitBtnPrintClick(TObject* sender);
  void RzBitBtnSaveAsPdfClick(TObject* sender);
  void RzBitBtnChartOptionsClick(TObject* sender);
  // Ends the form however it was shown (with ShowModal or with Show).
  void RzBitBtnCloseClick(TObject* sender);
  void TabControlChartsChange(TObject* sender);
  void ChartUndoZoom(TObject* sender);
  void ChartMouseMove(TObject* sender, unsigned shift, int x, int y);
  void ChartResize(TObject* sender);

  TMouseWheelUpDownEvent OnMouseWheelDown;
  TMouseWheelUpDownEvent OnMouseWheelUp;
  static void DeclareProperties(TPropertyList& properties);

private:
  // The chart's axes narrowed (factor below 1) or widened around their middle.
  void ZoomAxes(double factor);
  void ClearCursorValues();
  UnicodeString Text(const wchar_t* english, const wchar_t* french) const;

};
