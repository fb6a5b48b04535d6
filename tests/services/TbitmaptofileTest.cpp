/*
 * Tests TBitmapToFile, which picks an image format from a file's extension and saves and loads
 * bitmaps as PNG, BMP or JPEG. Pattern builds the picture that each save and load round trip
 * compares. Distance gives JPEG a per-byte tolerance, while the other formats must match exactly.
 * Unknown extensions are saved as PNG with ".png" added. A failed save throws a message naming the
 * file and leaves the folder as it was. Damaged, missing or non-file inputs load as nullptr, and
 * file content wins over a misleading extension.
 */
#include "services/Tbitmaptofile.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"

using vx::TBitmapToFile;

namespace {

// A smooth picture (so that JPEG keeps it near) with a white corner, which only PNG makes transparent.
TBitmap Pattern(int width, int height) {
  // The low byte grows with x from 0 toward 200 and the next byte with y. For example, x = 320 in
  // a picture 640 wide gives 100. The third byte is fixed at 90, so no pattern pixel can equal
  // clWhite; only the corner is white.
  TBitmap bitmap(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) bitmap.SetPixel(x, y, TColor((x * 200 / width) | ((y * 200 / height) << 8) | (90 << 16)));
  // In a large picture a whole JPEG block is white, which the format keeps white.
  const int side = width >= 32 && height >= 32 ? 16 : 1;
  for (int y = height - side; y < height; ++y)
    for (int x = width - side; x < width; ++x) bitmap.SetPixel(x, y, clWhite);
  return bitmap;
}

// Returns the largest difference among the three low bytes. For example, 0x102030 against 0x122a30
// differs by 2, 10 and 0, giving 10.
int Distance(TColor a, TColor b) {
  int worst = 0;
  for (int shift : {0, 8, 16}) worst = std::max(worst, std::abs(((a >> shift) & 0xFF) - ((b >> shift) & 0xFF)));
  return worst;
}

// Matching ignores case and looks only at the last extension of the file name. A dot in a folder
// name does not count, ".png.gz" is unknown, and ".png" alone counts as PNG.
TEST(TBitmapToFile, FormatFromTheExtension) {
  const struct {
    const wchar_t* name;
    int code;
  } cases[] = {
      {L"photo.Jpeg", vx::ifJpeg},      {L"PHOTO.JPG", vx::ifJpeg},     {L"a.png", vx::ifPng},
      {L"C:\\x\\screen.BmP", vx::ifBmp}, {L"chart.gif", vx::ifUnknown}, {L"screen", vx::ifUnknown},
      {L"my.pictures\\screen", vx::ifUnknown}, {L"/tmp/my.png/screen", vx::ifUnknown}, {L"archive.png.gz", vx::ifUnknown},
      {L".png", vx::ifPng},
  };
  for (const auto& c : cases) EXPECT_EQ(TBitmapToFile::GetImageFormatBasedOnFileExtension(c.name), c.code) << UnicodeString(c.name).ToUtf8();
}

struct TRoundTrip {
  const char* name;
  int width, height;
};

// The file and its size in test output, in place of their bytes.
void PrintTo(const TRoundTrip& c, std::ostream* out) { *out << c.name << " " << c.width << "x" << c.height; }

class TBitmapToFileRoundTrip : public testing::TestWithParam<TRoundTrip> {};

// JPEG pixels may differ by up to 48 in any byte, while PNG and BMP pixels must match exactly. The
// alpha read back is 0 only for white pixels in PNG; every other pixel is fully opaque.
TEST_P(TBitmapToFileRoundTrip, PixelsComeBack) {
  testsupport::TTempDir dir;
  const TRoundTrip c = GetParam();
  const TBitmap bitmap = Pattern(c.width, c.height);
  const UnicodeString file = dir.Native(c.name);
  TBitmapToFile::SaveTo(bitmap, file);
  auto loaded = TBitmapToFile::LoadFrom(file);
  ASSERT_NE(loaded, nullptr);
  ASSERT_EQ(loaded->Width(), c.width);
  ASSERT_EQ(loaded->Height(), c.height);
  const bool jpeg = TBitmapToFile::GetImageFormatBasedOnFileExtension(file) == vx::ifJpeg;
  const QImage& read = loaded->Image();
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      if (jpeg) {
        ASSERT_LE(Distance(loaded->Pixel(x, y), bitmap.Pixel(x, y)), 48) << x << "," << y;
      }
      else ASSERT_EQ(loaded->Pixel(x, y), bitmap.Pixel(x, y)) << x << "," << y;
      const bool white = bitmap.Pixel(x, y) == clWhite;
      const bool png = TBitmapToFile::GetImageFormatBasedOnFileExtension(file) == vx::ifPng;
      ASSERT_EQ(qAlpha(read.pixel(x, y)), png && white ? 0 : 255) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, TBitmapToFileRoundTrip,
                         testing::Values(TRoundTrip{"one.png", 1, 1}, TRoundTrip{"small.PNG", 3, 5},
                                         TRoundTrip{"large.png", 640, 480}, TRoundTrip{"one.bmp", 1, 1},
                                         TRoundTrip{"small.bmp", 3, 5}, TRoundTrip{"large.bmp", 640, 480},
                                         TRoundTrip{"one.jpg", 1, 1}, TRoundTrip{"small.jpeg", 3, 5},
                                         TRoundTrip{"large.JPG", 640, 480}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so each dot
                           // in the file name becomes an underscore.
                           std::string name = info.param.name;
                           for (char& c : name) if (c == '.') c = '_';
                           return name;
                         });

TEST(TBitmapToFile, UnknownExtensionsAreWrittenAsPngWithTheSuffixAdded) {
  testsupport::TTempDir dir;
  const TBitmap bitmap = Pattern(4, 4);
  // ".gif" is not a known extension, so the picture goes to "chart.gif.png" and "chart.gif" is
  // never created.
  TBitmapToFile::SaveTo(bitmap, dir.Native("chart.gif"));
  TBitmapToFile::SaveTo(bitmap, dir.Native("screen"));
  EXPECT_FALSE(std::filesystem::exists(dir / "chart.gif"));
  // Bytes 1 to 3 of a PNG file spell "PNG" in its signature.
  EXPECT_EQ(testsupport::ReadFileBytes(dir / "chart.gif.png").substr(1, 3), "PNG");
  EXPECT_EQ(testsupport::ReadFileBytes(dir / "screen.png").substr(1, 3), "PNG");
  // A name the loader does not know is not even opened.
  EXPECT_EQ(TBitmapToFile::LoadFrom(dir.Native("chart.gif")), nullptr);
  EXPECT_EQ(TBitmapToFile::LoadFrom(dir.Native("screen")), nullptr);
}

// There are three failures: the parent folder is missing, the parent is a plain file, and an empty
// bitmap is saved over an existing PNG. Each message must contain the full path.
TEST(TBitmapToFile, FailuresNameTheFileAndLeaveNoTraces) {
  testsupport::TTempDir dir;
  const TBitmap bitmap = Pattern(4, 4);
  testsupport::WriteFileBytes(dir / "plain", "a file, not a folder");
  const std::string old = testsupport::ReadFileBytes(testsupport::FixturePath("image/good.png"));
  testsupport::WriteFileBytes(dir / "old.png", old);
  const struct {
    const char* name;
    const TBitmap* bitmap;
  } cases[] = {{"missing/shot.png", &bitmap}, {"plain/shot.bmp", &bitmap}, {"old.png", nullptr}};
  const TBitmap empty;
  for (const auto& c : cases) {
    const UnicodeString file = dir.Native(c.name);
    try {
      TBitmapToFile::SaveTo(c.bitmap ? *c.bitmap : empty, file);
      ADD_FAILURE() << c.name << " was written";
    } catch (const Exception& e) {
      EXPECT_NE(e.Message.Pos(file), 0) << e.what();
    }
  }
  // The failed save leaves old.png byte for byte as it was.
  EXPECT_EQ(testsupport::ReadFileBytes(dir / "old.png"), old);
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path())) ++entries;
  EXPECT_EQ(entries, 2);  // plain and old.png: no temporary file left
}

