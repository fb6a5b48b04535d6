/*
 * Implements the chart's settings objects, its series and the chart control itself. Each part
 * setter stores the value and calls Changed, which runs the callback its owner installed with
 * SetOwner; for the pen and the axis titles this goes through their part's own Changed, and ends
 * in ChartChanged, which asks the peer to redraw. A chart and its series point at each other: the
 * chart's FSeries list and each series' FChart are kept in step by AddSeries, RemoveSeries and
 * both destructors. The DeclareProperties methods give form files the property names and defaults;
 * printing and PDF output are handed to the widget set.
 */
#include "platform/vcl/Chart.h"

#include <algorithm>

#include "platform/rtl/Exception.h"
#include "platform/vcl/ControlPeer.h"

VX_IMPLEMENT_CLASS(TChartPart, TPersistent)
VX_IMPLEMENT_CLASS(TChartPen, TChartPart)
VX_IMPLEMENT_CLASS(TChartZoom, TChartPart)
VX_IMPLEMENT_CLASS(TChartWall, TChartPart)
VX_IMPLEMENT_CLASS(TChartTitle, TChartPart)
VX_IMPLEMENT_CLASS(TChartAxis, TChartPart)
VX_IMPLEMENT_CLASS(TChartLegend, TChartPart)
VX_IMPLEMENT_CLASS(TSeriesPointer, TChartPart)
VX_IMPLEMENT_CLASS(TChartSeries, TComponent)
VX_IMPLEMENT_CLASS(TCustomSeries, TChartSeries)
VX_IMPLEMENT_CLASS(TLineSeries, TCustomSeries)
VX_IMPLEMENT_CLASS(TPointSeries, TCustomSeries)
VX_IMPLEMENT_CLASS(TCustomChart, TCustomControl)
VX_IMPLEMENT_CLASS(TChart, TCustomChart)
VX_IMPLEMENT_CLASS(TChartPreviewer, TComponent)

// Every setter of a part stores the value and tells the chart.
#define VX_PART_SETTER(Class, Name, Type, Field) \
  void Class::Set##Name(Type value) {             \
    Field = value;                                \
    Changed();                                    \
  }

VX_PART_SETTER(TChartPen, Style, TPenStyle, FStyle)
VX_PART_SETTER(TChartPen, Color, TColor, FColor)
VX_PART_SETTER(TChartPen, Visible, bool, FVisible)
VX_PART_SETTER(TChartZoom, Allow, bool, FAllow)
VX_PART_SETTER(TChartZoom, Animated, bool, FAnimated)
VX_PART_SETTER(TChartWall, Color, TColor, FColor)
VX_PART_SETTER(TChartTitle, Visible, bool, FVisible)
VX_PART_SETTER(TChartAxis, Visible, bool, FVisible)
VX_PART_SETTER(TChartAxis, AxisValuesFormat, const UnicodeString&, FFormat)
VX_PART_SETTER(TChartAxis, Automatic, bool, FAutomatic)
VX_PART_SETTER(TChartAxis, Minimum, double, FMinimum)
VX_PART_SETTER(TChartAxis, Maximum, double, FMaximum)
VX_PART_SETTER(TChartLegend, Visible, bool, FVisible)
VX_PART_SETTER(TChartLegend, Alignment, TLegendAlignment, FAlignment)
VX_PART_SETTER(TChartLegend, CheckBoxes, bool, FCheckBoxes)
VX_PART_SETTER(TChartLegend, CheckBoxesStyle, TLegendCheckBoxesStyle, FCheckBoxesStyle)
VX_PART_SETTER(TChartLegend, CustomPosition, bool, FCustomPosition)
VX_PART_SETTER(TChartLegend, PositionUnits, TTeeUnits, FUnits)
VX_PART_SETTER(TChartLegend, Left, int, FLeft)
VX_PART_SETTER(TChartLegend, Top, int, FTop)
VX_PART_SETTER(TChartLegend, ResizeChart, bool, FResizeChart)
VX_PART_SETTER(TSeriesPointer, Visible, bool, FVisible)
#undef VX_PART_SETTER

namespace {

// The names follow TPenStyle's order; the static table is built on first use.
const TEnumInfo& PenStyles() {
  static const TEnumInfo names{L"psSolid", L"psDash", L"psDot", L"psDashDot", L"psDashDotDot", L"psClear"};
  return names;
}

}  // namespace

