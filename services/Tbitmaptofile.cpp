/*
 * Chooses a file format from the file name's extension, through
 * GetImageFormatBasedOnFileExtension, for both saving and loading. KindOf turns that code into the
 * kind the image file routines take. SaveTo falls back to PNG for any other name and passes PNG
 * pictures through ConvertWhiteColorToTransparent first. LoadFrom refuses unknown extensions
 * before the file is read at all.
 */
#include "services/Tbitmaptofile.h"

#include <algorithm>

#include "platform/image/ImageFile.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/SysUtils.h"

namespace vx {
namespace {

// ifUnknown, like any code not listed, maps to Unknown.
image::TImageKind KindOf(int code) {
  switch (code) {
    case ifBmp: return image::TImageKind::Bmp;
    case ifJpeg: return image::TImageKind::Jpeg;
    case ifPng: return image::TImageKind::Png;
    default: return image::TImageKind::Unknown;
  }
}

}  // namespace

int TBitmapToFile::GetImageFormatBasedOnFileExtension(const UnicodeString& fileName) {
  // For example, "photo.Jpeg" gives ".JPEG" and so ifJpeg, and "photo" gives an empty extension
  // and so ifUnknown.
  const UnicodeString extension = AnsiUpperCase(ExtractFileExt(fileName));
  if (extension == L".PNG") return ifPng;
  if (extension == L".BMP") return ifBmp;
  if (extension == L".JPG" || extension == L".JPEG") return ifJpeg;
  return ifUnknown;
}

void TBitmapToFile::SaveTo(const TBitmap& bitmap, const UnicodeString& fileName) {
  int code = GetImageFormatBasedOnFileExtension(fileName);
  UnicodeString target = fileName;
  if (code == ifUnknown) {
    // The suffix is added, not substituted: "scan" becomes "scan.png" and "scan.gif" becomes
    // "scan.gif.png".
    target += L".png";
    code = ifPng;
  }
  // The empty check comes after the name is settled, so the message names the file that would have
  // been written.
  if (bitmap.Empty())
    throw Exception(Format(L"Cannot save the image to %s: the image is empty.", ShownQuoted(target)));
  if (code == ifPng) {
    QImage picture = bitmap.Image();
    ConvertWhiteColorToTransparent(picture);
    image::WriteImageFile(target, picture, image::TImageKind::Png);
  } else {
    image::WriteImageFile(target, bitmap.Image(), KindOf(code));
  }
}

std::unique_ptr<TBitmap> TBitmapToFile::LoadFrom(const UnicodeString& fileName, UnicodeString* failure) {
  const int code = GetImageFormatBasedOnFileExtension(fileName);
  if (code == ifUnknown) return nullptr;
  QImage picture = image::ReadImageFile(fileName, KindOf(code), true, failure);
  if (picture.isNull()) return nullptr;
  return std::make_unique<TBitmap>(picture);
}

void TBitmapToFile::ConvertWhiteColorToTransparent(QImage& picture) {
  if (picture.isNull()) return;
  // Only the low 24 bits, the RGB of a QRgb, are compared, so white counts whatever its alpha. For
  // example, 0xFFFFFFFF becomes 0x00FFFFFF, which is white with zero alpha, while 0xFFFEFFFF stays
  // as it is.
  const auto isWhite = [](QRgb pixel) { return (pixel & 0x00FFFFFFu) == 0x00FFFFFFu; };
  // A picture without white stays opaque: an alpha channel would only make its file larger and slower.
  // Pictures already in plain 32-bit pixels are searched as they are, without a converted copy.
  const bool plain = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32;
  // Any other format is converted once, and the same copy serves both for the search and for the
  // replacement.
  QImage converted = plain ? QImage() : picture.convertToFormat(QImage::Format_ARGB32);
  const QImage& searched = plain ? picture : converted;
  bool anyWhite = false;
  for (int y = 0; y < searched.height() && !anyWhite; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(searched.constScanLine(y));
    anyWhite = std::any_of(line, line + searched.width(), isWhite);
  }
  // With no white found, the picture keeps its format and pixels unchanged.
  if (!anyWhite) return;
  // RGB32 has no alpha to store, so the picture is converted to ARGB32 before the white pixels are
  // replaced.
  if (plain) converted = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < converted.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(converted.scanLine(y));
    std::replace_if(line, line + converted.width(), isWhite, QRgb(0x00FFFFFFu));
  }
  picture = std::move(converted);
}

}  // namespace vx
