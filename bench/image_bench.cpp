// Image files: a 4000 x 3000 picture written and read back as PNG, JPEG and BMP through TBitmapToFile
// (encoding, the safe write with its sync, the checked read), and Qt's writer and reader alone on the same
// bytes in memory as the reference: the ratio shows what our checks and the file round cost. Qt's reader
// alone makes its picture on the heap, so its figures include the page faults our reading avoids; Qt's
// writer alone fills a byte array, where our writing streams to the file.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/image/ImageCodec.h"
#include "bench/ScratchFolder.h"
#include "services/Tbitmaptofile.h"

namespace {

const TBitmap& Photo() {
  static const TBitmap photo = [] {
    QImage picture(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
      for (int x = 0; x < picture.width(); ++x) line[x] = qRgb(x * 255 / 4000, y * 255 / 3000, (x ^ y) & 0x3F);
    }
    return TBitmap(picture);
  }();
  return photo;
}

UnicodeString BenchFile(const char* extension) {
  return UnicodeString::FromUtf8((bench::ScratchFolder() / (std::string("quorvel_image_bench") + extension)).string());
}

void SaveTo(benchmark::State& state, const char* extension) {
  const UnicodeString file = BenchFile(extension);
  const TBitmap& photo = Photo();
  for (auto _ : state) vx::TBitmapToFile::SaveTo(photo, file);
}

void LoadFrom(benchmark::State& state, const char* extension) {
  const UnicodeString file = BenchFile(extension);
  vx::TBitmapToFile::SaveTo(Photo(), file);
  for (auto _ : state) benchmark::DoNotOptimize(vx::TBitmapToFile::LoadFrom(file));
}

void QtEncode(benchmark::State& state, image::TImageKind kind) {
  for (auto _ : state) benchmark::DoNotOptimize(image::EncodeImage(Photo().Image(), kind));
}

void QtDecodeUnchecked(benchmark::State& state, const char* format, image::TImageKind kind) {
  const QByteArray bytes = image::EncodeImage(Photo().Image(), kind);
  for (auto _ : state) benchmark::DoNotOptimize(QImage::fromData(bytes, format));
}

BENCHMARK_CAPTURE(SaveTo, png, ".png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadFrom, png, ".png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveTo, jpeg, ".jpg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadFrom, jpeg, ".jpg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveTo, bmp, ".bmp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadFrom, bmp, ".bmp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(QtEncode, png, image::TImageKind::Png)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(QtEncode, jpeg, image::TImageKind::Jpeg)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(QtEncode, bmp, image::TImageKind::Bmp)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(QtDecodeUnchecked, png, "png", image::TImageKind::Png)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(QtDecodeUnchecked, jpeg, "jpeg", image::TImageKind::Jpeg)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(QtDecodeUnchecked, bmp, "bmp", image::TImageKind::Bmp)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