void TChartPen::DeclareProperties(TPropertyList& p) {
  // These defaults match the field initialisers in the header: black, solid, visible.
  p.Integer(L"Color", &TChartPen::Color, &TChartPen::SetColor, &ColorIdents()).DefaultValue(static_cast<long long>(clBlack));
  p.Enum(L"Style", &TChartPen::Style, &TChartPen::SetStyle, PenStyles()).DefaultValue(static_cast<long long>(psSolid));
  p.Boolean(L"Visible", &TChartPen::Visible, &TChartPen::SetVisible).DefaultValue(1LL);
}

TChartZoom::TChartZoom() : FPen(std::make_unique<TChartPen>()) {
  // A pen change reaches the zoom's Changed and, through the callback the chart gives the zoom,
  // ChartChanged.
  FPen->SetOwner(this, [this] { Changed(); });
}

void TChartZoom::DeclareProperties(TPropertyList& p) {
  p.Boolean(L"Allow", &TChartZoom::Allow, &TChartZoom::SetAllow).DefaultValue(1LL);
  p.Boolean(L"Animated", &TChartZoom::Animated, &TChartZoom::SetAnimated).DefaultValue(0LL);
  p.Object(L"Pen", &TChartZoom::Pen);
}

void TChartWall::DeclareProperties(TPropertyList& p) {
  p.Integer(L"Color", &TChartWall::Color, &TChartWall::SetColor, &ColorIdents()).DefaultValue(static_cast<long long>(clSilver));
}

TChartTitle::TChartTitle() : FText(std::make_unique<TStringList>()) {
  // Every change to the title's lines notifies the owner, including those made by SetCaption.
  FText->OnChange = [this] { Changed(); };
}

UnicodeString TChartTitle::Caption() const {
  UnicodeString caption;
  // The lines "Sales" and "Total" give "Sales Total"; no lines give an empty caption.
  for (int i = 0; i < FText->Count(); ++i) caption += (i ? L" " : L"") + FText->Strings(i);
  return caption;
}

void TChartTitle::SetCaption(const UnicodeString& value) {
  // An empty value leaves no lines rather than one empty line, so Caption gives the empty string
  // back.
  FText->Clear();
  if (!value.IsEmpty()) FText->Add(value);
}

void TChartTitle::DeclareProperties(TPropertyList& p) {
  p.Strings(L"Text", &TChartTitle::Text);
  p.Boolean(L"Visible", &TChartTitle::Visible, &TChartTitle::SetVisible).DefaultValue(1LL);
}

TChartAxis::TChartAxis() : FTitle(std::make_unique<TChartTitle>()) {
  // Changes to the axis title reach the chart through this axis's own callback.
  FTitle->SetOwner(this, [this] { Changed(); });
}

void TChartAxis::SetMinMax(double minimum, double maximum) {
  FMinimum = minimum;
  FMaximum = maximum;
  // SetMinMax turns Automatic off, which SetMinimum and SetMaximum do not; a single Changed covers
  // both ends.
  FAutomatic = false;
  Changed();
}

void TChartAxis::DeclareProperties(TPropertyList& p) {
  // The defaults here match the header's initialisers: automatic, format "#,##0.###", both ends 0,
  // visible.
  p.Boolean(L"Automatic", &TChartAxis::Automatic, &TChartAxis::SetAutomatic).DefaultValue(1LL);
  p.String(L"AxisValuesFormat", &TChartAxis::AxisValuesFormat, &TChartAxis::SetAxisValuesFormat)
      .DefaultValue(UnicodeString(L"#,##0.###"));
  p.Float(L"Maximum", &TChartAxis::Maximum, &TChartAxis::SetMaximum).DefaultValue(0.0);
  p.Float(L"Minimum", &TChartAxis::Minimum, &TChartAxis::SetMinimum).DefaultValue(0.0);
  p.Object(L"Title", &TChartAxis::Title);
  p.Boolean(L"Visible", &TChartAxis::Visible, &TChartAxis::SetVisible).DefaultValue(1LL);
}

