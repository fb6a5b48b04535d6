// A report laid out into pages: what each page shows, in inches from its top left, ready to be
// painted on any device (PDF writer, printer, image) by the same code.
#pragma once

#include <functional>
#include <vector>

#include <QImage>

#include "platform/report/ReportTemplate.h"

class QPainter;

struct TReportItem {
  enum TKind { ikText, ikLine, ikPicture };
  TKind Kind = ikText;
  // Texts: the box the text starts in; lines: from (Left, Top) to (Right, Bottom); pictures: the box
  // the picture is fitted into.
  double Left = 0, Top = 0, Right = 0, Bottom = 0;
  UnicodeString Text;
  TReportFont Font;
  TReportJustify Justify = rjLeft;
  double PenWidth = 1;  // points
  int Picture = -1;     // index into the document's pictures
};

struct TReportDocumentPage {
  double Width = 8.5, Height = 11;
  std::vector<TReportItem> Items;
};

class TReportDocument {
public:
  std::vector<TReportDocumentPage> Pages;
  // Each picture once, however many pages show it.
  std::vector<QImage> Pictures;

  int PageCount() const { return static_cast<int>(Pages.size()); }
  // Paints page `index` (0-based) with the painter's origin at the page's top left corner, at the
  // resolution of the painter's device.
  void PaintPage(QPainter& painter, int index) const;
  // All the texts of a page in the order they were placed (for previews that search, and tests).
  std::vector<UnicodeString> PageTexts(int index) const;
};

using TReportViews = std::function<const TReportDataView*(const UnicodeString& name)>;
// Told the number (from 1) of each page as a run starts making it.
using TReportPageEvent = std::function<void(int page)>;

// Runs the page template over the data: sections and bitmaps on every page, the region's bands
// flowing from page to page until the data is used up; the handlers run as they go, on a copy of the
// template. Raises EConvertError for a page text it cannot read.
TReportDocument LayOutReport(const TReportPage& page, const TReportViews& views, const TReportPageEvent& onPage = nullptr);
