/*
 * Exercises the image codec's size gate, decoding of fixture bytes under a named kind with content
 * detection as the fallback, refusal of content no kind recognises, and encoding's refusals.
 * Fixture files are read whole as byte strings and handed to DecodeImage together with a kind. A
 * failed decode is seen as a null QImage, and a refused encode as an empty byte array.
 */
#include "platform/image/ImageCodec.h"

#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"

using image::DecodeImage;
using image::TImageKind;

namespace {

// Prefixes the image subfolder to the name and returns the file's bytes as a std::string, the form
// DecodeImage takes.
std::string Fixture(const std::string& name) { return testsupport::ReadFileBytes(testsupport::FixturePath("image/" + name)); }

TEST(ImageCodec, SizeLimitsAtTheirEdges) {
  EXPECT_TRUE(image::ImageSizeAllowed(1, 1));
  EXPECT_TRUE(image::ImageSizeAllowed(65535, 2048));  // 134,215,680 pixels: just under 2^27
  // 65535 × 2049 = 134,281,215 pixels, past 2^27 = 134,217,728, so one more row crosses the pixel
  // bound.
  EXPECT_FALSE(image::ImageSizeAllowed(65535, 2049));
  // A single row of 65536 is far under the pixel bound yet refused, so a width limit holds on its
  // own.
  EXPECT_FALSE(image::ImageSizeAllowed(65536, 1));
  EXPECT_FALSE(image::ImageSizeAllowed(0, 10));
  EXPECT_FALSE(image::ImageSizeAllowed(10, -1));
  // Each side is 2^40, so the area 2^80 does not fit in 64 bits; the refusal must still hold when
  // the product itself would overflow.
  EXPECT_FALSE(image::ImageSizeAllowed(1LL << 40, 1LL << 40));
}

TEST(ImageCodec, SoundFixturesDecodeToTheirPixels) {
  const QImage png = DecodeImage(Fixture("good.png"), TImageKind::Png);
  const QImage bmp = DecodeImage(Fixture("good.bmp"), TImageKind::Bmp);
  ASSERT_EQ(png.size(), QSize(8, 6));
  ASSERT_EQ(bmp.size(), QSize(8, 6));
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) {
      // Masking with 0xFFFFFF drops the alpha byte so only red, green and blue are compared; pixel
      // (7,5), for example, must be (210, 200, 200).
      EXPECT_EQ(png.pixel(x, y) & 0xFFFFFF, qRgb(x * 30, y * 40, 200) & 0xFFFFFF) << x << "," << y;
      EXPECT_EQ(bmp.pixel(x, y) & 0xFFFFFF, qRgb(x * 30, y * 40, 200) & 0xFFFFFF) << x << "," << y;
    }
  EXPECT_EQ(DecodeImage(Fixture("good.jpg"), TImageKind::Jpeg).size(), QSize(64, 48));
}

TEST(ImageCodec, ContentDecidesWhenTheNamedKindFailsUnlessDetectionIsOff) {
  const std::string jpeg = Fixture("jpeg_content.png");
  EXPECT_EQ(image::DetectImageKind(jpeg), TImageKind::Jpeg);
  // The bytes are JPEG under a PNG name: the PNG read fails, detection picks JPEG and the 64×48
  // picture comes back.
  EXPECT_EQ(DecodeImage(jpeg, TImageKind::Png).size(), QSize(64, 48));
  // With detection off, only the named kind is tried, so the same bytes give a null image.
  EXPECT_TRUE(DecodeImage(jpeg, TImageKind::Png, false).isNull());
  EXPECT_EQ(DecodeImage(Fixture("good.bmp"), TImageKind::Unknown).size(), QSize(8, 6));
}

TEST(ImageCodec, OtherKindsAreNeverRead) {
  const std::string gif = Fixture("damaged_gif_content.png");
  EXPECT_EQ(image::DetectImageKind(gif), TImageKind::Unknown);
  for (TImageKind kind : {TImageKind::Unknown, TImageKind::Png, TImageKind::Bmp, TImageKind::Jpeg})
    EXPECT_TRUE(DecodeImage(gif, kind).isNull());
}

TEST(ImageCodec, EncodeRefusesAnEmptyPictureOrUnknownKind) {
  EXPECT_TRUE(image::EncodeImage(QImage(), TImageKind::Png).isEmpty());
  QImage one(1, 1, QImage::Format_RGB32);
  one.fill(Qt::red);
  EXPECT_TRUE(image::EncodeImage(one, TImageKind::Unknown).isEmpty());
  EXPECT_FALSE(image::EncodeImage(one, TImageKind::Bmp).isEmpty());
}

}  // namespace