void TChartLegend::DeclareProperties(TPropertyList& p) {
  // Each names list follows its enum's order, since the properties store the index.
  static const TEnumInfo alignments{L"laLeft", L"laRight", L"laTop", L"laBottom"};
  static const TEnumInfo styles{L"cbsCheck", L"cbsRadio"};
  static const TEnumInfo units{L"muPercent", L"muPixels"};
  p.Enum(L"Alignment", &TChartLegend::Alignment, &TChartLegend::SetAlignment, alignments)
      .DefaultValue(static_cast<long long>(laRight));
  p.Boolean(L"CheckBoxes", &TChartLegend::CheckBoxes, &TChartLegend::SetCheckBoxes).DefaultValue(0LL);
  p.Enum(L"CheckBoxesStyle", &TChartLegend::CheckBoxesStyle, &TChartLegend::SetCheckBoxesStyle, styles)
      .DefaultValue(static_cast<long long>(cbsCheck));
  p.Boolean(L"CustomPosition", &TChartLegend::CustomPosition, &TChartLegend::SetCustomPosition).DefaultValue(0LL);
  p.Integer(L"Left", &TChartLegend::Left, &TChartLegend::SetLeft).DefaultValue(0LL);
  p.Enum(L"PositionUnits", &TChartLegend::PositionUnits, &TChartLegend::SetPositionUnits, units)
      .DefaultValue(static_cast<long long>(muPixels));
  p.Boolean(L"ResizeChart", &TChartLegend::ResizeChart, &TChartLegend::SetResizeChart).DefaultValue(1LL);
  p.Integer(L"Top", &TChartLegend::Top, &TChartLegend::SetTop).DefaultValue(0LL);
  p.Boolean(L"Visible", &TChartLegend::Visible, &TChartLegend::SetVisible).DefaultValue(1LL);
}

TChartSeries::TChartSeries(TComponent* owner) : TComponent(owner) {}

TChartSeries::~TChartSeries() {
  // Takes the series out of its chart's list, so the chart keeps no pointer to a destroyed series.
  if (FChart) FChart->RemoveSeries(this);
}

void TChartSeries::SetParentChart(TCustomChart* chart) {
  // Re-setting the same chart does nothing and causes no redraw; a null chart only detaches.
  if (chart == FChart) return;
  if (FChart) FChart->RemoveSeries(this);
  // FChart is written by AddSeries and RemoveSeries alone, so the two links cannot drift apart.
  if (chart) chart->AddSeries(this);
}

TComponent* TChartSeries::GetParentComponent() const { return FChart; }

// The form reader's parent becomes the chart; a parent that is not a chart casts to null and
// detaches the series.
void TChartSeries::SetParentComponent(TComponent* parent) { SetParentChart(dynamic_cast<TCustomChart*>(parent)); }

void TChartSeries::Changed() const {
  // A series on no chart changes without any notification.
  if (FChart) FChart->ChartChanged();
}

void TChartSeries::SetTitle(const UnicodeString& value) {
  FTitle = value;
  Changed();
}

void TChartSeries::SetSeriesColor(TColor value) {
  FColor = value;
  Changed();
}

void TChartSeries::SetActive(bool value) {
  FActive = value;
  Changed();
}

void TChartSeries::SetShowInLegend(bool value) {
  FShowInLegend = value;
  Changed();
}

int TChartSeries::AddXY(double x, double y) {
  FX.push_back(x);
  FY.push_back(y);
  Changed();
  // The first point returns 0, the second 1.
  return Count() - 1;
}

void TChartSeries::Clear() {
  FX.clear();
  FY.clear();
  Changed();
}

void TChartSeries::DeclareProperties(TPropertyList& p) {
  p.Boolean(L"Active", &TChartSeries::Active, &TChartSeries::SetActive).DefaultValue(1LL);
  p.Integer(L"SeriesColor", &TChartSeries::SeriesColor, &TChartSeries::SetSeriesColor, &ColorIdents())
      .DefaultValue(static_cast<long long>(clDefault));
  p.Boolean(L"ShowInLegend", &TChartSeries::ShowInLegend, &TChartSeries::SetShowInLegend).DefaultValue(1LL);
  p.String(L"Title", &TChartSeries::Title, &TChartSeries::SetTitle).DefaultValue(UnicodeString());
}

void TSeriesPointer::DeclareProperties(TPropertyList& p) {
  // Visible is stored only when it differs from the start value: Visible = True is written for a
  // line series, whose marks start hidden, but not for a point series.
  p.Boolean(L"Visible", &TSeriesPointer::Visible, &TSeriesPointer::SetVisible).StoredWhen([](const TObject& o) {
    const auto& pointer = dynamic_cast<const TSeriesPointer&>(o);
    return pointer.FVisible != pointer.FVisibleAtStart;
  });
}

