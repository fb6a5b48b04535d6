// The platform's bitmap: a picture of pixels held as a QImage (32 bits a pixel, opaque unless it came
// with an alpha channel), sized within the limits of ImageCodec.h. Draw on it with a QPainter on
// Image(); its stream and file form is BMP, as the stored forms and Windows programs keep bitmaps.
#pragma once

#include <QImage>

#include "platform/vcl/Graphics.h"
#include "platform/vcl/Picture.h"

class TBitmap : public TGraphic {
  VX_CLASS(TBitmap, TGraphic)
public:
  TBitmap() = default;
  // A bitmap of that size, white. Raises EInvalidGraphic beyond the size limits.
  TBitmap(int width, int height);
  // Takes the picture as it is (converted to 32 bits a pixel).
  explicit TBitmap(const QImage& picture);

  int Width() const override { return FImage.width(); }
  int Height() const override { return FImage.height(); }
  bool Empty() const override { return FImage.isNull() || FImage.width() == 0 || FImage.height() == 0; }
  // Keeps the pixels that stay inside, the new ones white; 0 in either side empties the bitmap.
  // Raises EInvalidGraphic for a negative size or one beyond the limits.
  void SetSize(int width, int height);
  void SetWidth(int width) { SetSize(width, Height()); }
  void SetHeight(int height) { SetSize(Width(), height); }

  // The colour of a pixel as 0x00BBGGRR, as Windows colours are written; clNone outside the bitmap,
  // which no pixel has, so that a point off the picture is told from every colour.
  TColor Pixel(int x, int y) const;
  // Sets a pixel, opaque; nothing outside the bitmap.
  void SetPixel(int x, int y, TColor color);
  void Fill(TColor color);

  const QImage& Image() const { return FImage; }
  // For painting: call Modified() when done so that pictures showing the bitmap update.
  QImage& Image() { return FImage; }
  void SetImage(const QImage& picture);
  void Modified() const { Changed(); }

  void Assign(const TPersistent* source) override;
  std::unique_ptr<TGraphic> Clone() const override;
  // BMP bytes; LoadFromStream reads to the end of the stream and raises EInvalidGraphic for anything
  // but a sound BMP, leaving the bitmap as it was.
  void SaveToStream(TStream& stream) const override;
  void LoadFromStream(TStream& stream) override;
  // As a BMP file, written safely; raise Exception naming the file.
  void SaveToFile(const UnicodeString& fileName) const;
  void LoadFromFile(const UnicodeString& fileName);

private:
  QImage FImage;
};
