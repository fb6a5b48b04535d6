#include "platform/image/ImageFile.h"

#include "platform/os/MappedFile.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SafeWrite.h"
#include "platform/rtl/SysUtils.h"

namespace image {

QImage ReadImageFile(const UnicodeString& path, TImageKind named, bool detect) {
  os::TMappedFile file(path);
  if (!file.IsOpen()) return {};
  return DecodeImage(file.Bytes(), named, detect);
}

void WriteImageFile(const UnicodeString& path, const QImage& picture, TImageKind kind) {
  if (picture.isNull() || picture.width() == 0 || picture.height() == 0)
    throw Exception(Format(L"Cannot write the image file \"%s\": the image is empty.", path));
  const QByteArray bytes = EncodeImage(picture, kind);
  if (bytes.isEmpty())
    throw Exception(Format(L"Cannot write the image file \"%s\": the image could not be encoded.", path));
  rtl::WriteFileSafely(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace image
