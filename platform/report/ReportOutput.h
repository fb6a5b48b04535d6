// A laid-out report on paper and in files: a PDF file (fonts embedded, each picture stored once), a
// printer of the print system (or a PDF file in its place, as "print to file" does), page images.
// Pages are US Letter in the orientation of their template, without margins of the device's own.
#pragma once

#include <QImage>

#include <optional>

class QPrinter;

#include "platform/report/ReportDocument.h"
#include "platform/rtl/SafeWrite.h"
#include "platform/vcl/Dialogs.h"

// Writes the report as a PDF file through a temporary file beside it, so that a failure leaves an
// existing file whole. Raises EFCreateError naming the file and the reason. onPage hears of each page
// as it is written.
void WriteReportPdf(const TReportDocument& document, const UnicodeString& fileName, const UnicodeString& title,
                    const TReportPageEvent& onPage = nullptr);

// The installed printers and the default one, as the print system lists them.
TPrintDialogRequest PrinterRequest(const UnicodeString& title);

// Makes printer print on the printer chosen, or into choice.OutputFile as a PDF file when that is set:
// then printer writes into file's temporary file, which the caller commits once printing ended well, so
// that a failure leaves an existing file whole and a planted link is not written through. Returns the
// target as messages name it ("the printer "X"", "the file "Y""). Raises EInOutError when the printer is
// not installed or no printer is, EFCreateError when the file cannot be made.
UnicodeString ChoosePrinter(QPrinter& printer, const TPrintDialogRequest& choice,
                            std::optional<rtl::TSafeFileWriter>& file);

// Prints on the printer chosen (or into choice.OutputFile when set). Raises Exception when the printer
// is not installed, no printer is, or printing cannot start. onPage hears of each page as it is printed.
void PrintReport(const TReportDocument& document, const TPrintDialogRequest& choice, const UnicodeString& jobName,
                 const TReportPageEvent& onPage = nullptr);

// Page `index` (0-based) drawn on white at dpi pixels per inch.
QImage RenderReportPage(const TReportDocument& document, int index, double dpi);
