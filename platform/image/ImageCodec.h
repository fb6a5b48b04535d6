// Pictures to and from the bytes of PNG, BMP and JPEG files, on Qt's image readers and writers.
// Every size a file states is checked before anything is allocated for it (65,535 pixels a side,
// 2^27 pixels in all), and the BMP and JPEG framing is checked before decoding, so damaged, truncated
// or hostile files give an empty image, never a huge allocation or a half-decoded picture.
#pragma once

#include <string_view>

#include <QByteArray>
#include <QImage>

class QIODevice;

namespace image {

enum class TImageKind { Unknown, Bmp, Jpeg, Png };

constexpr long long kMaxImageSide = 65535;
constexpr long long kMaxImagePixels = 1LL << 27;

// No file of the three kinds holding a picture within those limits needs more bytes: 8 a pixel is a PNG of
// 16-bit colour and alpha stored without compression.
constexpr long long kMaxImageFileBytes = kMaxImagePixels * 8;

// Whether a picture of that size may be made: both sides positive and within the limits above.
bool ImageSizeAllowed(long long width, long long height);

// The bytes at the start of a BMP file that hold its sizes.
constexpr std::size_t kBmpHeadBytes = 14 + 40;
// Whether the first bytes of a file (kBmpHeadBytes, or all of a shorter file) are the headers of a BMP
// that states a picture within the size limits: a stream can be refused before the rest is read.
bool BmpHeadAllowed(std::string_view head);

// The kind among the three that the bytes are, by their content; Unknown for any other.
TImageKind DetectImageKind(std::string_view bytes);
TImageKind DetectImageKind(QIODevice& device);

// The picture the bytes hold, read as named first; when they are not of that kind and detect is set, as
// the kind their content shows. Only the three kinds are read (a GIF is refused, whatever its name).
// An empty image for anything damaged, truncated, oversized or of another kind.
QImage DecodeImage(std::string_view bytes, TImageKind named, bool detect = true);
// The same for the bytes of a device that can seek, read from its start.
QImage DecodeImage(QIODevice& device, TImageKind named, bool detect = true);

// The bytes of the file of that kind holding image; empty when it cannot be encoded.
// JPEG is written at quality 90, which keeps screenshots' text readable; PNG at deflate level 4.
QByteArray EncodeImage(const QImage& image, TImageKind kind);
// The same bytes written to device as they are made (a file need not be held in memory whole); false when
// the picture cannot be encoded or the device refuses them.
bool EncodeImage(const QImage& image, TImageKind kind, QIODevice& device);

}  // namespace image
