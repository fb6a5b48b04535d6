/*
 * Lays a page template out over data views into a document of pages, and paints such a document.
 * TLayout makes one page after another: first the fixed sections and bitmaps of each page, then as
 * many queued region bands as fit. Page texts are recorded while the pages are made and filled in
 * at the end. PaintPage converts the items' inch coordinates by the device's logical resolution,
 * so one document paints alike on any device.
 */
#include "platform/report/ReportDocument.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include "platform/report/PageExpression.h"
#include "platform/rtl/SysUtils.h"

namespace {

// Slack for sums of band heights, so that rounding does not push a band ending exactly at the
// region's foot to the next page.
constexpr double kEpsilon = 1e-6;

// What a text whose page count is not known yet is, until the layout ends.
struct TPendingPageText {
  size_t Page;
  size_t Item;
  UnicodeString Expression;
};

class TLayout {
public:
  TLayout(const TReportPage& page, const TReportViews& views, const TReportPageEvent& onPage)
      : FRun(page, views), FOnPage(onPage) {}

  TReportDocument Run() {
    BuildQueue();
    size_t next = 0;
    // Without a region the run makes one page. With a region it stops when the queue is used up.
    // An empty queue still gives one page, and each page takes at least one band, so the loop
    // ends.
    for (int pageNo = 1;; ++pageNo) {
      FRun.SetCurrentPage(pageNo);
      if (FOnPage) FOnPage(pageNo);
      FDoc.Pages.push_back({FRun.Page().Width, FRun.Page().Height, {}});
      for (const TReportSection& s : FRun.Page().Sections) PlaceSection(s, s.Left, s.Top, -1);
      for (size_t i = 0; i < FRun.Page().Bitmaps.size(); ++i) PlaceBitmap(i);
      if (!FRun.Page().Region) break;
      next = PlaceRegion(pageNo, next);
      if (next >= FQueue.size()) break;
    }
    // Page texts are filled in here, once the page count is known; the stored page index is
    // 0-based.
    for (const TPendingPageText& p : FPending)
      FDoc.Pages[p.Page].Items[p.Item].Text = EvaluatePageExpression(p.Expression, static_cast<int>(p.Page) + 1,
                                                                   FDoc.PageCount());
    return std::move(FDoc);
  }

private:
  struct TQueued {
    size_t Band;
    int Record;
  };

  void BuildQueue() {
    if (!FRun.Page().Region) return;
    const std::vector<TReportBand>& bands = FRun.Page().Region->Bands;
    // Example: bands Detail (3 records), Title, Summary queue as Title, Detail 0, Detail 1, Detail
    // 2, Summary. A detail band whose view is not found queues nothing.
    for (TReportBandKind kind : {bkTitle, bkDetail, bkSummary})
      for (size_t b = 0; b < bands.size(); ++b) {
        if (bands[b].Kind != kind) continue;
        if (kind != bkDetail) {
          FQueue.push_back({b, -1});
          continue;
        }
        const TReportDataView* view = FRun.View(bands[b].DataView);
        const int count = view ? view->RecordCount() : 0;
        for (int r = 0; r < count; ++r) FQueue.push_back({b, r});
      }
  }

  // Places what fits of the queue from `next` on; returns where the next page goes on. Each page
  // takes at least one band, so that a region too small for one still ends.
  size_t PlaceRegion(int pageNo, size_t next) {
    TReportRegion& region = *FRun.Page().Region;
    if (region.OnBeforePrint) region.OnBeforePrint(FRun);
    const TReportRegion& r = *FRun.Page().Region;  // as the handler left it
    double y = r.Top;
    const double bottom = r.Top + r.Height;
    // Continued headers repeat on pages after the first and do not count as the band each page
    // must take.
    if (pageNo > 1)
      for (const TReportBand& band : r.Bands)
        if (band.Kind == bkContinuedHeader) {
          PlaceSection(band, r.Left, y, -1, r.Width);
          y += band.Height;
        }
    bool placed = false;
    while (next < FQueue.size()) {
      const TReportBand& band = r.Bands[FQueue[next].Band];
      // Example: with region top 1, height 2 and bands 0.5 high, bands go at 1, 1.5, 2 and 2.5;
      // the next would end at 3.5, so it waits for the next page. A page's first band is placed
      // even if it overflows.
      if (placed && y + band.Height > bottom + kEpsilon) break;
      PlaceSection(band, r.Left, y, FQueue[next].Record, r.Width, band.DataView);
      y += band.Height;
      placed = true;
      ++next;
    }
    return next;
  }

  void PlaceSection(const TReportSection& s, double left, double top, int record, double width = 0,
                    const UnicodeString& recordView = UnicodeString()) {
    TReportDocumentPage& out = FDoc.Pages.back();
    for (const TReportText& t : s.Texts) {
      TReportItem item;
      item.Kind = TReportItem::ikText;
      item.Left = left + t.Left;
      item.Top = top + t.Top;
      // A text without a width of its own reaches the right edge of the region, or of the section:
      // region width 7.5 and t.Left 1 give a box 6.5 wide.
      item.Right = item.Left + (t.Width > 0 ? t.Width : (width > 0 ? width : s.Width) - t.Left);
      // The font size in inches with 1.25 line spacing: 12 points give about 0.21.
      item.Bottom = item.Top + t.Font.Size / 72.0 * 1.25;
      item.Font = t.Font;
      item.Justify = t.Justify;
      if (t.Kind == TReportText::tkStatic) item.Text = t.Text;
      if (t.Kind == TReportText::tkData) item.Text = DataText(t, record, recordView);
      // The index is taken before the push below, so it names this item; Run fills in its text.
      if (t.Kind == TReportText::tkPage) FPending.push_back({FDoc.Pages.size() - 1, out.Items.size(), t.Text});
      out.Items.push_back(std::move(item));
    }
    for (const TReportLine& l : s.Lines) {
      TReportItem item;
      item.Kind = TReportItem::ikLine;
      item.Left = left + l.X1;
      item.Top = top + l.Y1;
      item.Right = left + l.X2;
      item.Bottom = top + l.Y2;
      item.PenWidth = l.PenWidth;
      out.Items.push_back(std::move(item));
    }
  }

