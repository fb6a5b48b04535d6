/*
 * Puts a laid-out document on paper or in files through Qt. Each route sets a US Letter layout
 * from the first page, begins a QPainter on its device and leaves the pages to PaintPages, which
 * sets the layout of each later page and starts it. File outputs go through a temporary file that
 * is committed only after painting and ending the painter both succeeded.
 */
#include "platform/report/ReportOutput.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/rtl/Exception.h"
#include "platform/rtl/SafeWrite.h"
#include "platform/rtl/SysUtils.h"

namespace {

QString ToQ(const UnicodeString& text) { return QString::fromStdWString(text.Std()); }

// The resolution the PDF is written at: fine enough that no line or letter moves visibly.
constexpr int kPdfResolution = 1200;

QPageLayout LetterLayout(const TReportDocumentPage& page) {
  // Only the orientation comes from the page, landscape when it is wider than tall; the size is
  // always Letter.
  const auto orientation = page.Width > page.Height ? QPageLayout::Landscape : QPageLayout::Portrait;
  return QPageLayout(QPageSize(QPageSize::Letter), orientation, QMarginsF(0, 0, 0, 0));
}

// Paints every page on a device that starts its first page itself; false when the device refused.
template <class Device>
bool PaintPages(const TReportDocument& document, Device& device, QPainter& painter, const TReportPageEvent& onPage) {
  for (int i = 0; i < document.PageCount(); ++i) {
    if (onPage) onPage(i + 1);
    // The first page exists once the painter has begun. Each later page gets its own layout before
    // it starts, so portrait and landscape pages can mix.
    if (i > 0) {
      device.setPageLayout(LetterLayout(document.Pages[static_cast<size_t>(i)]));
      if (!device.newPage()) return false;
    }
    document.PaintPage(painter, i);
  }
  return true;
}

}  // namespace

void WriteReportPdf(const TReportDocument& document, const UnicodeString& fileName, const UnicodeString& title,
                    const TReportPageEvent& onPage) {
  rtl::TSafeFileWriter writer(fileName);
  {
    QPdfWriter pdf(QString::fromStdString(writer.TemporaryPath()));
    pdf.setResolution(kPdfResolution);
    pdf.setTitle(ToQ(title));
    pdf.setCreator(QStringLiteral("Quorvel"));
    if (document.PageCount() > 0) pdf.setPageLayout(LetterLayout(document.Pages.front()));
    QPainter painter;
    const UnicodeString shown = L" the file " + ShownQuoted(fileName);
    if (!painter.begin(&pdf)) throw EFCreateError(L"Cannot create" + shown);
    const bool painted = PaintPages(document, pdf, painter, onPage);
    // end() is evaluated first, so the painter is ended even when painting failed.
    if (!painter.end() || !painted) throw EFCreateError(L"Cannot write" + shown);
  }
  writer.Commit();
}

TPrintDialogRequest PrinterRequest(const UnicodeString& title) {
  TPrintDialogRequest request;
  request.Title = title;
  for (const QString& name : QPrinterInfo::availablePrinterNames()) request.Printers.push_back(UnicodeString(name.toStdWString()));
  request.PrinterName = UnicodeString(QPrinterInfo::defaultPrinterName().toStdWString());
  return request;
}

UnicodeString ChoosePrinter(QPrinter& printer, const TPrintDialogRequest& choice,
                            std::optional<rtl::TSafeFileWriter>& file) {
  if (!choice.OutputFile.IsEmpty()) {
    file.emplace(choice.OutputFile);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(file->TemporaryPath()));
    return L"the file " + ShownQuoted(choice.OutputFile);
  }
  // QPrinter takes any name and fails later, or prints elsewhere: check it against the print system.
  const QStringList installed = QPrinterInfo::availablePrinterNames();
  if (installed.isEmpty()) throw EInOutError(L"No printer is installed");
  if (!installed.contains(ToQ(choice.PrinterName)))
    throw EInOutError(L"The printer " + ShownQuoted(choice.PrinterName) + L" is not installed");
  printer.setPrinterName(ToQ(choice.PrinterName));
  return L"the printer " + ShownQuoted(choice.PrinterName);
}

void PrintReport(const TReportDocument& document, const TPrintDialogRequest& choice, const UnicodeString& jobName,
                 const TReportPageEvent& onPage) {
  QPrinter printer(QPrinter::HighResolution);
  std::optional<rtl::TSafeFileWriter> file;
  const UnicodeString where = ChoosePrinter(printer, choice, file);
  printer.setDocName(ToQ(jobName));
  // Zero or negative copies become one.
  printer.setCopyCount(std::max(1, choice.Copies));
  // Full page puts the painter's origin at the paper's corner rather than at the printable area's,
  // matching the zero margins.
  printer.setFullPage(true);
  if (document.PageCount() > 0) printer.setPageLayout(LetterLayout(document.Pages.front()));
  QPainter painter;
  if (!painter.begin(&printer)) throw EInOutError(L"Cannot print on " + where);
  const bool painted = PaintPages(document, printer, painter, onPage);
  if (!painter.end() || !painted) throw EInOutError(L"Printing on " + where + L" failed");
  // Only a file chosen in place of a printer is committed, and only after printing ended well.
  if (file) file->Commit();
}

QImage RenderReportPage(const TReportDocument& document, int index, double dpi) {
  const TReportDocumentPage& page = document.Pages.at(static_cast<size_t>(index));
  // The size is rounded to whole pixels: 8.5 by 11 inches at 96 dpi give 816 by 1056.
  QImage image(static_cast<int>(page.Width * dpi + 0.5), static_cast<int>(page.Height * dpi + 0.5),
               QImage::Format_RGB32);
  // Qt derives the image's logical DPI, which PaintPage reads, from dots per metre: 96 dpi gives
  // 3780 per metre, which reads back as 96.
  const int dotsPerMeter = static_cast<int>(dpi / 0.0254 + 0.5);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  document.PaintPage(painter, index);
  return image;
}
