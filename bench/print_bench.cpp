// The print form's PDF: a 4000 x 3000 image and 1,000 comment lines (about 14 pages), made as the user
// makes it (save dialog, form, confirmation), and the engine's layout and page painting on their own.
// Reports the file's size and how many images it stores (the image once, however many pages). The second
// argument shows the forms as Qt widgets: 1 without the report status window, 2 with it (what it costs).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/image/Bitmap.h"
#include "bench/ScratchFolder.h"
#include "platform/qt/QtWidgetSet.h"
#include "platform/report/ReportComponents.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/ReportOutput.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/RichEdit.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "platform/vcl/StdCtrls.h"
#include "services/Tformpdfsuccessfullycreated.h"
#include "services/Tformprintimage.h"

namespace {

std::unique_ptr<TBitmap> Photo() {
  // A gradient, so that the picture does not compress to nothing.
  QImage image(4000, 3000, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) line[x] = qRgb(x % 256, y % 256, (x + y) % 256);
  }
  return std::make_unique<TBitmap>(image);
}

UnicodeString Comments(int count) {
  UnicodeString text;
  for (int i = 1; i <= count; ++i)
    text += (i > 1 ? L"\r\n" : L"") + UnicodeString(L"Comment line ") + IntToStr(i) + L" with a few more words on it";
  return text;
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

void BM_PrintFormPdf(benchmark::State& state) {
  const auto photo = Photo();
  const UnicodeString comments = Comments(static_cast<int>(state.range(0)));
  const std::filesystem::path pdf = bench::ScratchFolder() / "quorvel-print-bench.pdf";
  TScriptedDialogsScope dialogs;
  TQtWidgetSet widgets;
  if (state.range(1) > 0) SetWidgetSet(&widgets);
  for (auto _ : state) {
    vx::TFormPrintImage form(nullptr, vx::lgEnglish);
    form.RvSystem->SetShowStatus(state.range(1) == 2);
    form.SetImageOfScreenshot(*photo, L"Benchmark");
    form.RzRichEditComments->SetText(comments);
    dialogs->FileNames.push_back(UnicodeString::FromUtf8(pdf.string()));
    dialogs->OnModal = [&](TCustomForm& shown) {
      if (shown.Name() == L"FormPrintImage") form.RzBitBtnSaveasPDFClick(&form);
      if (auto* done = dynamic_cast<vx::TFormPdfSuccessfullyCreated*>(&shown)) {
        done->CheckBoxDisplayPdf->SetChecked(false);
        done->ButtonOk->Click();
      }
    };
    form.ShowModal();
  }
  std::ifstream in(pdf, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  state.counters["pdf_MB"] = static_cast<double>(bytes.str().size()) / 1e6;
  state.counters["images_stored"] = Count(bytes.str(), "/Subtype /Image");
  state.counters["pages"] = Count(bytes.str(), "/Type /Page\n") + Count(bytes.str(), "/Type /Page ") +
                            Count(bytes.str(), "/Type /Page>");
  std::filesystem::remove(pdf);
  SetWidgetSet(nullptr);
}
BENCHMARK(BM_PrintFormPdf)->Args({1000, 0})->Args({1000, 1})->Args({1000, 2})->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
