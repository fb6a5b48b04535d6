/*
 * Checks TBitmap sizing and pixel access, and the refusal of oversized pictures from sizes, images
 * and streams without altering the bitmap. It also covers the BMP stream form, damaged or
 * unopenable input, TPicture's copying and change notice, and TImage's centred, proportional and
 * stretched placement.
 */
#include "platform/image/Bitmap.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/vcl/ImageControl.h"
#include "tests/support/TestSupport.h"

namespace {

TEST(Bitmap, NewBitmapIsWhiteAndResizingKeepsWhatStaysInside) {
  TBitmap bitmap(3, 2);
  // New pixels are white.
  EXPECT_EQ(bitmap.Pixel(2, 1), clWhite);
  bitmap.SetPixel(0, 0, clRed);
  bitmap.SetPixel(2, 1, clBlue);
  // Going to 5×1 keeps (0, 0), whitens the new columns and drops row 1, so reading (2, 1)
  // afterwards gives clNone.
  bitmap.SetSize(5, 1);
  EXPECT_EQ(bitmap.Width(), 5);
  EXPECT_EQ(bitmap.Height(), 1);
  EXPECT_EQ(bitmap.Pixel(0, 0), clRed);
  EXPECT_EQ(bitmap.Pixel(4, 0), clWhite);
  EXPECT_EQ(bitmap.Pixel(2, 1), clNone);  // outside now
  bitmap.SetPixel(9, 9, clRed);           // ignored outside
  bitmap.SetHeight(0);
  EXPECT_TRUE(bitmap.Empty());
}

TEST(Bitmap, SizesBeyondTheLimitsAreRefusedAndLeaveTheBitmapAsItWas) {
  TBitmap bitmap(2, 2);
  // Width 65536 is refused even with height 1, and 40000×40000 is refused though each side is
  // smaller, so a limit applies both to each side and to the total.
  EXPECT_THROW(bitmap.SetSize(-1, 5), EInvalidGraphic);
  EXPECT_THROW(bitmap.SetSize(65536, 1), EInvalidGraphic);
  EXPECT_THROW(bitmap.SetSize(40000, 40000), EInvalidGraphic);
  EXPECT_EQ(bitmap.Width(), 2);
  EXPECT_EQ(bitmap.Height(), 2);
}

// However a picture comes, one beyond the limits is refused; a stream stating one is refused after its
// headers, before the pixels it announces are read.
TEST(Bitmap, PicturesBeyondTheLimitsAreRefusedFromAnySource) {
  EXPECT_THROW(TBitmap(QImage(65536, 1, QImage::Format_RGB32)), EInvalidGraphic);
  TBitmap bitmap(2, 2);
  EXPECT_THROW(bitmap.SetImage(QImage(1, 65536, QImage::Format_RGB32)), EInvalidGraphic);

  class TEndlessBmp : public TStream {
  public:
    long long Given = 0;
    long long Read(void* buffer, long long count) override {
      auto* bytes = static_cast<unsigned char*>(buffer);
      // Serves the 54-byte Head and then zeros without end, always reporting a full read, so only
      // the header values can stop the loader.
      for (long long i = 0; i < count; ++i, ++Given) bytes[i] = Given < 54 ? Head[Given] : 0;
      return count;
    }
    long long Write(const void*, long long) override { return 0; }
    // Reports the current position without moving.
    long long Seek(long long, TSeekOrigin) override { return Given; }
    // A 40-byte header stating 40000 x 40000 pixels of 24 bits.
    unsigned char Head[54] = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 0x40, 0x9C, 0, 0,
                              0x40, 0x9C, 0, 0, 1, 0, 24, 0};
  } stream;
  EXPECT_THROW(bitmap.LoadFromStream(stream), EInvalidGraphic);
  // Exactly the header was consumed, so no pixel data was requested.
  EXPECT_EQ(stream.Given, 54);
  EXPECT_EQ(bitmap.Width(), 2);
}