TCustomSeries::TCustomSeries(TComponent* owner, bool pointerVisible)
    : TChartSeries(owner), FPointer(std::make_unique<TSeriesPointer>()) {
  // Sets both the current and the start visibility, so a new series stores nothing for its
  // pointer.
  FPointer->SetVisibleAtStart(pointerVisible);
  FPointer->SetOwner(this, [this] { Changed(); });
}

void TCustomSeries::DeclareProperties(TPropertyList& p) { p.Object(L"Pointer", &TCustomSeries::Pointer); }

// Line series start with their marks hidden; the header's TPointSeries takes the default true.
TLineSeries::TLineSeries(TComponent* owner) : TCustomSeries(owner, false) {}

TCustomChart::TCustomChart(TComponent* owner)
    : TCustomControl(owner),
      FTitle(std::make_unique<TChartTitle>()),
      FLegend(std::make_unique<TChartLegend>()),
      FLeftAxis(std::make_unique<TChartAxis>()),
      FRightAxis(std::make_unique<TChartAxis>()),
      FTopAxis(std::make_unique<TChartAxis>()),
      FBottomAxis(std::make_unique<TChartAxis>()),
      FBackWall(std::make_unique<TChartWall>()),
      FRightWall(std::make_unique<TChartWall>()),
      FZoom(std::make_unique<TChartZoom>()) {
  // All nine parts share one callback that redraws the chart.
  const auto changed = [this] { ChartChanged(); };
  for (TChartPart* part : std::initializer_list<TChartPart*>{FTitle.get(), FLegend.get(), FLeftAxis.get(),
                                                              FRightAxis.get(), FTopAxis.get(), FBottomAxis.get(),
                                                              FBackWall.get(), FRightWall.get(), FZoom.get()})
    part->SetOwner(this, changed);
  SetBounds(0, 0, 400, 250);
}

// DestroyPeer runs first because the peer draws from settings the members hold. The series are
// then unlinked, so when their owner frees them later, their destructors do not call back into a
// freed chart.
TCustomChart::~TCustomChart() {
  // The peer draws from this chart's settings, which go before the base classes would end it.
  DestroyPeer();
  // The series stay their owner's; they only forget the chart.
  for (TChartSeries* series : FSeries) series->FChart = nullptr;
}

void TCustomChart::SetView3D(bool value) {
  FView3D = value;
  ChartChanged();
}

void TCustomChart::SetCursor(TCursor value) {
  FCursor = value;
  ChartChanged();
}

TChartSeries* TCustomChart::Series(int index) const {
  // Both -1 and SeriesCount() raise EListError, with the bad index in the message.
  if (index < 0 || index >= SeriesCount()) throw EListError(Format(L"List index out of bounds (%d)", index));
  return FSeries[static_cast<std::size_t>(index)];
}

void TCustomChart::AddSeries(TChartSeries* series) {
  // A null series, or one already listed, is ignored, so adding twice neither duplicates it nor
  // redraws.
  if (!series || std::find(FSeries.begin(), FSeries.end(), series) != FSeries.end()) return;
  // A series taken from another chart is removed there first, so it sits in one chart's list at
  // most.
  if (series->ParentChart() && series->ParentChart() != this) series->ParentChart()->RemoveSeries(series);
  FSeries.push_back(series);
  series->FChart = this;
  ChartChanged();
}

void TCustomChart::RemoveSeries(TChartSeries* series) {
  auto found = std::find(FSeries.begin(), FSeries.end(), series);
  // A series that is not listed is left alone and causes no redraw.
  if (found == FSeries.end()) return;
  FSeries.erase(found);
  series->FChart = nullptr;
  ChartChanged();
}

TColor TCustomChart::SeriesColorOf(const TChartSeries& series) const {
  if (series.SeriesColor() != clDefault) return series.SeriesColor();
  static const TColor palette[] = {clRed, clGreen, TColor(0x00FFFF) /* yellow */, clBlue, clFuchsia,
                                   clTeal, clNavy, clMaroon, clLime, clPurple, clOlive, clGray};
  // The colour goes by the series' place in the list, wrapping after twelve: the series at index
  // 12 gets clRed again, like index 0.
  const auto index = std::find(FSeries.begin(), FSeries.end(), &series) - FSeries.begin();
  return palette[static_cast<std::size_t>(index) % std::size(palette)];
}

