/*
 * Builds the image report template from small helpers. Fonts and placed texts make up the
 * sections, bitmap and comments region, MakePage puts these together into one page, MakeReport
 * makes a portrait and a landscape page for one language, and the project holds English, then
 * French. Two OnBeforePrint handlers run during printing. The bitmap's handler sizes and centres
 * the image from the data view's figures. The region's handler then moves the comments under the
 * image and hides the image. Both find their parts by name, so "BitmapImage", "PageText" and
 * "SectionFooter" must stay as given here.
 */
#include "services/Imagereporttemplate.h"

namespace vx {

namespace {

// These view names are used by the texts and bands and also as keys in ImageReportViewConnections,
// so renaming one affects both.
const wchar_t* const kReportView = L"DataViewReport";
const wchar_t* const kCommentsView = L"DataViewComments";

// What differs between the four pages.
struct TPageStyle {
  bool English;
  bool Landscape;
};

TReportFont Arial(double size, bool bold = false, bool italic = false) {
  TReportFont f;
  f.Name = L"Arial";
  f.Size = size;
  f.Bold = bold;
  f.Italic = italic;
  return f;
}

// A text of the given kind at its place on the band, in inches.
TReportText PlacedText(const wchar_t* name, TReportText::TKind kind, double left, double top, double width,
                       TReportFont font) {
  TReportText t;
  t.Name = name;
  t.Kind = kind;
  t.Left = left;
  t.Top = top;
  t.Width = width;
  t.Font = font;
  return t;
}

TReportText StaticText(const wchar_t* name, const wchar_t* text, double left, double top, double width, TReportFont font) {
  TReportText t = PlacedText(name, TReportText::tkStatic, left, top, width, font);
  t.Text = text;
  return t;
}

TReportText DataText(const wchar_t* name, const wchar_t* view, const wchar_t* field, double left, double top, double width,
                     TReportFont font, TReportJustify justify) {
  TReportText t = PlacedText(name, TReportText::tkData, left, top, width, font);
  t.DataView = view;
  t.DataField = field;
  t.Justify = justify;
  return t;
}

// The text is an expression the report evaluates as it prints, joining the literal words with
// Report.CurrentPage and Report.TotalPages.
TReportText PageText(bool english, double left, double top) {
  TReportText t = PlacedText(L"PageText", TReportText::tkPage, left, top, 3.3, Arial(10));
  // Two blanks after "of" and "de", as the report has always printed them.
  t.Text = english ? L"'Page ' + Report.CurrentPage + ' of  ' +Report.TotalPages"
                   : L"'Page ' + Report.CurrentPage + ' de  ' +Report.TotalPages";
  return t;
}

TReportSection TitleSection(const TPageStyle& style) {
  TReportSection s;
  s.Name = L"SectionTitle";
  // The 7.9-inch title is centred on the paper: (11 - 7.9) / 2 = 1.55 in landscape and (8.5 - 7.9)
  // / 2 = 0.3 in portrait.
  s.Left = style.Landscape ? 1.55 : 0.3;
  s.Top = style.Landscape ? 0 : 0.1;
  s.Width = 7.9;
  s.Height = 0.3;
  s.Texts.push_back(DataText(L"DataTextTitle", kReportView, L"Title", 0, 0, 7.9, Arial(16, true), rjCenter));
  return s;
}

TReportSection FooterSection(const TPageStyle& style) {
  TReportSection s;
  s.Name = L"SectionFooter";
  if (style.Landscape) {
    // Landscape pages carry the page text and the date themselves, at 8.25 from the top.
    s.Left = 0;
    s.Top = 8.25;
    s.Width = 11;
    s.Height = 0.25;
    s.Texts.push_back(PageText(style.English, 0.3, 0));
    s.Texts.push_back(DataText(L"DataTextDate", kReportView, L"DateCreated", 8.8, 0, 2.1, Arial(10), rjRight));
  } else {
    s.Left = 0.2;
    // The portrait footer runs from 10.6 to 10.9 on the 11-inch page. Its date ends at 5.9 + 2.1 =
    // 8.0, inside the 8.1-wide section.
    s.Top = 10.6;
    s.Width = 8.1;
    s.Height = 0.3;
    s.Texts.push_back(PageText(style.English, 0.1, 0.1));
    s.Texts.push_back(DataText(L"DataTextDate", kReportView, L"DateCreated", 5.9, 0.1, 2.1, Arial(10), rjRight));
  }
  return s;
}

TReportBitmap ImageBitmap(const TPageStyle& style) {
  TReportBitmap b;
  b.Name = L"BitmapImage";
  // These starting sizes are the boxes that CalculateImagePrintGeometry fits images into; the
  // handler below replaces them with the figures computed for the image.
  b.Top = style.Landscape ? 0.3 : 0.4;
  b.Width = style.Landscape ? 8.6 : 7.5;
  b.Height = style.Landscape ? 5.5 : 7.2;
  b.DataView = kReportView;
  b.DataField = L"Image";
  // The form computed the printed size; the picture is centred across the page at that size.
  b.OnBeforePrint = [](TReportRun& run) {
    // The name looked up here must match b.Name above.
    TReportBitmap& image = *run.Page().FindBitmap(L"BitmapImage");
    image.Width = run.FloatValue(kReportView, L"ImageWidth", 7.5);
    image.Height = run.FloatValue(kReportView, L"ImageHeight", 7.2);
    // For example, a 1400 x 1000 image in portrait prints 7.5 x 5.357, and its left edge is (8.5 -
    // 7.5) / 2 = 0.5.
    image.Left = (run.Page().Width - image.Width) / 2;
  };
  return b;
}

TReportBand HeadingBand(const wchar_t* name, TReportBandKind kind, const wchar_t* heading, double width) {
  TReportBand band;
  band.Name = name;
  band.Kind = kind;
  band.Height = 0.2;
  band.Texts.push_back(StaticText(L"TextHeading", heading, 0, 0, width, Arial(10, true)));
  // A line across the foot of the band, at the region's full width.
  band.Lines.push_back({0, 0.2, width, 0.2, 1});
  return band;
}

TReportRegion CommentsRegion(const TPageStyle& style) {
  TReportRegion r;
  r.Name = L"RegionComments";
  r.Left = style.Landscape ? 0.3 : 0.5;
  r.Width = style.Landscape ? 10.4 : (style.English ? 7.8 : 7.7);
  r.Top = style.Landscape ? 5.8 : 7.6;
  r.Height = style.Landscape ? 2.4 : 3.0;
  const double w = r.Width;

  TReportBand description;
  description.Name = L"BandDescription";
  description.Kind = bkTitle;
  // At 0.13 high, the description and comment lines match kCommentLineHeight, the figure the
  // geometry uses to count the lines that fit.
  description.Height = 0.13;
  description.Texts.push_back(
      DataText(L"DataTextDescription", kReportView, L"ImageDescription", 0, 0, w, Arial(9, false, true), rjCenter));
  r.Bands.push_back(description);
  r.Bands.push_back(HeadingBand(L"BandCommentsHeading", bkTitle, style.English ? L"Comments:" : L"Commentaires:", w));
  r.Bands.push_back(HeadingBand(L"BandCommentsContinued", bkContinuedHeader,
                                style.English ? L"Comments (Continued):" : L"Commentaires (Suite):", w));

  TReportBand line;
  line.Name = L"BandCommentLine";
  line.Kind = bkDetail;
  line.DataView = kCommentsView;
  line.Height = 0.13;
  const double indent = style.Landscape ? 0.2 : 0.1;
  line.Texts.push_back(DataText(L"DataTextLine", kCommentsView, L"Line", indent, 0, w - indent, Arial(9), rjLeft));
  // The side rules drawn on each comment line, together with the closing band's sides and bottom
  // rule, make up the frame around the comments.
  line.Lines.push_back({0, 0, 0, 0.13, 1});
  line.Lines.push_back({w, 0, w, 0.13, 1});
  r.Bands.push_back(line);

  TReportBand closing;
  closing.Name = L"BandCommentsEnd";
  closing.Kind = bkSummary;
  closing.Height = style.Landscape ? 0.06 : 0.05;
  const double h = closing.Height;
  closing.Lines.push_back({0, h, w, h, 1});
  closing.Lines.push_back({0, 0, 0, h, 1});
  closing.Lines.push_back({w, 0, w, h, 1});
  r.Bands.push_back(closing);

  // The comments start under the image on the first page; the image then hides, so that it prints
  // once and later pages give the comments the whole height from the image's top down.
  const bool landscape = style.Landscape;
  r.OnBeforePrint = [landscape](TReportRun& run) {
    TReportPage& page = run.Page();
    TReportBitmap& image = *page.FindBitmap(L"BitmapImage");
    TReportRegion& region = *page.Region;
    // On the first page the comments start just below the image: for the 1400 x 1000 portrait
    // image this is 0.4 + 5.357 = 5.757. On later pages the image is hidden, so they start at the
    // image's top.
    region.Top = image.Visible ? image.Top + image.Height : image.Top;
    if (landscape) {
      double pageTextTop = 0;
      page.FindText(L"PageText", &pageTextTop);
      // In landscape the region stops 0.05 above the top that FindText reports for the page text.
      region.Height = pageTextTop - region.Top - 0.05;
    } else {
      // In portrait the region runs down to the footer's top: 10.6 - 5.757 = 4.843 on the first
      // page of the example.
      region.Height = page.FindSection(L"SectionFooter")->Top - region.Top;
    }
    // Hidden once the region has used the image's place, so that the image prints on the first
    // page only.
    image.Visible = false;
  };
  return r;
}

TReportPage MakePage(const wchar_t* name, const TPageStyle& style) {
  TReportPage page;
  page.Name = name;
  page.Width = style.Landscape ? 11 : 8.5;
  page.Height = style.Landscape ? 8.5 : 11;
  page.Sections.push_back(TitleSection(style));
  page.Sections.push_back(FooterSection(style));
  page.Bitmaps.push_back(ImageBitmap(style));
  page.Region = CommentsRegion(style);
  return page;
}

TReport MakeReport(bool english) {
  TReport report;
  report.Name = english ? L"ReportEnglish" : L"ReportFrench";
  const wchar_t* prefix = english ? L"PageEn" : L"PageFr";
  // The portrait page comes first and becomes FirstPage; the names are the language prefix
  // followed by the orientation.
  report.Pages.push_back(MakePage((UnicodeString(prefix) + L"Portrait").c_str(), {english, false}));
  report.Pages.push_back(MakePage((UnicodeString(prefix) + L"Landscape").c_str(), {english, true}));
  report.FirstPage = report.Pages.front().Name;
  return report;
}

}  // namespace

TReportProject MakeImageReportProject() {
  TReportProject project;
  // English report first, French second.
  project.Reports.push_back(MakeReport(true));
  project.Reports.push_back(MakeReport(false));
  return project;
}

std::map<UnicodeString, UnicodeString> ImageReportViewConnections() {
  return {{kReportView, L"RvDataSetConnectionReport"}, {kCommentsView, L"RvDataSetConnectionComments"}};
}

}  // namespace vx
