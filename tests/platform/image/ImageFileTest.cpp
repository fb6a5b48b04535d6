#include "platform/image/ImageFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Another program cuts the file short after it was opened: the reading says so, whatever the kind (a
// mapping of the file would have ended the program at the first page past the new end).
TEST(ImageFile, AFileCutShortWhileReadIsAnError) {
  testsupport::TTempDir dir;
  for (const auto& [name, kind] : {std::pair{"cut.bmp", TImageKind::Bmp}, std::pair{"cut.png", TImageKind::Png},
                                   std::pair{"cut.jpg", TImageKind::Jpeg}}) {
    SCOPED_TRACE(name);
    image::WriteImageFile(dir.Native(name), Pattern(), kind);
    const rtl::TRegularFile file(dir.Native(name));
    ASSERT_TRUE(file.IsOpen());
    std::filesystem::resize_file(dir / name, static_cast<std::uintmax_t>(file.Size() / 2));
    UnicodeString failure;
    EXPECT_TRUE(image::ReadImageFile(file, kind, true, &failure).isNull());
    EXPECT_EQ(failure, L"The file was cut short while it was read");
  }
}

// A file that cannot be read says why in the system's words, and a damaged one says nothing: it is read.
TEST(ImageFile, TheReasonAFileCannotBeReadIsTheSystems) {
  testsupport::TTempDir dir;
  std::filesystem::create_directory(dir / "folder.png");
  ASSERT_EQ(::mkfifo((dir / "pipe.png").c_str(), 0600), 0);
  testsupport::WriteFileBytes(dir / "damaged.png", "\x89PNG\r\n\x1a\n not really");
  testsupport::WriteFileBytes(dir / "huge.png", "");
  std::filesystem::resize_file(dir / "huge.png", static_cast<std::uintmax_t>(image::kMaxImageFileBytes + 1));
  testsupport::WriteFileBytes(dir / "locked.png", "");
  std::filesystem::permissions(dir / "locked.png", std::filesystem::perms::none);
  const struct {
    const char* name;
    UnicodeString failure;
  } cases[] = {
      {"missing.png", L"No such file or directory"},
      {"folder.png", L"Is a directory"},
      {"pipe.png", L"\"" + dir.Native("pipe.png") + L"\" is a FIFO, not a regular file"},
      {"huge.png", L"File too large"},
      {"damaged.png", L""},
      {"locked.png", L"Permission denied"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.failure == L"Permission denied" && ::geteuid() == 0) continue;  // root reads it all the same
    UnicodeString failure;
    EXPECT_TRUE(image::ReadImageFile(dir.Native(c.name), TImageKind::Png, true, &failure).isNull());
    EXPECT_EQ(failure, c.failure);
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
