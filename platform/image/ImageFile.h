// Image files: read through a read-only mapping (regular files only), written whole through the
// safe-write routine so that a failure leaves an existing file as it was.
#pragma once

#include <QImage>

#include "platform/image/ImageCodec.h"
#include "platform/rtl/UnicodeString.h"

namespace image {

// The picture in the file (Windows-style paths accepted), read as DecodeImage reads bytes; an empty image
// for a missing, unreadable, non-regular or damaged file.
QImage ReadImageFile(const UnicodeString& path, TImageKind named, bool detect = true);

// Writes picture as a file of that kind. Raises Exception naming the file and the reason: an empty
// picture, one that cannot be encoded, a folder that cannot take the file, a full disk.
void WriteImageFile(const UnicodeString& path, const QImage& picture, TImageKind kind);

}  // namespace image
