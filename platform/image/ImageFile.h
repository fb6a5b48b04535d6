// Image files: read through their descriptor as they are decoded (regular files only; a file that shrinks
// meanwhile is an error, not a fault), written whole through the safe-write routine so that a failure
// leaves an existing file as it was.
#pragma once

#include <QImage>

#include "platform/image/ImageCodec.h"
#include "platform/rtl/RegularFile.h"
#include "platform/rtl/UnicodeString.h"

namespace image {

// The picture in the file (Windows-style paths accepted), read as DecodeImage reads bytes; an empty image
// for a damaged file or one of another kind. A file that cannot be read also gives an empty image, and
// failure, when given, the reason in the system's words: missing, permission denied, a folder or anything
// else than a regular file, larger than any image may be, or cut short while it was read.
QImage ReadImageFile(const UnicodeString& path, TImageKind named, bool detect = true, UnicodeString* failure = nullptr);
// The same for a file already open, read from its start; cut short means shorter than when it was opened.
QImage ReadImageFile(const rtl::TRegularFile& file, TImageKind named, bool detect = true,
                     UnicodeString* failure = nullptr);

// Writes picture as a file of that kind. Raises Exception naming the file and the reason: an empty
// picture, one that cannot be encoded, a folder that cannot take the file, a full disk.
void WriteImageFile(const UnicodeString& path, const QImage& picture, TImageKind kind);

}  // namespace image
