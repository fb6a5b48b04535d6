#include "platform/qt/QtChart.h"

#include <algorithm>
#include <cmath>

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPrinter>
#include <QScatterSeries>
#include <QTimer>

#include "platform/qt/ChartThinning.h"
#include "platform/qt/QtPeers.h"
#include "platform/report/ReportOutput.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/SafeWrite.h"
#include "platform/rtl/SysUtils.h"
#include "platform/numeric/TickIncrement.h"

namespace {

QString ToQ(const UnicodeString& text) { return QString::fromStdWString(text.Std()); }
// Qt Charts draws titles only as markup: a chart's or axis' title goes escaped, so that it shows as it
// is, as every text the platform shows. (Axis labels are numbers of a FormatFloat picture.)
QString ChartTextToQ(const UnicodeString& text) { return ToQ(text).toHtmlEscaped(); }

QColor ToQColor(TColor color) {
  const int rgb = ColorToRGB(color);
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

struct TRange {
  double Min, Max;
};

// The span of the shown series' values along x or y; from 0 to 1 when nothing is shown.
TRange DataRange(const TCustomChart& chart, bool alongX) {
  TRange range{INFINITY, -INFINITY};
  for (int i = 0; i < chart.SeriesCount(); ++i) {
    const TChartSeries& series = *chart.Series(i);
    if (!series.Active()) continue;
    for (double v : alongX ? series.XValues() : series.YValues())
      if (std::isfinite(v)) range = {std::min(range.Min, v), std::max(range.Max, v)};
  }
  if (range.Min > range.Max) return {0, 1};
  if (range.Min == range.Max) return {range.Min - 1, range.Max + 1};  // one value: a unit around it
  return range;
}

TRange AxisRange(const TChartAxis& axis, const TCustomChart& chart, bool alongX) {
  if (!axis.Automatic() && axis.Maximum() > axis.Minimum()) return {axis.Minimum(), axis.Maximum()};
  return DataRange(chart, alongX);
}

// Qt Charts formats value axes with printf pictures only, so the labels are categories placed on values.
void Relabel(QCategoryAxis& axis, double min, double max, const UnicodeString& format, int wished) {
  for (const QString& label : axis.categoriesLabels()) axis.remove(label);
  axis.setStartValue(min);
  for (const TChartAxisLabel& label : ChartAxisLabels(format, min, max, wished)) axis.append(ToQ(label.Text), label.Value);
}

// Relabelling an axis changes its categories, which Qt reports as a range change of that chart: the
// chart's axes take no part in that change while one of them is being relabelled.
QCategoryAxis* MakeAxis(const TChartAxis& settings, TRange range, int wished, const std::shared_ptr<bool>& relabelling) {
  auto* axis = new QCategoryAxis;
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axis->setRange(range.Min, range.Max);
  axis->setTitleText(ChartTextToQ(settings.Title()->Caption()));
  axis->setVisible(settings.Visible());
  const UnicodeString format = settings.AxisValuesFormat();
  Relabel(*axis, range.Min, range.Max, format, wished);
  // Zooming changes the range: the labels follow it.
  QObject::connect(axis, &QValueAxis::rangeChanged, axis, [axis, format, wished, relabelling](qreal min, qreal max) {
    if (*relabelling) return;
    *relabelling = true;
    Relabel(*axis, min, max, format, wished);
    *relabelling = false;
  });
  return axis;
}

// The legend: each series' check box (round in radio style), colour and title, at the stored position.
class TLegendItem : public QGraphicsObject {
public:
  TLegendItem(const TCustomChart& chart, TCustomChart* clickable, QGraphicsItem* parent)
      : QGraphicsObject(parent), FChart(chart), FClickable(clickable) {
    for (int i = 0; i < chart.SeriesCount(); ++i)
      if (chart.Series(i)->ShowInLegend()) FShown.push_back(i);
    QFontMetricsF metrics(FFont);
    FRow = metrics.height() + 4;
    double widest = 0;
    for (int i : FShown) widest = std::max(widest, metrics.horizontalAdvance(ToQ(chart.Series(i)->Title())));
    FSize = QSizeF(kTextLeft + widest + 6, FRow * static_cast<double>(FShown.size()) + 4);
  }

  void Place(const QSizeF& chartSize) {
    const TChartLegend& legend = *FChart.Legend();
    QPointF at;
    if (legend.CustomPosition()) {
      at = legend.PositionUnits() == muPercent
               ? QPointF(chartSize.width() * legend.Left() / 100.0, chartSize.height() * legend.Top() / 100.0)
               : QPointF(legend.Left(), legend.Top());
    } else {
      const double middleY = (chartSize.height() - FSize.height()) / 2, middleX = (chartSize.width() - FSize.width()) / 2;
      switch (legend.Alignment()) {
        case laLeft: at = QPointF(4, middleY); break;
        case laRight: at = QPointF(chartSize.width() - FSize.width() - 4, middleY); break;
        case laTop: at = QPointF(middleX, 4); break;
        case laBottom: at = QPointF(middleX, chartSize.height() - FSize.height() - 4); break;
      }
    }
    // A legend placed near an edge is moved in rather than cut off.
    at.setX(std::clamp(at.x(), 0.0, std::max(0.0, chartSize.width() - FSize.width() - 1)));
    at.setY(std::clamp(at.y(), 0.0, std::max(0.0, chartSize.height() - FSize.height() - 1)));
    setPos(at);
  }

  QRectF boundingRect() const override { return QRectF(QPointF(0, 0), FSize); }

  void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
    const TChartLegend& legend = *FChart.Legend();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(Qt::black, 1));
    painter->setBrush(Qt::white);
    painter->drawRect(boundingRect().adjusted(0.5, 0.5, -0.5, -0.5));
    painter->setFont(FFont);
    for (std::size_t row = 0; row < FShown.size(); ++row) {
      const TChartSeries& series = *FChart.Series(FShown[row]);
      const double top = 2 + FRow * static_cast<double>(row), middle = top + FRow / 2;
      double x = 4;
      if (legend.CheckBoxes()) {
        const QRectF box(x, middle - 5, 10, 10);
        painter->setPen(QPen(Qt::black, 1));
        painter->setBrush(Qt::white);
        if (legend.CheckBoxesStyle() == cbsRadio) {
          painter->drawEllipse(box);
          painter->setBrush(Qt::black);
          if (series.Active()) painter->drawEllipse(box.adjusted(3, 3, -3, -3));
        } else {
          painter->drawRect(box);
          if (series.Active()) painter->drawPolyline(QPolygonF({{x + 2, middle}, {x + 4.5, middle + 3}, {x + 8, middle - 3}}));
        }
      }
      x += kBox;
      painter->setPen(QPen(ToQColor(FChart.SeriesColorOf(series)), 2));
      painter->drawLine(QPointF(x, middle), QPointF(x + 16, middle));
      painter->setPen(Qt::black);
      painter->drawText(QRectF(kTextLeft, top, FSize.width() - kTextLeft, FRow), Qt::AlignVCenter | Qt::AlignLeft,
                        ToQ(series.Title()));
    }
  }

protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override {
    if (!FClickable || !FChart.Legend()->CheckBoxes()) return QGraphicsObject::mousePressEvent(event);
    const auto row = static_cast<std::ptrdiff_t>((event->pos().y() - 2) / FRow);
    if (row < 0 || row >= static_cast<std::ptrdiff_t>(FShown.size())) return;
    TChartSeries* clicked = FClickable->Series(FShown[static_cast<std::size_t>(row)]);
    // Radio style shows the one series clicked; check boxes turn one series on or off.
    if (FChart.Legend()->CheckBoxesStyle() == cbsRadio)
      for (int i = 0; i < FClickable->SeriesCount(); ++i) FClickable->Series(i)->SetActive(FClickable->Series(i) == clicked);
    else clicked->SetActive(!clicked->Active());
    event->accept();
  }

private:
  static constexpr double kBox = 16, kTextLeft = 40;
  const TCustomChart& FChart;
  TCustomChart* FClickable;
  std::vector<int> FShown;
  QFont FFont{QStringLiteral("Tahoma"), 8};
  double FRow = 0;
  QSizeF FSize;
};

