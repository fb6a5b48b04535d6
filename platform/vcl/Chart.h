// The chart component and its series, under the class and property names chart forms store: the
// settings live here and in the form file; platform/qt draws them (QtChart.h), on screen, into images,
// on printers and in PDFs. Series belong to the form like any component and are shown by their chart.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/rtl/List.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Graphics.h"

class TCustomChart;
struct TPrintDialogRequest;

enum TCursor : int { crDefault = 0, crArrow = -2, crCross = -3 };
enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
enum TLegendAlignment { laLeft, laRight, laTop, laBottom };
enum TLegendCheckBoxesStyle { cbsCheck, cbsRadio };
enum TTeeUnits { muPercent, muPixels };

using TMouseMoveEvent = std::function<void(TObject* sender, unsigned shift, int x, int y)>;

// A settings object inside the chart: changes tell the chart, which redraws.
class TChartPart : public TPersistent {
  VX_CLASS(TChartPart, TPersistent)
public:
  TPersistent* GetOwner() const override { return FOwner; }
  void SetOwner(TPersistent* owner, std::function<void()> changed) {
    FOwner = owner;
    FChanged = std::move(changed);
  }

protected:
  void Changed() const {
    if (FChanged) FChanged();
  }

private:
  TPersistent* FOwner = nullptr;
  std::function<void()> FChanged;
};

class TChartPen : public TChartPart {
  VX_CLASS(TChartPen, TChartPart)
public:
  TPenStyle Style() const { return FStyle; }
  void SetStyle(TPenStyle value);
  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool value);
  static void DeclareProperties(TPropertyList& properties);

private:
  TPenStyle FStyle = psSolid;
  TColor FColor = clBlack;
  bool FVisible = true;
};

class TChartZoom : public TChartPart {
  VX_CLASS(TChartZoom, TChartPart)
public:
  TChartZoom();
  bool Allow() const { return FAllow; }
  void SetAllow(bool value);
  bool Animated() const { return FAnimated; }
  void SetAnimated(bool value);
  TChartPen* Pen() const { return FPen.get(); }
  static void DeclareProperties(TPropertyList& properties);

private:
  bool FAllow = true;
  bool FAnimated = false;
  std::unique_ptr<TChartPen> FPen;
};

class TChartWall : public TChartPart {
  VX_CLASS(TChartWall, TChartPart)
public:
  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  static void DeclareProperties(TPropertyList& properties);

private:
  TColor FColor = clSilver;
};

// Title of the chart or of an axis: its lines and whether it is shown.
class TChartTitle : public TChartPart {
  VX_CLASS(TChartTitle, TChartPart)
public:
  TChartTitle();
  TStringList* Text() const { return FText.get(); }
  UnicodeString Caption() const;  // the lines joined by blanks
  void SetCaption(const UnicodeString& value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool value);
  static void DeclareProperties(TPropertyList& properties);

private:
  std::unique_ptr<TStringList> FText;
  bool FVisible = true;
};

class TChartAxis : public TChartPart {
  VX_CLASS(TChartAxis, TChartPart)
public:
  TChartAxis();
  bool Visible() const { return FVisible; }
  void SetVisible(bool value);
  // The FormatFloat format of the axis labels.
  UnicodeString AxisValuesFormat() const { return FFormat; }
  void SetAxisValuesFormat(const UnicodeString& value);
  // Range from the visible series when automatic; Minimum and Maximum otherwise.
  bool Automatic() const { return FAutomatic; }
  void SetAutomatic(bool value);
  double Minimum() const { return FMinimum; }
  void SetMinimum(double value);
  double Maximum() const { return FMaximum; }
  void SetMaximum(double value);
  // Sets both ends and turns Automatic off.
  void SetMinMax(double minimum, double maximum);
  TChartTitle* Title() const { return FTitle.get(); }
  static void DeclareProperties(TPropertyList& properties);

private:
  bool FVisible = true;
  UnicodeString FFormat = L"#,##0.###";
  bool FAutomatic = true;
  double FMinimum = 0, FMaximum = 0;
  std::unique_ptr<TChartTitle> FTitle;
};