TEST(TBitmapToFile, ContentDecidesWhenTheExtensionLies) {
  // The file is named .png but its size is read from its content, which is how 64 by 48 comes
  // back.
  auto loaded = TBitmapToFile::LoadFrom(UnicodeString::FromUtf8(testsupport::FixturePath("image/jpeg_content.png").string()));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Width(), 64);
  EXPECT_EQ(loaded->Height(), 48);
}

// Every damaged picture gives no bitmap, whatever is wrong with it and whatever it is named.
TEST(TBitmapToFile, DamagedFilesGiveNoBitmap) {
  const char* damaged[] = {
      "damaged_empty.png",          "damaged_truncated.png",     "damaged_bad_crc.png",
      "damaged_huge_header.png",    "damaged_zero_width.png",    "damaged_cut_mid_scan.jpg",
      "damaged_header_only.jpg",    "damaged_zero_height.bmp",   "damaged_intmin_height.bmp",
      "damaged_offset_past_end.bmp", "damaged_rows_missing.bmp", "damaged_huge_header.bmp",
      "damaged_gif_content.png",    "damaged_text_content.jpg",  "no_such_file.png",
  };
  // The list includes a file that does not exist, which must also give nullptr rather than throw.
  for (const char* name : damaged)
    EXPECT_EQ(TBitmapToFile::LoadFrom(UnicodeString::FromUtf8(testsupport::FixturePath(std::string("image/") + name).string())),
              nullptr)
        << name;
  // A folder is not a file, even when it is named like one.
  testsupport::TTempDir dir;
  std::filesystem::create_directory(dir / "folder.png");
  EXPECT_EQ(TBitmapToFile::LoadFrom(dir.Native("folder.png")), nullptr);
}

}  // namespace
