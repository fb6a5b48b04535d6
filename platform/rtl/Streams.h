// Byte streams of the platform: the abstract TStream, TMemoryStream and TFileStream.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/rtl/UnicodeString.h"

enum TSeekOrigin { soBeginning = 0, soCurrent = 1, soEnd = 2 };

class TStream {
public:
  virtual ~TStream() = default;
  virtual long long Read(void* buffer, long long count) = 0;   // bytes read, 0 at the end
  virtual long long Write(const void* buffer, long long count) = 0;
  virtual long long Seek(long long offset, TSeekOrigin origin) = 0;  // the new position

  long long Position() { return Seek(0, soCurrent); }
  void SetPosition(long long position) { Seek(position, soBeginning); }
  long long Size();
  // Raise EReadError / EWriteError when fewer bytes move than asked.
  void ReadBuffer(void* buffer, long long count);
  void WriteBuffer(const void* buffer, long long count);
  // Copies count bytes from source (all of it from its start when count is 0); returns the bytes copied.
  long long CopyFrom(TStream& source, long long count);
};

class TMemoryStream : public TStream {
public:
  long long Read(void* buffer, long long count) override;
  long long Write(const void* buffer, long long count) override;
  long long Seek(long long offset, TSeekOrigin origin) override;
  void Clear();
  void SetSize(long long size);
  const std::vector<unsigned char>& Bytes() const { return FBytes; }
  void LoadFromFile(const UnicodeString& fileName);
  void SaveToFile(const UnicodeString& fileName) const;

private:
  std::vector<unsigned char> FBytes;
  long long FPosition = 0;
};

enum TFileMode : unsigned { fmOpenRead = 0x0000, fmOpenWrite = 0x0001, fmOpenReadWrite = 0x0002, fmCreate = 0xFF00 };

class TFileStream : public TStream {
public:
  // Raises EFOpenError or EFCreateError naming the file.
  TFileStream(const UnicodeString& fileName, unsigned mode);
  ~TFileStream() override;
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;
  long long Read(void* buffer, long long count) override;
  long long Write(const void* buffer, long long count) override;
  long long Seek(long long offset, TSeekOrigin origin) override;

private:
  std::FILE* FFile = nullptr;
};