class TChartLegend : public TChartPart {
  VX_CLASS(TChartLegend, TChartPart)
public:
  bool Visible() const { return FVisible; }
  void SetVisible(bool value);
  TLegendAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TLegendAlignment value);
  // A check box before each series that shows or hides it; radio style shows one series at a time.
  bool CheckBoxes() const { return FCheckBoxes; }
  void SetCheckBoxes(bool value);
  TLegendCheckBoxesStyle CheckBoxesStyle() const { return FCheckBoxesStyle; }
  void SetCheckBoxesStyle(TLegendCheckBoxesStyle value);
  // With CustomPosition the legend's top left corner is at Left, Top, in PositionUnits of the chart.
  bool CustomPosition() const { return FCustomPosition; }
  void SetCustomPosition(bool value);
  TTeeUnits PositionUnits() const { return FUnits; }
  void SetPositionUnits(TTeeUnits value);
  int Left() const { return FLeft; }
  void SetLeft(int value);
  int Top() const { return FTop; }
  void SetTop(int value);
  // Whether the plot shrinks to leave the legend its room.
  bool ResizeChart() const { return FResizeChart; }
  void SetResizeChart(bool value);
  static void DeclareProperties(TPropertyList& properties);

private:
  bool FVisible = true;
  TLegendAlignment FAlignment = laRight;
  bool FCheckBoxes = false;
  TLegendCheckBoxesStyle FCheckBoxesStyle = cbsCheck;
  bool FCustomPosition = false;
  TTeeUnits FUnits = muPixels;
  int FLeft = 0, FTop = 0;
  bool FResizeChart = true;
};

class TChartSeries : public TComponent {
  VX_CLASS(TChartSeries, TComponent)
public:
  explicit TChartSeries(TComponent* owner);
  ~TChartSeries() override;

  TCustomChart* ParentChart() const { return FChart; }
  void SetParentChart(TCustomChart* chart);
  UnicodeString Title() const { return FTitle; }
  void SetTitle(const UnicodeString& value);
  // clDefault until set: the chart then gives the series a colour by its place.
  TColor SeriesColor() const { return FColor; }
  void SetSeriesColor(TColor value);
  bool Active() const { return FActive; }
  void SetActive(bool value);
  bool ShowInLegend() const { return FShowInLegend; }
  void SetShowInLegend(bool value);

  // Points in the order added; AddXY returns the new point's index.
  int AddXY(double x, double y);
  void Clear();
  int Count() const { return static_cast<int>(FX.size()); }
  const std::vector<double>& XValues() const { return FX; }
  const std::vector<double>& YValues() const { return FY; }

  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;
  static void DeclareProperties(TPropertyList& properties);

protected:
  void Changed() const;

private:
  friend class TCustomChart;
  TCustomChart* FChart = nullptr;
  UnicodeString FTitle;
  TColor FColor = clDefault;
  bool FActive = true;
  bool FShowInLegend = true;
  std::vector<double> FX, FY;
};

// The marks of a series' points.
class TSeriesPointer : public TChartPart {
  VX_CLASS(TSeriesPointer, TChartPart)
public:
  bool Visible() const { return FVisible; }
  void SetVisible(bool value);
  // Line series start with their marks hidden, the other kinds with them shown; form files store
  // only a change from the start.
  void SetVisibleAtStart(bool value) { FVisible = FVisibleAtStart = value; }
  static void DeclareProperties(TPropertyList& properties);

private:
  bool FVisible = true;
  bool FVisibleAtStart = true;
};

class TCustomSeries : public TChartSeries {
  VX_CLASS(TCustomSeries, TChartSeries)
public:
  explicit TCustomSeries(TComponent* owner, bool pointerVisible = true);
  TSeriesPointer* Pointer() const { return FPointer.get(); }
  static void DeclareProperties(TPropertyList& properties);

private:
  std::unique_ptr<TSeriesPointer> FPointer;
};

// Points joined by lines; with Pointer.Visible each point is marked too (hidden at first).
class TLineSeries : public TCustomSeries {
  VX_CLASS(TLineSeries, TCustomSeries)
public:
  explicit TLineSeries(TComponent* owner);
};

// Points marked, not joined.
class TPointSeries : public TCustomSeries {
  VX_CLASS(TPointSeries, TCustomSeries)
public:
  using TCustomSeries::TCustomSeries;
};

