// The common base of a chart's configuration: titles, the six axes, the legend, and the series the chart
// shows (borrowed from the chart, which owns them). Programs derive their own templates from it.
#pragma once

#include <array>
#include <list>

#include "platform/rtl/UnicodeString.h"

class TChart;
class TChartSeries;

namespace vx {

struct TChartAxisInfo {
  UnicodeString Title;
  bool Visible = false;
  bool Automatic = false;  // range from the data rather than set by the template
};

struct TChartLegendInfo {
  UnicodeString Title;
  bool Visible = false;
  bool CheckBoxes = false;
  int LeftPercent = 90;  // where the chart-display form puts its legend, in percent of the chart
  int TopPercent = 5;
};

// The axes in the order of AxisInfos.
enum TChartAxisIndex { caiLeft, caiRight, caiBottom, caiTop, caiDepth, caiDepthTop };

class TChartTemplate {
public:
  TChartTemplate();
  virtual ~TChartTemplate();
  TChartTemplate(const TChartTemplate&) = default;
  TChartTemplate& operator=(const TChartTemplate&) = default;

  // Makes the template's series on chart (which owns them) and adds them to the list.
  virtual void CreateChartSeries(TChart& chart) = 0;
  // Fills the series made by CreateChartSeries with the template's data.
  virtual void FillChartSeries() = 0;

  // Back to the start values: texts empty, the left and bottom axes visible and automatic, the others
  // hidden, the legend hidden at 90 % and 5 %, not 3D. ChartName stays: it names the template.
  void InitChartInfoValues();

  // Appends series, even when the list holds it already; RemoveChartSeries takes out every occurrence.
  void AddChartSeries(TChartSeries* series);
  void RemoveChartSeries(TChartSeries* series);
  std::list<TChartSeries*> GetChartSeriesList() const { return FSeries; }

  UnicodeString Title, SubTitle, Foot, SubFoot, TabCaption;
  std::array<TChartAxisInfo, 6> AxisInfos;
  TChartLegendInfo LegendInfo;
  UnicodeString ChartName;
  bool View3D = false;

private:
  std::list<TChartSeries*> FSeries;  // not owned
};

}  // namespace vx
