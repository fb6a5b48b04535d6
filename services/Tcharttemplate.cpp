/*
 * Resets a chart template's titles, axes, legend and 3D flag to their start values, and keeps the
 * list of series, which the chart owns and derived templates fill.
 */
#include "services/Tcharttemplate.h"

namespace vx {

TChartTemplate::TChartTemplate() { InitChartInfoValues(); }

TChartTemplate::~TChartTemplate() = default;

void TChartTemplate::InitChartInfoValues() {
  View3D = false;
  Title = SubTitle = Foot = SubFoot = TabCaption = UnicodeString();
  for (std::size_t i = 0; i < AxisInfos.size(); ++i) {
    // Only the left and bottom axes start visible and automatic.
    const bool shown = i == caiLeft || i == caiBottom;
    AxisInfos[i] = TChartAxisInfo{UnicodeString(), shown, shown};
  }
  LegendInfo = TChartLegendInfo{};
}

void TChartTemplate::AddChartSeries(TChartSeries* series) { FSeries.push_back(series); }

void TChartTemplate::RemoveChartSeries(TChartSeries* series) { FSeries.remove(series); }

}  // namespace vx
