#include "platform/image/ImageCodec.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include "platform/os/LargeMemory.h"

namespace image {
namespace {

const char* QtFormat(TImageKind kind) {
  switch (kind) {
    case TImageKind::Bmp: return "bmp";
    case TImageKind::Jpeg: return "jpeg";
    case TImageKind::Png: return "png";
    default: return nullptr;
  }
}

std::uint32_t Le32(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}
std::uint16_t Le16(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8));
}
unsigned Byte(std::string_view b, std::size_t at) { return static_cast<unsigned char>(b[at]); }

// What the headers at the start of a BMP file state.
struct TBmpHeader {
  std::uint64_t Offset, HeaderSize;
  long long Width, Height;
  unsigned BitCount, Compression;
};

// The headers, when the bytes start with whole ones that state a picture within the size limits.
bool ReadBmpHeader(std::string_view b, TBmpHeader& h) {
  if (b.size() < 26 || b.substr(0, 2) != "BM") return false;
  h.Offset = Le32(b, 10);
  h.HeaderSize = Le32(b, 14);
  h.Compression = 0;
  if (h.HeaderSize == 12) {
    h.Width = Le16(b, 18);
    h.Height = Le16(b, 20);
    h.BitCount = Le16(b, 24);
  } else {
    if (h.HeaderSize < 40 || b.size() < kBmpHeadBytes) return false;
    h.Width = static_cast<std::int32_t>(Le32(b, 18));
    const auto rawHeight = static_cast<std::int32_t>(Le32(b, 22));
    if (rawHeight == INT_MIN) return false;
    h.Height = rawHeight < 0 ? -static_cast<long long>(rawHeight) : rawHeight;
    h.BitCount = Le16(b, 28);
    h.Compression = Le32(b, 30);
  }
  return ImageSizeAllowed(h.Width, h.Height);
}

// The BMP headers (head, the file's first bytes) agree with the file of that size: sizes within limits,
// pixel data inside the file. Qt's reader would otherwise negate a height of INT_MIN or hand back a
// picture whose rows were never in the file.
bool BmpFramingSound(std::string_view head, std::uint64_t fileSize) {
  TBmpHeader h;
  if (!ReadBmpHeader(head, h)) return false;
  if (h.Offset < 14 + h.HeaderSize || h.Offset >= fileSize) return false;
  if (h.Compression == 0 || h.Compression == 3 || h.Compression == 6) {  // rows stored whole, uncompressed
    if (h.BitCount == 0 || h.BitCount > 32) return false;
    const std::uint64_t row = ((static_cast<std::uint64_t>(h.Width) * h.BitCount + 31) / 32) * 4;
    if (h.Offset + row * static_cast<std::uint64_t>(h.Height) > fileSize) return false;
  }
  return true;
}

// A JPEG's scan runs to the end-of-image marker; libjpeg would quietly fill a cut scan with grey. Markers
// are walked so that a thumbnail's own markers inside an application segment are not taken for the scan.
bool JpegFramingSound(std::string_view b) {
  if (b.size() < 4 || Byte(b, 0) != 0xFF || Byte(b, 1) != 0xD8) return false;
  std::size_t pos = 2;
  while (pos + 4 <= b.size()) {
    if (Byte(b, pos) != 0xFF) return false;
    const unsigned marker = Byte(b, pos + 1);
    if (marker == 0xFF) {  // fill byte
      ++pos;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
      pos += 2;
      continue;
    }
    const std::size_t length = (Byte(b, pos + 2) << 8) | Byte(b, pos + 3);
    if (length < 2) return false;
    pos += 2 + length;
    if (marker == 0xDA) {
      // Inside the entropy-coded data a 0xFF byte is always followed by 0x00 or a restart marker,
      // so the first end-of-image marker after the first scan is the real one (later scans included).
      if (pos > b.size()) return false;
      return b.find("\xFF\xD9", pos) != std::string_view::npos;
    }
  }
  return false;
}

// Up to count bytes of the device from a place; fewer where it ends.
QByteArray ReadAt(QIODevice& device, qint64 at, qint64 count) {
  if (!device.seek(at)) return {};
  return device.read(count);
}

std::string_view View(const QByteArray& bytes) { return {bytes.constData(), static_cast<std::size_t>(bytes.size())}; }

// Pixel memory owned by the picture made on it.
struct TPixelBlock {
  void* Address;
  std::size_t Bytes;
  ~TPixelBlock() { os::FreeLarge(Address, Bytes); }
};

void FreePixelBlock(void* info) { delete static_cast<TPixelBlock*>(info); }

