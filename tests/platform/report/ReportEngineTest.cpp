// The banded engine: page texts, bands flowing over pages, handlers working on a copy of the template,
// and the outputs (PDF file written safely, printer checked against the print system, page images).
#include <gtest/gtest.h>

#include <QApplication>
#include <QPrinterInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/qt/QtPlatform.h"
#include "platform/report/PageExpression.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/ReportOutput.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "tests/support/QtWindows.h"
#include "tests/support/TestSupport.h"

namespace {

// Registers the Qt GUI environment once for all tests, before any of them renders images, PDFs or
// prints.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new testsupport::TQtGuiEnvironment);

// Lines of text, one record each, in the field "Line".
class TLinesView : public TReportDataView {
public:
  explicit TLinesView(int count) : FCount(count) {}
  int RecordCount() const override { return FCount; }
  UnicodeString Text(int record, const UnicodeString&) const override { return L"Line " + IntToStr(record + 1); }
  std::optional<double> Float(int, const UnicodeString&) const override { return std::nullopt; }
  QImage Picture(int, const UnicodeString&) const override { return QImage(); }

private:
  int FCount;
};

// Builds a template with a footer at 10.5 inches holding the page expression. The region is 1 inch
// down and regionHeight tall, with band heights of 0.2 for the title, 0.2 for the continued
// header, 0.5 for each detail and 0.1 for the summary.
TReportPage ListPage(double regionHeight) {
  TReportPage page;
  page.Name = L"List";
  TReportSection footer;
  footer.Name = L"Footer";
  footer.Top = 10.5;
  footer.Width = 8;
  TReportText pageText;
  pageText.Name = L"PageText";
  pageText.Kind = TReportText::tkPage;
  pageText.Text = L"'Page ' + Report.CurrentPage + ' of  ' +Report.TotalPages";
  footer.Texts.push_back(pageText);
  page.Sections.push_back(footer);
  TReportRegion region;
  region.Name = L"Region";
  region.Left = 0.5;
  region.Top = 1;
  region.Width = 7.5;
  region.Height = regionHeight;
  TReportBand title, continued, detail, summary;
  title.Kind = bkTitle;
  title.Height = 0.2;
  title.Texts.push_back({L"", TReportText::tkStatic, 0, 0, 3, {}, rjLeft, L"Heading", L"", L""});
  continued.Kind = bkContinuedHeader;
  continued.Height = 0.2;
  continued.Texts.push_back({L"", TReportText::tkStatic, 0, 0, 3, {}, rjLeft, L"Continued", L"", L""});
  detail.Kind = bkDetail;
  detail.DataView = L"Lines";
  detail.Height = 0.5;
  // The data text reads the field "Line" of the data view named "Lines".
  detail.Texts.push_back({L"", TReportText::tkData, 0, 0, 3, {}, rjLeft, L"", L"Lines", L"Line"});
  summary.Kind = bkSummary;
  summary.Height = 0.1;
  summary.Texts.push_back({L"", TReportText::tkStatic, 0, 0, 3, {}, rjLeft, L"End", L"", L""});
  region.Bands = {title, continued, detail, summary};
  page.Region = region;
  return page;
}

TReportDocument LayOut(const TReportPage& page, int lines) {
  // The view is local, so the lookup is valid only while LayOutReport runs. Every name other than
  // "Lines" gives null.
  TLinesView view(lines);
  return LayOutReport(page, [&](const UnicodeString& name) -> const TReportDataView* {
    return name == L"Lines" ? &view : nullptr;
  });
}

TEST(PageExpression, LiteralsAndPageNumbers) {
  EXPECT_EQ(L"Page 3 of  12", EvaluatePageExpression(L"'Page ' + Report.CurrentPage + ' of  ' +Report.TotalPages", 3, 12));
  // A doubled quote inside a literal is one quote, and the names match whatever their case.
  EXPECT_EQ(L"l'an 2", EvaluatePageExpression(L"'l''an ' + report.currentpage", 2, 2));
  EXPECT_EQ(L"", EvaluatePageExpression(L"", 1, 1));
  // An unclosed literal, an unknown name, two terms with no plus, and a plus with a missing side
  // all throw EConvertError.
  for (const wchar_t* bad : {L"'open", L"Report.Pages", L"'a' 'b'", L"'a' +", L"+ 'a'"})
    EXPECT_THROW(EvaluatePageExpression(bad, 1, 1), EConvertError) << UnicodeString(bad);
}

TEST(ReportLayout, BandsFlowOverPagesWithHeadersAndTotals) {
  // 2 inches hold the heading and 3 lines on page 1, the continued heading and 3 lines later on.
  const TReportDocument doc = LayOut(ListPage(2.0), 8);
  ASSERT_EQ(3, doc.PageCount());
  EXPECT_EQ((std::vector<UnicodeString>{L"Page 1 of  3", L"Heading", L"Line 1", L"Line 2", L"Line 3"}), doc.PageTexts(0));
  EXPECT_EQ((std::vector<UnicodeString>{L"Page 2 of  3", L"Continued", L"Line 4", L"Line 5", L"Line 6"}), doc.PageTexts(1));
  EXPECT_EQ((std::vector<UnicodeString>{L"Page 3 of  3", L"Continued", L"Line 7", L"Line 8", L"End"}), doc.PageTexts(2));
}

TEST(ReportLayout, EmptyDataAndRegionsTooSmallStillEnd) {
  // With no records, only the heading and the summary are laid out, on one page.
  EXPECT_EQ((std::vector<UnicodeString>{L"Page 1 of  1", L"Heading", L"End"}), LayOut(ListPage(2.0), 0).PageTexts(0));
  // A region smaller than one band takes one band a page rather than none for ever.
  const TReportDocument doc = LayOut(ListPage(0.01), 2);
  EXPECT_EQ(4, doc.PageCount());
}

TEST(ReportLayout, HandlersChangeTheirRunOnly) {
  TReportPage page = ListPage(2.0);
  int runs = 0;
  // The handler gets the run's own page and moves the region down 1 inch per call.
  page.Region->OnBeforePrint = [&](TReportRun& run) {
    ++runs;
    run.Page().Region->Top += 1;  // each page lower than the last
  };
  const TReportDocument first = LayOut(page, 8);
  const TReportDocument second = LayOut(page, 8);
  // Had the template been moved, the second layout would start lower and need more pages.
  EXPECT_EQ(first.PageCount(), second.PageCount()) << "the template itself was not moved";
  EXPECT_EQ(1.0, page.Region->Top);
  // Two layouts with the same page count and the handler run once per page: 2 × pages in all.
  EXPECT_EQ(2 * first.PageCount(), runs);
}

TEST(ReportOutput, PdfFailureLeavesTheOldFileWhole) {
  testsupport::TTempDir temp;
  const TReportDocument doc = LayOut(ListPage(2.0), 2);
  const UnicodeString target = temp.Native("list.pdf");
  // The first write succeeds, and the file starts with the PDF header.
  WriteReportPdf(doc, target, L"List");
  const std::string before = testsupport::ReadFileBytes(temp / "list.pdf");
  ASSERT_EQ(0u, before.find("%PDF-"));

  // "file" is a regular file, so no PDF can be created under it.
  testsupport::WriteFileBytes(temp / "file", "x");
  try {
    WriteReportPdf(doc, temp.Native("file/list.pdf"), L"List");
    FAIL() << "a parent that is a file cannot take the PDF";
  } catch (const Exception& e) {
    // Pos is 1-based and gives 0 when absent, so the message must name the failed path.
    EXPECT_NE(0, e.Message.Pos(temp.Native("file/list.pdf"))) << e.Message;
  }
  // The earlier PDF is left byte for byte as it was.
  EXPECT_EQ(before, testsupport::ReadFileBytes(temp / "list.pdf"));
}

TEST(ReportOutput, PrintersAreCheckedAgainstThePrintSystem) {
  const TReportDocument doc = LayOut(ListPage(2.0), 2);
  TPrintDialogRequest choice = PrinterRequest(L"Output Options");
  choice.PrinterName = L"No such printer";
  try {
    PrintReport(doc, choice, L"List");
    FAIL() << "printed on a printer that does not exist";
  } catch (const EInOutError& e) {
    // The expected message depends on whether the print system has any printer at all.
    const bool nonePrinter = QPrinterInfo::availablePrinterNames().isEmpty();
    EXPECT_EQ(nonePrinter ? L"No printer is installed" : L"The printer \"No such printer\" is not installed", e.Message);
  }
  // Into a file in the printer's place, as tests and "print to file" do.
  testsupport::TTempDir temp;
  // With an output file the run succeeds even though PrinterName still names no real printer.
  choice.OutputFile = temp.Native("printed.pdf");
  PrintReport(doc, choice, L"List");
  EXPECT_EQ(0u, testsupport::ReadFileBytes(temp / "printed.pdf").find("%PDF-"));
}

TEST(ReportOutput, PrintingToAFileLeavesAPlantedLinkAndAFifoAlone) {
  const auto other = testsupport::OtherLocalUser();
  // A second local user is only available when running as root; otherwise the test is skipped.
  if (!other) GTEST_SKIP() << "only root can make a second local user";
  const TReportDocument doc = LayOut(ListPage(2.0), 1);
  TPrintDialogRequest choice = PrinterRequest(L"Output Options");
  testsupport::TTempDir temp;
  // Another user's link in a shared folder: the new file takes its place, their file stays as it was.
  const auto shared = temp / "shared";
  std::filesystem::create_directory(shared);
  // World-writable with the sticky bit set, as a shared temporary folder is.
  ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
  testsupport::WriteFileBytes(temp / "theirs", "theirs");
  std::filesystem::create_symlink(temp / "theirs", shared / "printed.pdf");
  // lchown changes the owner of the link itself, not of its target.
  ASSERT_EQ(lchown((shared / "printed.pdf").c_str(), other->Uid, other->Gid), 0);
  choice.OutputFile = temp.Native("shared/printed.pdf");
  PrintReport(doc, choice, L"List");
  EXPECT_EQ(testsupport::ReadFileBytes(temp / "theirs"), "theirs");
  // The link is replaced by a regular file holding the PDF.
  EXPECT_FALSE(std::filesystem::is_symlink(shared / "printed.pdf"));
  EXPECT_EQ(0u, testsupport::ReadFileBytes(shared / "printed.pdf").find("%PDF-"));
  // A FIFO held the print for ever, waiting for a reader.
  ASSERT_EQ(mkfifo((temp / "fifo.pdf").c_str(), 0600), 0);
  choice.OutputFile = temp.Native("fifo.pdf");
  // The call throws EFCreateError instead of waiting, and the FIFO stays in place.
  EXPECT_THROW(PrintReport(doc, choice, L"List"), EFCreateError);
  EXPECT_TRUE(std::filesystem::is_fifo(temp / "fifo.pdf"));
}

TEST(ReportOutput, PageImagesAtTheResolutionAsked) {
  TReportPage page = ListPage(2.0);
  // Eleven by 8.5 inches at 50 dots per inch gives 550 × 425 pixels.
  page.Width = 11;
  page.Height = 8.5;
  const TReportDocument doc = LayOut(page, 1);
  const QImage image = RenderReportPage(doc, 0, 50);
  EXPECT_EQ(550, image.width());
  EXPECT_EQ(425, image.height());
  // A corner pixel, away from any text, shows the white page background.
  EXPECT_EQ(qRgb(255, 255, 255), image.pixel(5, 5));
  // Some black where the heading is: 1 inch down, half an inch in.
  bool ink = false;
  // The heading's region begins at 0.5 inch across and 1 inch down, which is x 25 and y 50 at 50
  // dpi. Any pixel darker than grey 128 in that box counts as ink.
  for (int y = 50; y < 62; ++y)
    for (int x = 25; x < 80; ++x) ink = ink || qGray(image.pixel(x, y)) < 128;
  EXPECT_TRUE(ink);
}

}  // namespace
