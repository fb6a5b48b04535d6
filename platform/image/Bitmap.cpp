/*
 * Implements TBitmap on its QImage FImage. Every picture taken in (constructor, SetImage, Assign,
 * LoadFromStream, LoadFromFile) passes through ThirtyTwoBits, so FImage is either null or 32 bits
 * a pixel within the size limits. Changes to pixels or size call Changed(). The stream and file
 * forms are BMP, made and read through the image codec; the loads raise before SetImage, so a
 * failed load keeps the old picture.
 */
#include "platform/image/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/image/ImageCodec.h"
#include "platform/image/ImageFile.h"
#include "platform/rtl/SysUtils.h"

VX_IMPLEMENT_CLASS(TBitmap, TGraphic)

namespace {

// The picture as the bitmap holds it; raises EInvalidGraphic for one beyond the size limits.
QImage ThirtyTwoBits(const QImage& picture) {
  // A null picture stays null rather than being refused by ImageSizeAllowed for its zero size.
  if (picture.isNull()) return {};
  if (!image::ImageSizeAllowed(picture.width(), picture.height()))
    throw EInvalidGraphic(Format(L"Bitmap size %d x %d is not allowed", picture.width(), picture.height()));
  // ARGB32 only when the picture has alpha, otherwise opaque RGB32; a picture already in that
  // format is returned without conversion.
  const QImage::Format format = picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
  return picture.format() == format ? picture : picture.convertToFormat(format);
}

QRgb ToRgb(TColor color) {
  // TColor keeps red in its low byte: 0x0000FF gives qRgb(255, 0, 0).
  const int rgb = ColorToRGB(color);
  return qRgb(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

}  // namespace

TBitmap::TBitmap(int width, int height) { SetSize(width, height); }

TBitmap::TBitmap(const QImage& picture) : FImage(ThirtyTwoBits(picture)) {}

void TBitmap::SetSize(int width, int height) {
  // The same size returns early, so no Changed() is signalled.
  if (width == Width() && height == Height()) return;
  // The size limit is checked only when both sides are positive; a zero side just empties the
  // bitmap.
  if (width < 0 || height < 0 || ((width > 0 && height > 0) && !image::ImageSizeAllowed(width, height)))
    throw EInvalidGraphic(Format(L"Bitmap size %d x %d is not allowed", width, height));
  if (width == 0 || height == 0) {
    FImage = QImage();
  } else {
    // The old format is kept, and both formats used here are 4 bytes a pixel, which the row copy
    // below relies on.
    QImage resized(width, height, FImage.isNull() ? QImage::Format_RGB32 : FImage.format());
    // QImage comes back null when its memory cannot be allocated.
    if (resized.isNull()) throw EInvalidGraphic(Format(L"Not enough memory for a bitmap of %d x %d", width, height));
    resized.fill(Qt::white);
    if (!FImage.isNull()) {
      // Growing 100 x 50 to 80 x 60 copies 50 rows of 320 bytes; the rest stays white.
      const int rows = std::min(height, FImage.height());
      const auto bytes = static_cast<std::size_t>(std::min(width, FImage.width())) * 4;
      for (int y = 0; y < rows; ++y) std::memcpy(resized.scanLine(y), FImage.constScanLine(y), bytes);
    }
    FImage = std::move(resized);
  }
  Changed();
}

TColor TBitmap::Pixel(int x, int y) const {
  // valid() is also false on a null image.
  if (!FImage.valid(x, y)) return clNone;
  const QRgb rgb = FImage.pixel(x, y);
  // The reverse of ToRgb; alpha is dropped.
  return static_cast<TColor>(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16));
}

void TBitmap::SetPixel(int x, int y, TColor color) {
  if (!FImage.valid(x, y)) return;
  FImage.setPixel(x, y, ToRgb(color));
  Changed();
}

void TBitmap::Fill(TColor color) {
  if (FImage.isNull()) return;
  FImage.fill(ToRgb(color));
  Changed();
}

void TBitmap::SetImage(const QImage& picture) {
  FImage = ThirtyTwoBits(picture);
  Changed();
}

void TBitmap::Assign(const TPersistent* source) {
  // A TPicture with no graphic, or holding a bitmap, is assigned through that graphic; a null
  // graphic empties the bitmap.
  if (!source) SetImage(QImage());
  else if (auto* bitmap = dynamic_cast<const TBitmap*>(source)) SetImage(bitmap->FImage);
  else if (auto* picture = dynamic_cast<const TPicture*>(source); picture && (!picture->Graphic() ||
           dynamic_cast<const TBitmap*>(picture->Graphic())))
    Assign(picture->Graphic());
  else TGraphic::Assign(source);
}

std::unique_ptr<TGraphic> TBitmap::Clone() const { return std::make_unique<TBitmap>(FImage); }

void TBitmap::SaveToStream(TStream& stream) const {
  if (Empty()) return;  // an empty bitmap writes nothing: it has no picture to store
  const QByteArray bytes = image::EncodeImage(FImage, image::TImageKind::Bmp);
  if (bytes.isEmpty()) throw EInvalidGraphic(L"The bitmap could not be encoded");
  stream.WriteBuffer(bytes.constData(), bytes.size());
}

void TBitmap::LoadFromStream(TStream& stream) {
  const EInvalidGraphic invalid(L"Bitmap image is not valid");
  // The headers first: a stream stating a picture beyond the size limits is refused before the rest is
  // read, and one longer than any image file may be is refused once that much was read.
  std::string bytes(image::kBmpHeadBytes, '\0');
  // The buffer shrinks to what was read, a negative count taken as none, so a short stream fails
  // BmpHeadAllowed.
  bytes.resize(static_cast<std::size_t>(std::max(0LL, stream.Read(bytes.data(), image::kBmpHeadBytes))));
  if (!image::BmpHeadAllowed(bytes)) throw invalid;
  char chunk[65536];
  for (long long got; (got = stream.Read(chunk, sizeof chunk)) > 0;) {
    // Checked before appending, so the buffer never grows past the limit.
    if (static_cast<long long>(bytes.size()) + got > image::kMaxImageFileBytes) throw invalid;
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
  // Detection off: only a BMP is accepted.
  QImage picture = image::DecodeImage(bytes, image::TImageKind::Bmp, false);
  if (picture.isNull()) throw invalid;
  SetImage(picture);
}

void TBitmap::SaveToFile(const UnicodeString& fileName) const {
  image::WriteImageFile(fileName, FImage, image::TImageKind::Bmp);
}

void TBitmap::LoadFromFile(const UnicodeString& fileName) {
  UnicodeString failure;
  QImage picture = image::ReadImageFile(fileName, image::TImageKind::Bmp, false, &failure);
  const UnicodeString shown = ShownQuoted(fileName);
  // A failure text means the file could not be read; an empty picture without one means its bytes
  // are not a valid BMP.
  if (!failure.IsEmpty()) throw EFOpenError(L"Cannot open file " + shown + L". " + failure);
  if (picture.isNull()) throw EInvalidGraphic(L"Bitmap image is not valid: " + shown);
  SetImage(picture);
}
