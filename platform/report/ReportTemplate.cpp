/*
 * Name lookups over report templates: a page finds its sections, bitmaps and texts, a project
 * resolves a "Report.Page" name to a page, and a run reads a float from the first record of a
 * view. Every match compares upper-cased names and returns the first hit in vector order.
 */
#include "platform/report/ReportTemplate.h"

#include "platform/rtl/SysUtils.h"

namespace {

bool SameName(const UnicodeString& a, const UnicodeString& b) { return UpperCase(a) == UpperCase(b); }

}  // namespace

TReportSection* TReportPage::FindSection(const UnicodeString& name) {
  for (TReportSection& s : Sections)
    if (SameName(s.Name, name)) return &s;
  return nullptr;
}

TReportBitmap* TReportPage::FindBitmap(const UnicodeString& name) {
  for (TReportBitmap& b : Bitmaps)
    if (SameName(b.Name, name)) return &b;
  return nullptr;
}

// Sections are searched in order, then the texts within each. pageTop gets the section's Top plus
// the text's Top, e.g. 2.0 + 0.25 = 2.25 inches.
const TReportText* TReportPage::FindText(const UnicodeString& name, double* pageTop) const {
  for (const TReportSection& s : Sections)
    for (const TReportText& t : s.Texts)
      if (SameName(t.Name, name)) {
        if (pageTop) *pageTop = s.Top + t.Top;
        return &t;
      }
  return nullptr;
}

const TReport* TReportProject::FindReport(const UnicodeString& name) const {
  for (const TReport& r : Reports)
    if (SameName(r.Name, name)) return &r;
  return nullptr;
}

const TReportPage* TReportProject::FindPage(const UnicodeString& fullName) const {
  // The name splits at the first dot: "Sales.Summary.Back" looks for page "Summary.Back" in report
  // "Sales".
  const int dot = fullName.Pos(L".");
  if (dot == 0) return nullptr;
  const TReport* report = FindReport(fullName.SubString(1, dot - 1));
  if (!report) return nullptr;
  const UnicodeString pageName = fullName.SubString(dot + 1, fullName.Length() - dot);
  for (const TReportPage& p : report->Pages)
    if (SameName(p.Name, pageName)) return &p;
  return nullptr;
}

double TReportRun::FloatValue(const UnicodeString& view, const UnicodeString& field, double whenEmpty) const {
  const TReportDataView* v = View(view);
  if (!v || v->RecordCount() == 0) return whenEmpty;
  return v->Float(0, field).value_or(whenEmpty);
}
