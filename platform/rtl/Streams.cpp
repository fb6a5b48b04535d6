/*
 * TStream's helpers build sizes, exact reads and writes, and copies from the three virtual calls
 * Read, Write and Seek. TMemoryStream serves these calls from a byte vector and a position, and
 * TFileStream from a stdio FILE. Existing files are opened through TRegularFile, so only regular
 * files are read, and memory streams save through WriteFileSafely.
 */
#include "platform/rtl/Streams.h"

#include <algorithm>
#include <cstring>

#include "platform/rtl/Exception.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/RegularFile.h"
#include "platform/rtl/SafeWrite.h"
#include "platform/rtl/SysUtils.h"

// Puts the position back afterwards; a file stream whose seek fails reports -1 as its size.
long long TStream::Size() {
  long long here = Position();
  long long end = Seek(0, soEnd);
  Seek(here, soBeginning);
  return end;
}

void TStream::ReadBuffer(void* buffer, long long count) {
  if (count > 0 && Read(buffer, count) != count) throw EReadError(L"Stream read error");
}

void TStream::WriteBuffer(const void* buffer, long long count) {
  if (count > 0 && Write(buffer, count) != count) throw EWriteError(L"Stream write error");
}

// A source shorter than count makes ReadBuffer raise EReadError after the chunks before it were
// already written.
long long TStream::CopyFrom(TStream& source, long long count) {
  if (count == 0) {
    source.SetPosition(0);
    count = source.Size();
  }
  char chunk[65536];
  long long done = 0;
  while (done < count) {
    long long n = std::min<long long>(sizeof chunk, count - done);
    source.ReadBuffer(chunk, n);
    WriteBuffer(chunk, n);
    done += n;
  }
  return done;
}

long long TMemoryStream::Read(void* buffer, long long count) {
  // The position may lie past the end, since Seek does not clamp there: size 10 at position 12
  // gives available -2 and so 0 bytes read.
  long long available = static_cast<long long>(FBytes.size()) - FPosition;
  long long n = std::max<long long>(0, std::min(count, available));
  if (n > 0) std::memcpy(buffer, FBytes.data() + FPosition, static_cast<std::size_t>(n));
  FPosition += n;
  return n;
}

long long TMemoryStream::Write(const void* buffer, long long count) {
  if (count <= 0) return 0;
  // Writing past the end grows the vector and resize zero-fills the gap: size 4, position 8 and 2
  // bytes give size 10 with bytes 4 to 7 zero.
  if (FPosition + count > static_cast<long long>(FBytes.size())) FBytes.resize(static_cast<std::size_t>(FPosition + count));
  std::memcpy(FBytes.data() + FPosition, buffer, static_cast<std::size_t>(count));
  FPosition += count;
  return count;
}

long long TMemoryStream::Seek(long long offset, TSeekOrigin origin) {
  long long base = origin == soBeginning ? 0 : origin == soCurrent ? FPosition : static_cast<long long>(FBytes.size());
  // Clamped only at 0: Seek(-5, soBeginning) gives 0, while a position past the end is allowed.
  FPosition = std::max<long long>(0, base + offset);
  return FPosition;
}

void TMemoryStream::Clear() {
  FBytes.clear();
  FPosition = 0;
}

void TMemoryStream::SetSize(long long size) {
  FBytes.resize(static_cast<std::size_t>(std::max<long long>(0, size)));
  FPosition = std::min<long long>(FPosition, static_cast<long long>(FBytes.size()));
}

void TMemoryStream::LoadFromFile(const UnicodeString& fileName) {
  // Opened before Clear, so a file that cannot be opened raises and leaves the content as it was.
  TFileStream file(fileName, fmOpenRead);
  Clear();
  CopyFrom(file, 0);
  FPosition = 0;
}

void TMemoryStream::SaveToFile(const UnicodeString& fileName) const {
  rtl::WriteFileSafely(fileName, std::string_view(reinterpret_cast<const char*>(FBytes.data()), FBytes.size()));
}

TFileStream::TFileStream(const UnicodeString& fileName, unsigned mode) {
  const std::string path = rtl::ToNativePath(fileName);
  const UnicodeString shown = L" file " + ShownQuoted(fileName) + L". ";
  if (mode == fmCreate) {
    FFile = std::fopen(path.c_str(), "w+b");
    if (!FFile) throw EFCreateError(L"Cannot create" + shown + rtl::LastSystemErrorText());
    return;
  }
  // fmCreate is tested first because its low bits are zero and would read as fmOpenRead;
  // fmOpenWrite and fmOpenReadWrite both open for reading and writing.
  const bool readOnly = (mode & 3) == fmOpenRead;
  rtl::TRegularFile file(fileName, readOnly ? O_RDONLY : O_RDWR);
  if (!file.IsOpen()) throw EFOpenError(L"Cannot open" + shown + file.Failure());
  FFile = ::fdopen(file.Fd(), readOnly ? "rb" : "r+b");
  if (!FFile) throw EFOpenError(L"Cannot open" + shown + rtl::LastSystemErrorText());
  // Only now does the FILE own the descriptor; had fdopen failed, file's destructor would have
  // closed it.
  file.Release();
}

TFileStream::~TFileStream() {
  if (FFile) std::fclose(FFile);
}

long long TFileStream::Read(void* buffer, long long count) {
  return count > 0 ? static_cast<long long>(std::fread(buffer, 1, static_cast<std::size_t>(count), FFile)) : 0;
}

long long TFileStream::Write(const void* buffer, long long count) {
  return count > 0 ? static_cast<long long>(std::fwrite(buffer, 1, static_cast<std::size_t>(count), FFile)) : 0;
}

long long TFileStream::Seek(long long offset, TSeekOrigin origin) {
  int whence = origin == soBeginning ? SEEK_SET : origin == soCurrent ? SEEK_CUR : SEEK_END;
  if (fseeko(FFile, offset, whence) != 0) return -1;
  return ftello(FFile);
}