QXYSeries* MakeSeries(const TCustomChart& chart, const TChartSeries& settings) {
  QXYSeries* series;
  const QColor color = ToQColor(chart.SeriesColorOf(settings));
  if (dynamic_cast<const TPointSeries*>(&settings)) {
    auto* points = new QScatterSeries;
    points->setMarkerSize(6);
    points->setBorderColor(color);
    series = points;
  } else {
    auto* line = new QLineSeries;
    if (auto* custom = dynamic_cast<const TCustomSeries*>(&settings)) line->setPointsVisible(custom->Pointer()->Visible());
    line->setPen(QPen(color, 1));
    series = line;
  }
  series->setColor(color);
  series->setName(ToQ(settings.Title()));
  series->setVisible(settings.Active());
  return series;
}

// Gives the Qt series the points of ours as drawn on a plot of that size at the axes' ranges: every
// point when each is marked, else only those that change the line.
void FillSeries(QXYSeries& series, const TChartSeries& settings, const QSizeF& plot, const QValueAxis& xAxis,
                const QValueAxis& yAxis) {
  if (series.pointsVisible() || dynamic_cast<const TPointSeries*>(&settings)) {
    QList<QPointF> points;
    points.reserve(settings.Count());
    for (int i = 0; i < settings.Count(); ++i)
      if (std::isfinite(settings.XValues()[i]) && std::isfinite(settings.YValues()[i]))
        points.append(QPointF(settings.XValues()[i], settings.YValues()[i]));
    series.replace(points);
    return;
  }
  series.replace(ThinLinePoints(settings.XValues(), settings.YValues(), plot.width() / (xAxis.max() - xAxis.min()),
                                plot.height() / (yAxis.max() - yAxis.min())));
}