void TCustomChart::UndoZoom() {
  // The flag is cleared and the redraw requested before OnUndoZoom runs, so the handler sees
  // Zoomed() false.
  FZoomed = false;
  ChartChanged();
  if (OnUndoZoom) OnUndoZoom(this);
}

void TCustomChart::Print(const TPrintDialogRequest& choice) const {
  // Without a widget set the chart cannot be drawn, so this raises instead of doing nothing.
  if (!WidgetSet()) throw Exception(L"Charts are printed only where the window system runs");
  WidgetSet()->PrintChart(*this, choice);
}

void TCustomChart::SaveToPdfFile(const UnicodeString& fileName) const {
  if (!WidgetSet()) throw Exception(L"Charts are saved as PDF only where the window system runs");
  WidgetSet()->SaveChartAsPdf(*this, fileName);
}

void TWidgetSet::PrintChart(const TCustomChart&, const TPrintDialogRequest&) {
  // TWidgetSet's own version refuses with an Exception, so Print reports it the same way as any
  // other printing failure.
  throw Exception(L"This window system cannot print charts");
}

void TWidgetSet::SaveChartAsPdf(const TCustomChart&, const UnicodeString&) {
  throw Exception(L"This window system cannot save charts as PDF");
}

void TCustomChart::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
  TCustomControl::GetChildren(proc, root);
  // Only series owned by root are passed on, so a form stores the series it owns and skips those
  // owned elsewhere.
  for (TChartSeries* series : FSeries)
    if (series->Owner() == root) proc(series);
}

void TCustomChart::DeclareProperties(TPropertyList& p) {
  // The names are paired with their values because TCursor's values are not 0, 1, 2; crCross is
  // -3.
  static const TEnumInfo cursors{{L"crCross", crCross}, {L"crArrow", crArrow}, {L"crDefault", crDefault}};
  p.Object(L"BackWall", &TCustomChart::BackWall);
  p.Object(L"BottomAxis", &TCustomChart::BottomAxis);
  p.Enum(L"Cursor", &TCustomChart::Cursor, &TCustomChart::SetCursor, cursors).DefaultValue(static_cast<long long>(crDefault));
  p.Object(L"LeftAxis", &TCustomChart::LeftAxis);
  p.Object(L"Legend", &TCustomChart::Legend);
  p.Object(L"RightAxis", &TCustomChart::RightAxis);
  p.Object(L"RightWall", &TCustomChart::RightWall);
  p.Object(L"Title", &TCustomChart::Title);
  p.Object(L"TopAxis", &TCustomChart::TopAxis);
  // View3D defaults to true, as FView3D does.
  p.Boolean(L"View3D", &TCustomChart::View3D, &TCustomChart::SetView3D).DefaultValue(1LL);
  p.Object(L"Zoom", &TCustomChart::Zoom);
  p.Event(L"OnMouseMove", &TCustomChart::OnMouseMove);
  p.Event(L"OnUndoZoom", &TCustomChart::OnUndoZoom);
  p.Event(L"OnZoom", &TCustomChart::OnZoom);
}

void TChartPreviewer::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  // Clears the pointer when the chart it points at is removed, so it is never left pointing at a
  // freed chart.
  if (operation == opRemove && component == FChart) FChart = nullptr;
}

void TChartPreviewer::DeclareProperties(TPropertyList& p) {
  static const TEnumInfo options{L"cpoChangePrinter", L"cpoSetupPrinter", L"cpoResizeChart", L"cpoMoveChart",
                                 L"cpoChangeDetail", L"cpoChangePaperOrientation", L"cpoChangeMargins",
                                 L"cpoProportional", L"cpoDragChart", L"cpoPrintPanel", L"cpoAsBitmap"};
  p.Component(L"Chart", &TChartPreviewer::Chart, &TChartPreviewer::SetChart);
  // Options is a bit set, bit 1 << option for each enabled option; none are set by default.
  p.Set(L"Options", &TChartPreviewer::Options, &TChartPreviewer::SetOptions, options).DefaultValue(0LL);
}

void RegisterChartClasses() {
  // These classes can then be created by name from a form file; the settings parts are not listed
  // because their owners' constructors make them.
  RegisterClasses<TChartSeries, TCustomSeries, TLineSeries, TPointSeries, TCustomChart, TChart, TChartPreviewer>();
}
