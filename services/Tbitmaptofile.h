// Bitmaps saved as PNG, BMP or JPEG files chosen by the file's extension, and such files loaded back.
#pragma once

#include <memory>

#include <QImage>

#include "platform/image/Bitmap.h"
#include "platform/rtl/UnicodeString.h"

namespace vx {

// The format codes callers store and compare; the numbers are those of the file formats' usual codes.
enum TImageFormatCode : int { ifUnknown = 0, ifBmp = 1, ifJpeg = 3, ifPng = 4 };

class TBitmapToFile {
public:
  TBitmapToFile() = delete;

  // By the extension (".PNG", ".BMP", ".JPG", ".JPEG" without regard to case); ifUnknown otherwise,
  // a name without extension included.
  static int GetImageFormatBasedOnFileExtension(const UnicodeString& fileName);
  // Writes the bitmap as the extension says; any other name gets ".png" appended and is written as
  // PNG. PNG files have white made transparent. Writes through the safe-write routine: an old file stays
  // whole on failure. Raises Exception naming the file and the reason, an empty bitmap included.
  static void SaveTo(const TBitmap& bitmap, const UnicodeString& fileName);
  // The picture of a PNG, BMP or JPEG file, read as its extension says or, failing that, as its content
  // shows; null for any other name (the file is not touched), and for a missing, unreadable, damaged or
  // oversized file. When the file could not be opened or read, failure (when given) says why in the
  // system's words ("Permission denied", "Is a directory").
  static std::unique_ptr<TBitmap> LoadFrom(const UnicodeString& fileName, UnicodeString* failure = nullptr);
  // Makes every white pixel fully transparent; a picture with white gains an alpha channel for it.
  static void ConvertWhiteColorToTransparent(QImage& picture);
};

}  // namespace vx