  UnicodeString DataText(const TReportText& t, int record, const UnicodeString& recordView) const {
    const TReportDataView* view = FRun.View(t.DataView);
    // A band's record is used only for texts of the band's own view, compared without case. Other
    // texts, and those of fixed sections, show the first record, or nothing when the view is
    // missing or has too few records.
    const bool ownRecord = record >= 0 && UpperCase(recordView) == UpperCase(t.DataView);
    const int r = ownRecord ? record : 0;
    if (!view || r >= view->RecordCount()) return UnicodeString();
    return view->Text(r, t.DataField);
  }

  void PlaceBitmap(size_t index) {
    if (FRun.Page().Bitmaps[index].OnBeforePrint) FRun.Page().Bitmaps[index].OnBeforePrint(FRun);
    const TReportBitmap& b = FRun.Page().Bitmaps[index];
    if (!b.Visible || b.Width <= 0 || b.Height <= 0) return;
    const TReportDataView* view = FRun.View(b.DataView);
    if (!view || view->RecordCount() == 0) return;
    // A bitmap's picture is read once, from the first record, and its index is reused on later
    // pages. A null picture leaves -1, so it is read again on the next page.
    if (FPictureOf.size() <= index) FPictureOf.resize(index + 1, -1);
    if (FPictureOf[index] < 0) {
      QImage picture = view->Picture(0, b.DataField);
      if (picture.isNull()) return;
      FDoc.Pictures.push_back(std::move(picture));
      FPictureOf[index] = static_cast<int>(FDoc.Pictures.size()) - 1;
    }
    TReportItem item;
    item.Kind = TReportItem::ikPicture;
    item.Left = b.Left;
    item.Top = b.Top;
    item.Right = b.Left + b.Width;
    item.Bottom = b.Top + b.Height;
    item.Picture = FPictureOf[index];
    FDoc.Pages.back().Items.push_back(std::move(item));
  }

  TReportRun FRun;
  const TReportPageEvent& FOnPage;
  TReportDocument FDoc;
  std::vector<TQueued> FQueue;
  std::vector<TPendingPageText> FPending;
  std::vector<int> FPictureOf;  // bitmap index -> picture index
};

QFont ToQFont(const TReportFont& f) {
  QFont font(QString::fromStdWString(f.Name.Std()));
  font.setPointSizeF(f.Size);
  font.setBold(f.Bold);
  font.setItalic(f.Italic);
  return font;
}

}  // namespace

TReportDocument LayOutReport(const TReportPage& page, const TReportViews& views, const TReportPageEvent& onPage) {
  return TLayout(page, views, onPage).Run();
}

void TReportDocument::PaintPage(QPainter& painter, int index) const {
  const TReportDocumentPage& page = Pages.at(static_cast<size_t>(index));
  // Items are in inches: 1.5 inches on a 1200 dpi device are 1800 units.
  const double dx = painter.device()->logicalDpiX();
  const double dy = painter.device()->logicalDpiY();
  painter.save();
  for (const TReportItem& item : page.Items) {
    const QRectF box(item.Left * dx, item.Top * dy, (item.Right - item.Left) * dx, (item.Bottom - item.Top) * dy);
    switch (item.Kind) {
      case TReportItem::ikText: {
        painter.setFont(ToQFont(item.Font));
        painter.setPen(Qt::black);
        const Qt::Alignment h = item.Justify == rjCenter  ? Qt::AlignHCenter
                                : item.Justify == rjRight ? Qt::AlignRight
                                                          : Qt::AlignLeft;
        // TextDontClip lets a text longer than its box run past it instead of being cut.
        painter.drawText(box, static_cast<int>(h | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip),
                         QString::fromStdWString(item.Text.Std()));
        break;
      }
      case TReportItem::ikLine: {
        QPen pen(Qt::black);
        // The pen width is in points: 1 point at 1200 dpi is about 16.7 units.
        pen.setWidthF(item.PenWidth / 72.0 * dx);
        painter.setPen(pen);
        painter.drawLine(QPointF(item.Left * dx, item.Top * dy), QPointF(item.Right * dx, item.Bottom * dy));
        break;
      }
      case TReportItem::ikPicture: {
        const QImage& picture = Pictures.at(static_cast<size_t>(item.Picture));
        // As large as fits in the box, proportions kept, centred in it.
        QSizeF size = QSizeF(picture.size()).scaled(box.size(), Qt::KeepAspectRatio);
        QRectF target(QPointF(box.left() + (box.width() - size.width()) / 2, box.top() + (box.height() - size.height()) / 2),
                      size);
        painter.drawImage(target, picture);
        break;
      }
    }
  }
  painter.restore();
}

std::vector<UnicodeString> TReportDocument::PageTexts(int index) const {
  std::vector<UnicodeString> texts;
  for (const TReportItem& item : Pages.at(static_cast<size_t>(index)).Items)
    if (item.Kind == TReportItem::ikText) texts.push_back(item.Text);
  return texts;
}
