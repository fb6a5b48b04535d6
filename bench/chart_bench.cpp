// Charts: 10 series of 10,000 points each painted into a 1920 x 1080 picture through Qt Charts (building
// the Qt chart, laying it out, drawing it), and Qt's own painter drawing the same polylines alone as the
// reference: the ratio shows what the chart library costs over the lines themselves.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include <QApplication>
#include <QPainter>

#include "platform/qt/QtChart.h"
#include "platform/qt/QtPlatform.h"
#include "platform/vcl/Forms.h"

namespace {

constexpr int kSeries = 10, kPoints = 10000, kWidth = 1920, kHeight = 1080;

struct TTenSeries {
  TForm Form{nullptr};
  TChart* Chart = new TChart(&Form);
  explicit TTenSeries(int points = kPoints) {
    Chart->SetView3D(false);
    Chart->Legend()->SetCheckBoxes(true);
    for (int s = 0; s < kSeries; ++s) {
      auto* series = new TLineSeries(&Form);
      series->SetTitle(L"Series " + IntToStr(s));
      series->SetParentChart(Chart);
      for (int i = 0; i < points; ++i) series->AddXY(i * kPoints / std::max(points, 1), s * 100 + 50 * std::sin(i * 0.01 + s));
    }
  }
};

void PaintTenSeries(benchmark::State& state) {
  TTenSeries chart(static_cast<int>(state.range(0)));
  QImage picture(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    picture.fill(Qt::white);
    QPainter painter(&picture);
    PaintChart(*chart.Chart, painter, QRectF(0, 0, kWidth, kHeight));
  }
}

void QtPolylinesAlone(benchmark::State& state) {
  TTenSeries chart;
  std::vector<QPolygonF> lines;
  for (int s = 0; s < kSeries; ++s) {
    QPolygonF line;
    const TChartSeries& series = *chart.Chart->Series(s);
    for (int i = 0; i < kPoints; ++i)
      line << QPointF(series.XValues()[i] * kWidth / kPoints, kHeight - (series.YValues()[i] + 100) * kHeight / 1100);
    lines.push_back(line);
  }
  QImage picture(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const QPolygonF& line : lines) painter.drawPolyline(line);
  }
}

// 10,000 points a series is the case that matters; fewer show the fixed cost of axes and layout.
BENCHMARK(PaintTenSeries)->Arg(10000)->Arg(1000)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(QtPolylinesAlone)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  PrepareQtPlatform();
  TQtPlatform platform(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