TEST(Bitmap, StreamFormIsBmpAndDamagedStreamsAreRefused) {
  TBitmap bitmap(3, 5);
  bitmap.SetPixel(1, 4, TColor(0x123456));
  TMemoryStream stream;
  bitmap.SaveToStream(stream);
  // The stream is rewound both before peeking at the signature and before loading.
  stream.Seek(0, soBeginning);
  char magic[2];
  stream.ReadBuffer(magic, 2);
  EXPECT_EQ(std::string(magic, 2), "BM");
  stream.Seek(0, soBeginning);
  TBitmap copy;
  copy.LoadFromStream(stream);
  EXPECT_EQ(copy.Width(), 3);
  EXPECT_EQ(copy.Pixel(1, 4), TColor(0x123456));

  const std::string damaged = testsupport::ReadFileBytes(testsupport::FixturePath("image/damaged_offset_past_end.bmp"));
  TMemoryStream bad;
  bad.WriteBuffer(damaged.data(), static_cast<long long>(damaged.size()));
  bad.Seek(0, soBeginning);
  EXPECT_THROW(copy.LoadFromStream(bad), EInvalidGraphic);
  // The failed load left the earlier picture in place.
  EXPECT_EQ(copy.Pixel(1, 4), TColor(0x123456));

  // A file that cannot be opened says why.
  testsupport::TTempDir dir;
  // A directory with a .bmp name, so opening it as a file fails.
  std::filesystem::create_directory(dir / "folder.bmp");
  try {
    copy.LoadFromFile(dir.Native("folder.bmp"));
    ADD_FAILURE() << "a folder was read";
  } catch (const EFOpenError& e) {
    // Pos returns 0 when the text is absent, so the message must carry the operating system's
    // reason.
    EXPECT_NE(e.Message.Pos(L"Is a directory"), 0) << e.what();
  }
}

TEST(Bitmap, PictureOwnsACopyAndHearsOfPainting) {
  TBitmap mine(4, 4);
  TPicture picture;
  int changes = 0;
  picture.OnChange = [&] { ++changes; };
  picture.Assign(&mine);
  // Assign stores a copy, not the caller's bitmap.
  ASSERT_NE(picture.Graphic(), &mine);
  EXPECT_EQ(picture.Width(), 4);
  auto* shown = dynamic_cast<TBitmap*>(picture.Graphic());
  ASSERT_NE(shown, nullptr);
  const int before = changes;
  // Painting the shown copy fires OnChange.
  shown->SetPixel(0, 0, clBlack);
  EXPECT_GT(changes, before);
  mine.SetPixel(1, 1, clBlack);  // the caller's bitmap is not the one shown
  EXPECT_EQ(shown->Pixel(1, 1), clWhite);
  picture.Assign(nullptr);
  EXPECT_EQ(picture.Graphic(), nullptr);
}

TEST(Bitmap, ImageControlPlacesThePictureCentredAndProportional) {
  TImage control(nullptr);
  control.SetBounds(0, 0, 200, 100);
  control.Picture()->SetGraphic(std::make_unique<TBitmap>(400, 100));
  control.SetCenter(true);
  control.SetProportional(true);
  // A 400×100 picture in a 200×100 control halves to 200×50, centred 25 from the top.
  auto p = control.PicturePlacement();
  EXPECT_EQ(p.Width, 200);
  EXPECT_EQ(p.Height, 50);
  EXPECT_EQ(p.Top, 25);
  control.Picture()->SetGraphic(std::make_unique<TBitmap>(20, 10));  // small ones keep their size
  p = control.PicturePlacement();
  EXPECT_EQ(p.Width, 20);
  // A 20×10 picture fits, so it keeps its size, centred at (200 - 20) / 2 = 90.
  EXPECT_EQ(p.Left, 90);
  control.SetStretch(true);  // stretched, they grow as far as their proportions allow
  // Stretch scales 20×10 by min(200/20, 100/10) = 10, filling 200×100.
  EXPECT_EQ(control.PicturePlacement().Width, 200);
  EXPECT_EQ(control.PicturePlacement().Height, 100);
}

}  // namespace