// A blank picture for the reader to fill: Qt's readers keep a picture of the size and format they would
// make themselves, and this one lies in huge pages, which spares the page faults of a fresh heap block of
// tens of megabytes (as long again as decoding a BMP or JPEG). Only for 32-bit formats, which carry no
// colour table; for the rest, or without the memory, the reader makes its own picture as before.
QImage BlankPicture(QSize size, QImage::Format format) {
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 && format != QImage::Format_ARGB32_Premultiplied)
    return {};
  const auto bytes = static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height()) * 4;
  std::unique_ptr<TPixelBlock> block;
  try {
    block.reset(new TPixelBlock{os::AllocateLarge(bytes), bytes});
  } catch (const std::bad_alloc&) {
    return {};
  }
  QImage picture(static_cast<uchar*>(block->Address), size.width(), size.height(),
                 static_cast<qsizetype>(size.width()) * 4, format, FreePixelBlock, block.get());
  if (!picture.isNull()) block.release();  // the picture frees it now
  return picture;
}

// The picture the device holds from its start, as Qt's reader of that kind reads it.
QImage Read(QIODevice& device, TImageKind kind) {
  if (!device.seek(0)) return {};
  QImageReader reader(&device, QtFormat(kind));
  reader.setAutoDetectImageFormat(false);
  if (!reader.canRead()) return {};
  const QSize size = reader.size();
  if (!size.isValid() || !ImageSizeAllowed(size.width(), size.height())) return {};
  QImage picture = BlankPicture(size, reader.imageFormat());
  if (!reader.read(&picture) || picture.size() != size) return {};
  return picture;
}

// The framing is checked first. A BMP's rows and a PNG's chunks are read from the device as they are
// decoded (a file is not copied whole first); a JPEG is checked on all its bytes, few beside its pixels.
QImage DecodeAs(QIODevice& device, TImageKind kind) {
  switch (kind) {
    case TImageKind::Bmp:
      if (!BmpFramingSound(View(ReadAt(device, 0, kBmpHeadBytes)), static_cast<std::uint64_t>(device.size())))
        return {};
      return Read(device, kind);
    case TImageKind::Jpeg: {
      auto* buffer = qobject_cast<QBuffer*>(&device);
      QByteArray bytes = buffer ? buffer->data() : ReadAt(device, 0, device.size());
      if (!JpegFramingSound(View(bytes))) return {};
      QBuffer inMemory(&bytes);
      inMemory.open(QIODevice::ReadOnly);
      return Read(inMemory, kind);
    }
    default: return Read(device, kind);  // libpng checks every chunk's length and CRC and fails on a cut stream
  }
}

// Qt's own cap on one picture's memory must not refuse what our limits allow (2^27 pixels of 4 bytes).
void RaiseAllocationLimit() {
  constexpr int kNeededMegabytes = static_cast<int>(kMaxImagePixels * 4 / (1024 * 1024)) + 1;
  if (QImageReader::allocationLimit() < kNeededMegabytes) QImageReader::setAllocationLimit(kNeededMegabytes);
}

}  // namespace

bool BmpHeadAllowed(std::string_view head) {
  TBmpHeader h;
  return ReadBmpHeader(head, h);
}

bool ImageSizeAllowed(long long width, long long height) {
  return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
         width * height <= kMaxImagePixels;
}

TImageKind DetectImageKind(QIODevice& device) { return DetectImageKind(View(ReadAt(device, 0, 8))); }

TImageKind DetectImageKind(std::string_view b) {
  if (b.size() >= 8 && b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1A\n", 8)) return TImageKind::Png;
  if (b.size() >= 3 && Byte(b, 0) == 0xFF && Byte(b, 1) == 0xD8 && Byte(b, 2) == 0xFF) return TImageKind::Jpeg;
  if (b.size() >= 2 && b.substr(0, 2) == "BM") return TImageKind::Bmp;
  return TImageKind::Unknown;
}

QImage DecodeImage(std::string_view bytes, TImageKind named, bool detect) {
  QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  return DecodeImage(buffer, named, detect);
}

QImage DecodeImage(QIODevice& device, TImageKind named, bool detect) {
  RaiseAllocationLimit();
  if (named != TImageKind::Unknown) {
    QImage picture = DecodeAs(device, named);
    if (!picture.isNull() || !detect) return picture;
  }
  if (!detect) return {};
  const TImageKind actual = DetectImageKind(device);
  if (actual == TImageKind::Unknown || actual == named) return {};
  return DecodeAs(device, actual);
}

QByteArray EncodeImage(const QImage& image, TImageKind kind) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!EncodeImage(image, kind, buffer)) return {};
  return bytes;
}

bool EncodeImage(const QImage& image, TImageKind kind, QIODevice& device) {
  if (image.isNull() || !QtFormat(kind)) return false;
  QImageWriter writer(&device, QtFormat(kind));
  if (kind == TImageKind::Jpeg) writer.setQuality(90);
  // Deflate level 4 in place of 6: a quarter faster on large screenshots for files a few percent larger.
  if (kind == TImageKind::Png) writer.setQuality(50);
  return writer.write(image);
}

}  // namespace image