class TCustomChart : public TCustomControl {
  VX_CLASS(TCustomChart, TCustomControl)
public:
  explicit TCustomChart(TComponent* owner);
  ~TCustomChart() override;

  TChartTitle* Title() const { return FTitle.get(); }
  TChartLegend* Legend() const { return FLegend.get(); }
  TChartAxis* LeftAxis() const { return FLeftAxis.get(); }
  TChartAxis* RightAxis() const { return FRightAxis.get(); }
  TChartAxis* TopAxis() const { return FTopAxis.get(); }
  TChartAxis* BottomAxis() const { return FBottomAxis.get(); }
  TChartWall* BackWall() const { return FBackWall.get(); }
  TChartWall* RightWall() const { return FRightWall.get(); }
  TChartZoom* Zoom() const { return FZoom.get(); }
  bool View3D() const { return FView3D; }
  void SetView3D(bool value);
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor value);

  int SeriesCount() const { return static_cast<int>(FSeries.size()); }
  TChartSeries* Series(int index) const;  // raises EListError outside the list
  void AddSeries(TChartSeries* series);     // the series' owner keeps it
  void RemoveSeries(TChartSeries* series);
  // The colour a series is drawn in: its own, or one of the chart's by its place.
  TColor SeriesColorOf(const TChartSeries& series) const;

  // Whether the user zoomed in; UndoZoom returns to the full range and calls OnUndoZoom.
  bool Zoomed() const { return FZoomed; }
  void SetZoomed(bool value) { FZoomed = value; }
  void UndoZoom();

  // The chart on one landscape page of the printer chosen (or in the PDF file the choice names), and
  // in a PDF file of its own, drawn by the window system as on screen. Raise Exception on failure.
  void Print(const TPrintDialogRequest& choice) const;
  void SaveToPdfFile(const UnicodeString& fileName) const;

  // A setting or a series changed: the peer redraws.
  void ChartChanged() const { NotifyPeer(TPeerChange::Style); }

  TNotifyEvent OnUndoZoom;
  TNotifyEvent OnZoom;
  TMouseMoveEvent OnMouseMove;
  // Set by the peer while the chart is shown: the axis values under a point of the control; false
  // outside the plot.
  std::function<bool(int x, int y, double& xValue, double& yValue)> ValueAtPixel;

  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;
  static void DeclareProperties(TPropertyList& properties);

private:
  std::unique_ptr<TChartTitle> FTitle;
  std::unique_ptr<TChartLegend> FLegend;
  std::unique_ptr<TChartAxis> FLeftAxis, FRightAxis, FTopAxis, FBottomAxis;
  std::unique_ptr<TChartWall> FBackWall, FRightWall;
  std::unique_ptr<TChartZoom> FZoom;
  bool FView3D = true;
  TCursor FCursor = crDefault;
  bool FZoomed = false;
  std::vector<TChartSeries*> FSeries;  // not owned
};

class TChart : public TCustomChart {
  VX_CLASS(TChart, TCustomChart)
public:
  using TCustomChart::TCustomChart;
};

// The print-preview companion of a chart: which changes it lets the user make before printing.
enum TChartPreviewOption {
  cpoChangePrinter, cpoSetupPrinter, cpoResizeChart, cpoMoveChart, cpoChangeDetail, cpoChangePaperOrientation,
  cpoChangeMargins, cpoProportional, cpoDragChart, cpoPrintPanel, cpoAsBitmap
};
using TChartPreviewOptions = unsigned;  // bit (1 << TChartPreviewOption)

class TChartPreviewer : public TComponent {
  VX_CLASS(TChartPreviewer, TComponent)
public:
  using TComponent::TComponent;
  TCustomChart* Chart() const { return FChart; }
  void SetChart(TCustomChart* chart) { FChart = chart; }
  TChartPreviewOptions Options() const { return FOptions; }
  void SetOptions(TChartPreviewOptions value) { FOptions = value; }
  void Notification(TComponent* component, TOperation operation) override;
  static void DeclareProperties(TPropertyList& properties);

private:
  TCustomChart* FChart = nullptr;
  TChartPreviewOptions FOptions = 0;
};

// Registers the chart classes with the form-file reader.
void RegisterChartClasses();