// The chart's settings as a Qt chart of that size, with its legend (clickable when the chart is given).
QChart* BuildChart(const TCustomChart& settings, TCustomChart* clickable, const QSizeF& size) {
  auto* chart = new QChart;
  chart->setBackgroundRoundness(0);
  chart->setDropShadowEnabled(false);
  chart->setBackgroundBrush(Qt::white);
  chart->setPlotAreaBackgroundBrush(ToQColor(settings.BackWall()->Color()));
  chart->setPlotAreaBackgroundVisible(true);
  chart->setMargins(QMargins(6, 6, 6, 6));
  if (settings.Title()->Visible()) chart->setTitle(ChartTextToQ(settings.Title()->Caption()));
  chart->legend()->setVisible(false);
  chart->resize(size);
  const auto relabelling = std::make_shared<bool>(false);
  auto* xAxis = MakeAxis(*settings.BottomAxis(), AxisRange(*settings.BottomAxis(), settings, true),
                         std::max(2, static_cast<int>(size.width() / 110)), relabelling);
  auto* yAxis = MakeAxis(*settings.LeftAxis(), AxisRange(*settings.LeftAxis(), settings, false),
                         std::max(2, static_cast<int>(size.height() / 60)), relabelling);
  chart->addAxis(xAxis, Qt::AlignBottom);
  chart->addAxis(yAxis, Qt::AlignLeft);
  std::vector<QXYSeries*> made;
  for (int i = 0; i < settings.SeriesCount(); ++i) {
    QXYSeries* series = MakeSeries(settings, *settings.Series(i));
    chart->addSeries(series);
    series->attachAxis(xAxis);
    series->attachAxis(yAxis);
    FillSeries(*series, *settings.Series(i), size, *xAxis, *yAxis);
    made.push_back(series);
  }
  // Zooming changes the scale: the lines are thinned again for it. What reads the settings (these
  // connections, the legend) belongs to the Qt chart, which goes before the settings do: a view drops
  // it as its peer ends (TChartView::Detach), a painting at its end.
  const auto refill = [&settings, chart, made, xAxis, yAxis] {
    const QSizeF plot = chart->plotArea().isEmpty() ? chart->size() : chart->plotArea().size();
    for (std::size_t i = 0; i < made.size() && static_cast<int>(i) < settings.SeriesCount(); ++i)
      FillSeries(*made[i], *settings.Series(static_cast<int>(i)), plot, *xAxis, *yAxis);
  };
  QObject::connect(xAxis, &QValueAxis::rangeChanged, chart, refill);
  QObject::connect(yAxis, &QValueAxis::rangeChanged, chart, refill);
  if (settings.Legend()->Visible()) {
    auto* legend = new TLegendItem(settings, clickable, chart);
    legend->setZValue(100);
    legend->Place(size);
  }
  return chart;
}

}  // namespace

