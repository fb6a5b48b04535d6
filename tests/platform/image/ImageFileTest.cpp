#include "platform/image/ImageFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/rtl/Exception.h"

#include "tests/support/TestSupport.h"

using image::TImageKind;

namespace {

QImage Pattern() {
  QImage picture(1100, 700, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) line[x] = qRgb(x & 0xFF, (y * 7) & 0xFF, (x * y) & 0xFF);
  }
  return picture;
}

// Pictures above 2 MiB are decoded into memory of their own and files above 64 KiB written in several
// blocks: both must give exactly what Qt gives for the same bytes in memory.
TEST(ImageFile, LargePicturesGoThroughFilesAsThroughMemory) {
  const QImage picture = Pattern();
  testsupport::TTempDir dir;
  const struct {
    TImageKind kind;
    const char* name;
    const char* format;
  } cases[] = {{TImageKind::Bmp, "big.bmp", "bmp"}, {TImageKind::Png, "big.png", "png"}, {TImageKind::Jpeg, "big.jpg", "jpeg"}};
  for (const auto& c : cases) {
    image::WriteImageFile(dir.Native(c.name), picture, c.kind);
    const std::string bytes = testsupport::ReadFileBytes(dir / c.name);
    const QByteArray inMemory = image::EncodeImage(picture, c.kind);
    EXPECT_EQ(bytes, std::string(inMemory.constData(), static_cast<std::size_t>(inMemory.size()))) << c.name;
    const QImage read = image::ReadImageFile(dir.Native(c.name), c.kind, false);
    ASSERT_EQ(read.size(), picture.size()) << c.name;
    EXPECT_EQ(read, QImage::fromData(inMemory, c.format)) << c.name;
    if (c.kind != TImageKind::Jpeg) {
      EXPECT_EQ(read, picture) << c.name;
    }
  }
}

// The disk fills in the middle of the encoding: the error names the file, the old file stays as it was and
// no temporary file is left.
TEST(ImageFile, AFullDiskLeavesTheOldFile) {
  testsupport::TTempDir dir;
  testsupport::WriteFileBytes(dir / "old.bmp", "old");
  const UnicodeString file = dir.Native("old.bmp");
  try {
    const testsupport::TFileSizeLimit limit(200 * 1024);
    image::WriteImageFile(file, Pattern(), TImageKind::Bmp);
    ADD_FAILURE() << "the file was written";
  } catch (const EWriteError& e) {
    EXPECT_NE(e.Message.Pos(file), 0) << e.what();
  }
  EXPECT_EQ(testsupport::ReadFileBytes(dir / "old.bmp"), "old");
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path())) ++entries;
  EXPECT_EQ(entries, 1);
}

}  // namespace
