// Any bytes as an image file, named each of the three kinds, read with detection of the content: the
// size checks must stop every oversized header before Qt allocates, and nothing may read past the bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/image/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (image::TImageKind named : {image::TImageKind::Png, image::TImageKind::Bmp, image::TImageKind::Jpeg}) {
    const QImage picture = image::DecodeImage(bytes, named);
    if (!picture.isNull() && !image::ImageSizeAllowed(picture.width(), picture.height())) __builtin_trap();
  }
  return 0;
}