std::vector<TChartAxisLabel> ChartAxisLabels(const UnicodeString& format, double min, double max, int wished) {
  std::vector<TChartAxisLabel> labels;
  if (!(max > min) || !std::isfinite(max - min)) return labels;
  const double increment = numeric::RoundTickIncrement(max - min, wished);
  const double first = std::ceil(min / increment - 1e-9) * increment;
  for (int i = 0; i <= 1000; ++i) {
    double value = first + i * increment;
    if (value > max + increment * 1e-9) break;
    if (std::fabs(value) < increment * 1e-9) value = 0;  // not "-0"
    UnicodeString text = FormatFloat(format, value);
    // Categories need distinct labels; a picture with few decimals can round two values alike.
    if (!labels.empty() && labels.back().Text == text) continue;
    labels.push_back({value, std::move(text)});
  }
  return labels;
}

void PaintChart(const TCustomChart& settings, QPainter& painter, const QRectF& target) {
  QGraphicsScene scene;
  QChart* chart = BuildChart(settings, nullptr, target.size());
  scene.addItem(chart);  // the scene owns it
  chart->setGeometry(QRectF(QPointF(0, 0), target.size()));
  // The chart lays out its axes and series when its posted layout request runs.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  scene.setSceneRect(QRectF(QPointF(0, 0), target.size()));
  scene.render(&painter, target, scene.sceneRect());
}

QImage ChartToImage(const TCustomChart& chart, int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing, true);
  PaintChart(chart, painter, QRectF(0, 0, width, height));
  return picture;
}

namespace {

// The chart over the whole page of a paint device, drawn at screen-like size and scaled up so that
// labels and lines keep their proportions on paper.
void PaintOnPage(const TCustomChart& chart, QPainter& painter, const QRect& page) {
  const double scale = page.width() / 1000.0;
  painter.save();
  painter.translate(page.topLeft());
  painter.scale(scale, scale);
  PaintChart(chart, painter, QRectF(0, 0, 1000, page.height() / scale));
  painter.restore();
}

}  // namespace

void SaveChartAsPdf(const TCustomChart& chart, const UnicodeString& fileName) {
  rtl::TSafeFileWriter writer(fileName);
  {
    QPdfWriter pdf(QString::fromStdString(writer.TemporaryPath()));
    pdf.setPageSize(QPageSize(QPageSize::Letter));
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setPageMargins(QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch);
    pdf.setResolution(300);
    pdf.setTitle(ToQ(chart.Title()->Caption()));
    QPainter painter;
    if (!painter.begin(&pdf))
      throw Exception(L"Cannot write the PDF file " + ShownQuoted(fileName) + L".");
    PaintOnPage(chart, painter, pdf.pageLayout().paintRectPixels(pdf.resolution()).translated(
                                    -pdf.pageLayout().paintRectPixels(pdf.resolution()).topLeft()));
    painter.end();
  }
  writer.Commit();
}

void PrintChart(const TCustomChart& chart, const TPrintDialogRequest& choice) {
  QPrinter printer(QPrinter::HighResolution);
  std::optional<rtl::TSafeFileWriter> file;
  const UnicodeString where = ChoosePrinter(printer, choice, file);
  printer.setDocName(ToQ(chart.Title()->Caption()));
  printer.setCopyCount(std::max(1, choice.Copies));
  printer.setPageOrientation(QPageLayout::Landscape);
  QPainter painter;
  if (!painter.begin(&printer)) throw EInOutError(L"Cannot print on " + where);
  PaintOnPage(chart, painter, QRect(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size()));
  if (!painter.end()) throw EInOutError(L"Printing on " + where + L" failed");
  if (file) file->Commit();
}

namespace {

Qt::PenStyle ToQPenStyle(TPenStyle style) {
  switch (style) {
    case psSolid: return Qt::SolidLine;
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    case psClear: return Qt::NoPen;
  }
  return Qt::SolidLine;
}

// The view of a shown chart. Qt deletes widgets later than their peers end, so the view forgets the
// chart (and drops the Qt chart drawn from it) as soon as the peer goes.
// The zoom rectangle is the view's own, drawn in the zoom pen (dotted, say): Qt's rubber band takes no
// pen. It is dragged and zooms as Qt's would: from a press inside the plot, into the rectangle made.
class TChartView : public QChartView {
public:
  explicit TChartView(TCustomChart& chart) : FChart(&chart) {
    setRubberBand(QChartView::NoRubberBand);
    setRenderHint(QPainter::Antialiasing, true);
    setMouseTracking(true);
  }

  void Detach() {
    if (!FChart) return;
    FChart->ValueAtPixel = nullptr;
    FChart = nullptr;
    QChart* old = chart();
    setChart(new QChart);
    delete old;
  }

