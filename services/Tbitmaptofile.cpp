#include "services/Tbitmaptofile.h"

#include "platform/image/ImageFile.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/SysUtils.h"

namespace vx {
namespace {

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
    target += L".png";
    code = ifPng;
  }
  if (bitmap.Empty()) throw Exception(Format(L"Cannot save the image to \"%s\": the image is empty.", target));
  if (code == ifPng) {
    QImage picture = bitmap.Image();
    ConvertWhiteColorToTransparent(picture);
    image::WriteImageFile(target, picture, image::TImageKind::Png);
  } else {
    image::WriteImageFile(target, bitmap.Image(), KindOf(code));
  }
}

std::unique_ptr<TBitmap> TBitmapToFile::LoadFrom(const UnicodeString& fileName) {
  const int code = GetImageFormatBasedOnFileExtension(fileName);
  if (code == ifUnknown) return nullptr;
  QImage picture = image::ReadImageFile(fileName, KindOf(code));
  if (picture.isNull()) return nullptr;
  return std::make_unique<TBitmap>(picture);
}

void TBitmapToFile::ConvertWhiteColorToTransparent(QImage& picture) {
  if (picture.isNull()) return;
  if (picture.format() != QImage::Format_ARGB32) picture = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < picture.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x)
      if ((line[x] & 0x00FFFFFFu) == 0x00FFFFFFu) line[x] = 0x00FFFFFFu;
  }
}

}  // namespace vx
