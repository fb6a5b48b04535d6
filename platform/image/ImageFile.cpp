#include "platform/image/ImageFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <exception>
#include <string>
#include <string_view>

#include <QFile>
#include <QIODevice>

#include "platform/rtl/Exception.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/SafeWrite.h"
#include "platform/rtl/SysUtils.h"

namespace image {
namespace {

// Passes the encoder's output to the safe writer in blocks as it comes: a copy of the whole file in memory
// would cost more in fresh pages than the encoding itself, and the rows of a BMP one system call each.
class TSafeWriterDevice final : public QIODevice {
public:
  explicit TSafeWriterDevice(rtl::TSafeFileWriter& writer) : FWriter(writer) {
    FBlock.reserve(kBlockBytes);
    open(QIODevice::WriteOnly);
  }

  bool isSequential() const override { return true; }

  // Writes what is left and raises what the writer raised on the way (a full disk), naming the file.
  void Finish() {
    PassBlock();
    if (FFailure) std::rethrow_exception(FFailure);
  }

protected:
  qint64 readData(char*, qint64) override { return -1; }

  // The writer's exceptions must not run through the encoders' C code: they stop the encoding here.
  qint64 writeData(const char* data, qint64 size) override {
    const std::string_view bytes(data, static_cast<std::size_t>(size));
    if (FBlock.size() + bytes.size() > kBlockBytes) PassBlock();
    if (bytes.size() >= kBlockBytes) Pass(bytes);
    else if (!FFailure) FBlock.append(bytes);  // within the block reserved at the start
    return FFailure ? -1 : size;
  }

private:
  static constexpr std::size_t kBlockBytes = 64 * 1024;

  void Pass(std::string_view bytes) noexcept {
    if (bytes.empty() || FFailure) return;
    try {
      FWriter.Write(bytes);
    } catch (...) {
      FFailure = std::current_exception();
    }
  }
  void PassBlock() noexcept {
    Pass(FBlock);
    FBlock.clear();
  }

  rtl::TSafeFileWriter& FWriter;
  std::string FBlock;
  std::exception_ptr FFailure;
};

}  // namespace

QImage ReadImageFile(const UnicodeString& path, TImageKind named, bool detect, UnicodeString* failure) {
  const rtl::TRegularFile file(path);
  if (!file.IsOpen()) {
    if (failure) *failure = file.Failure();
    return {};
  }
  return ReadImageFile(file, named, detect, failure);
}

QImage ReadImageFile(const rtl::TRegularFile& file, TImageKind named, bool detect, UnicodeString* failure) {
  const auto fail = [failure](const UnicodeString& reason) {
    if (failure) *failure = reason;
    return QImage();
  };
  if (file.Size() > kMaxImageFileBytes) return fail(rtl::SystemErrorText(EFBIG));
  // Read, not mapped: a file cut short by another program meanwhile only reads short here, where a
  // mapping would end the program at the first page past the new end.
  QFile device;
  if (!device.open(file.Fd(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
    return fail(device.errorString().toStdWString());
  QImage picture = DecodeImage(device, named, detect);
  if (picture.isNull()) {
    struct stat now {};
    if (::fstat(file.Fd(), &now) == 0 && now.st_size < file.Size())
      return fail(rtl::kFileCutShort);
    if (device.error() == QFileDevice::ReadError) return fail(device.errorString().toStdWString());
  }
  return picture;
}

void WriteImageFile(const UnicodeString& path, const QImage& picture, TImageKind kind) {
  if (picture.isNull() || picture.width() == 0 || picture.height() == 0)
    throw Exception(Format(L"Cannot write the image file %s: the image is empty.", ShownQuoted(path)));
  rtl::TSafeFileWriter writer(path);
  TSafeWriterDevice device(writer);
  const bool encoded = EncodeImage(picture, kind, device);
  device.Finish();
  if (!encoded)
    throw Exception(Format(L"Cannot write the image file %s: the image could not be encoded.", ShownQuoted(path)));
  writer.Commit();
}

}  // namespace image
