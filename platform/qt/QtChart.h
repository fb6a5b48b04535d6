// Charts drawn by Qt Charts from the settings of a TCustomChart: the same drawing on screen (the chart's
// peer, with rubber-band zoom and the legend's check boxes), into images, on printers and in PDF files.
// Qt Charts has no legend with check boxes nor labels in FormatFloat pictures: the legend is drawn
// here, and the axes are category axes whose labels are recomputed from the range whenever it changes.
#pragma once

#include <memory>
#include <vector>

#include <QImage>
#include <QRectF>

#include "platform/vcl/Chart.h"

class QPainter;
struct TPrintDialogRequest;
class TQtPeer;

// The labels of an axis over a range: round values about wished apart as the tick rule gives them,
// each in the axis' FormatFloat picture, without two alike.
struct TChartAxisLabel {
  double Value;
  UnicodeString Text;
};
std::vector<TChartAxisLabel> ChartAxisLabels(const UnicodeString& format, double min, double max, int wished);

// The chart drawn into target.
void PaintChart(const TCustomChart& chart, QPainter& painter, const QRectF& target);
// The chart as a picture of that size, white where nothing is drawn.
QImage ChartToImage(const TCustomChart& chart, int width, int height);
// One US Letter landscape page holding the chart, written safely. Raises Exception naming the file.
void SaveChartAsPdf(const TCustomChart& chart, const UnicodeString& fileName);
// The chart on one landscape page of the printer chosen, or in the PDF file the choice names. Raises
// Exception when the printer is not installed or cannot be used.
void PrintChart(const TCustomChart& chart, const TPrintDialogRequest& choice);
// The peer that shows a chart in a form.
std::unique_ptr<TQtPeer> MakeChartPeer(TCustomChart& chart);