  // Series are often filled point by point and windows resized in many steps: one rebuild once the
  // changes are done.
  void ScheduleRebuild() {
    if (FPending || !FChart) return;
    FPending = true;
    QTimer::singleShot(0, this, [this] {
      FPending = false;
      Rebuild();
    });
  }

  void Rebuild() {
    if (!FChart) return;
    QChart* old = chart();
    QChart* fresh = BuildChart(*FChart, FChart, size());
    setChart(fresh);
    delete old;  // the view gives the previous chart up without destroying it
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    setCursor(FChart->Cursor() == crCross ? Qt::CrossCursor : Qt::ArrowCursor);
    FChart->ValueAtPixel = [this](int x, int y, double& xValue, double& yValue) {
      const QPointF at(x, y);
      if (!chart()->plotArea().contains(at)) return false;
      const QPointF value = chart()->mapToValue(at);
      xValue = value.x();
      yValue = value.y();
      return true;
    };
  }

protected:
  void resizeEvent(QResizeEvent* event) override {
    QChartView::resizeEvent(event);
    // The number of labels and the thinning of the lines follow the size.
    ScheduleRebuild();
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (!FChart) return QGraphicsView::mousePressEvent(event);
    // The legend's check boxes come before the rubber band, even inside the plot.
    if (dynamic_cast<TLegendItem*>(itemAt(event->pos()))) return QGraphicsView::mousePressEvent(event);
    if (FChart->Zoom()->Allow() && event->button() == Qt::LeftButton && chart()->plotArea().contains(event->position())) {
      FZooming = true;
      FZoomOrigin = event->position().toPoint();
      FZoomRect = QRect(FZoomOrigin, QSize());
      event->accept();
      return;
    }
    QChartView::mousePressEvent(event);
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (FZooming) {
      const QPoint at = event->position().toPoint();
      FZoomRect = QRect(FZoomOrigin.x(), FZoomOrigin.y(), at.x() - FZoomOrigin.x(), at.y() - FZoomOrigin.y()).normalized();
      viewport()->update();
    } else {
      QChartView::mouseMoveEvent(event);
    }
    if (FChart && FChart->OnMouseMove)
      FChart->OnMouseMove(FChart, static_cast<unsigned>(event->modifiers()), event->position().toPoint().x(),
                          event->position().toPoint().y());
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (!FChart) return QGraphicsView::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton) {
      FChart->UndoZoom();  // rebuilds the chart at its full range
      return;
    }
    if (FZooming && event->button() == Qt::LeftButton) {
      FZooming = false;
      viewport()->update();
      // Only zooming is animated: a rebuilt chart (after a resize, say) stands at once.
      if (FChart->Zoom()->Animated()) chart()->setAnimationOptions(QChart::GridAxisAnimations);
      chart()->zoomIn(QRectF(FZoomRect));  // an empty rectangle (a click) zooms nothing
      event->accept();
    } else {
      QChartView::mouseReleaseEvent(event);
    }
    if (chart()->isZoomed() && !FChart->Zoomed()) {
      FChart->SetZoomed(true);
      if (FChart->OnZoom) FChart->OnZoom(FChart);
    }
  }

  void paintEvent(QPaintEvent* event) override {
    QChartView::paintEvent(event);
    if (!FZooming || !FChart || FZoomRect.isEmpty() || !FChart->Zoom()->Pen()->Visible()) return;
    QPainter painter(viewport());
    QPen pen(ToQColor(FChart->Zoom()->Pen()->Color()));
    pen.setStyle(ToQPenStyle(FChart->Zoom()->Pen()->Style()));
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(FZoomRect.adjusted(0, 0, -1, -1));
  }

private:
  TCustomChart* FChart;
  bool FPending = false;
  bool FZooming = false;
  QPoint FZoomOrigin;
  QRect FZoomRect;
};

class TChartPeer : public TQtPeer {
public:
  explicit TChartPeer(TCustomChart& chart) : TQtPeer(chart, new TChartView(chart)), FView(static_cast<TChartView*>(Widget())) {
    FView->Rebuild();
  }
  ~TChartPeer() override {
    if (FView) FView->Detach();
  }

protected:
  void Apply(TPeerChange what) override {
    if (what == TPeerChange::Style && FView) FView->ScheduleRebuild();
  }

private:
  QPointer<TChartView> FView;
};

}  // namespace

std::unique_ptr<TQtPeer> MakeChartPeer(TCustomChart& chart) { return std::make_unique<TChartPeer>(chart); }
