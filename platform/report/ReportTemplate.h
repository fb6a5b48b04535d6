// Report templates of the banded engine: pages of sections (texts and lines), bitmaps and one region
// of bands that flows over as many pages as its data needs. Lengths are inches from the top left of
// the parent (the page, a section or a band); fonts are in points. Components carry names, so that the
// before-print handlers (the template's scripts, as C++) find what they change.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QImage>

#include "platform/rtl/UnicodeString.h"

class TReportRun;

struct TReportFont {
  UnicodeString Name = L"Arial";
  double Size = 10;  // points
  bool Bold = false;
  bool Italic = false;
};

enum TReportJustify { rjLeft, rjCenter, rjRight };

// The records a report reads, each a set of named fields.
class TReportDataView {
public:
  virtual ~TReportDataView() = default;
  virtual int RecordCount() const = 0;
  virtual UnicodeString Text(int record, const UnicodeString& field) const = 0;
  // Nothing for an empty value.
  virtual std::optional<double> Float(int record, const UnicodeString& field) const = 0;
  // A null image for an empty value.
  virtual QImage Picture(int record, const UnicodeString& field) const = 0;
};

struct TReportText {
  enum TKind {
    tkStatic,  // Text as it stands
    tkData,    // the field DataField of DataView: the first record, or a detail band's current one
    tkPage     // Text is a page expression (PageExpression.h), evaluated once the page count is known
  };
  UnicodeString Name;
  TKind Kind = tkStatic;
  double Left = 0, Top = 0, Width = 0;
  TReportFont Font;
  TReportJustify Justify = rjLeft;
  UnicodeString Text;
  UnicodeString DataView;
  UnicodeString DataField;
};

struct TReportLine {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  double PenWidth = 1;  // points
};

// Texts and lines placed together: a section on the page or a band in a region.
struct TReportSection {
  UnicodeString Name;
  double Left = 0, Top = 0, Width = 0, Height = 0;
  std::vector<TReportText> Texts;
  std::vector<TReportLine> Lines;
};

enum TReportBandKind {
  bkTitle,              // once, at the start of the region
  bkContinuedHeader,    // at the top of the region on every page after the first
  bkDetail,             // once per record of its data view
  bkSummary             // once, after the last record
};

struct TReportBand : TReportSection {
  TReportBandKind Kind = bkTitle;
  UnicodeString DataView;  // detail bands
};

using TReportHandler = std::function<void(TReportRun& run)>;

// A picture bound to a graphic field, drawn as large as fits in its box, proportions kept, centred.
struct TReportBitmap {
  UnicodeString Name;
  double Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = true;
  UnicodeString DataView;
  UnicodeString DataField;
  TReportHandler OnBeforePrint;  // runs before the bitmap prints, on each page
};

// Bands flowing down a box of the page; the handler runs before each page's part of the region and
// may move or resize it.
struct TReportRegion {
  UnicodeString Name;
  double Left = 0, Top = 0, Width = 0, Height = 0;
  std::vector<TReportBand> Bands;
  TReportHandler OnBeforePrint;
};

// What a page holds, printed in this order on every page of the report: sections, bitmaps, region.
struct TReportPage {
  UnicodeString Name;
  double Width = 8.5, Height = 11;  // inches: US Letter, portrait
  std::vector<TReportSection> Sections;
  std::vector<TReportBitmap> Bitmaps;
  std::optional<TReportRegion> Region;

  // Null when there is none of that name (compared without regard to case).
  TReportSection* FindSection(const UnicodeString& name);
  TReportBitmap* FindBitmap(const UnicodeString& name);
  // A text of a section, with the section's position added into `top` when given.
  const TReportText* FindText(const UnicodeString& name, double* pageTop = nullptr) const;
};

struct TReport {
  UnicodeString Name;
  std::vector<TReportPage> Pages;
  // The page the report starts with.
  UnicodeString FirstPage;
};

// The reports of a project. A page is addressed by its full name, "ReportName.PageName".
class TReportProject {
public:
  std::vector<TReport> Reports;
  // Null when there is no such report or page.
  const TReport* FindReport(const UnicodeString& name) const;
  const TReportPage* FindPage(const UnicodeString& fullName) const;
};

// One run of a page: a copy of the template that the handlers may change (their changes last for
// this run only), the data, and the page being laid out.
class TReportRun {
public:
  TReportRun(TReportPage page, std::function<const TReportDataView*(const UnicodeString&)> views)
      : FPage(std::move(page)), FViews(std::move(views)) {}
  TReportPage& Page() { return FPage; }
  int CurrentPage() const { return FCurrentPage; }
  void SetCurrentPage(int page) { FCurrentPage = page; }
  // Null when no view of that name was given.
  const TReportDataView* View(const UnicodeString& name) const { return FViews(name); }
  // The first record's float, or whenEmpty when the view, the record or the value is missing.
  double FloatValue(const UnicodeString& view, const UnicodeString& field, double whenEmpty) const;

private:
  TReportPage FPage;
  std::function<const TReportDataView*(const UnicodeString&)> FViews;
  int FCurrentPage = 1;
};
