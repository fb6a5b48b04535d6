// Bounds-checked reads of integers and slices from the bytes of a file whose layout we parse ourselves
// (executable headers, version blocks), held in memory or read from the file as asked for: a damaged or
// hostile file makes a read fail, never overrun.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/os/FileBytes.h"

namespace os {

class TByteReader {
public:
  explicit TByteReader(std::string_view data, bool bigEndian = false) : FData(data), FBigEndian(bigEndian) {}
  // Reads from the file as it goes; the file's reader must outlive this one and the slices it gave.
  explicit TByteReader(TFileBytes& file, bool bigEndian = false) : FFile(&file), FBigEndian(bigEndian) {}

  // The same bytes, read in the given byte order.
  TByteReader InByteOrder(bool bigEndian) const {
    TByteReader reader = *this;
    reader.FBigEndian = bigEndian;
    return reader;
  }

  std::optional<std::uint16_t> U16(std::uint64_t offset) const { return Read(offset, 2); }
  std::optional<std::uint32_t> U32(std::uint64_t offset) const { return Read(offset, 4); }
  std::optional<std::uint64_t> U64(std::uint64_t offset) const { return Read(offset, 8); }
  std::optional<std::string_view> Slice(std::uint64_t offset, std::uint64_t size) const {
    if (FFile) return FFile->Read(offset, size);
    if (offset > FData.size() || size > FData.size() - offset) return std::nullopt;
    return FData.substr(offset, size);
  }
  std::uint64_t Size() const { return FFile ? FFile->Size() : FData.size(); }

private:
  std::optional<std::uint64_t> Read(std::uint64_t offset, unsigned width) const {
    auto bytes = Slice(offset, width);
    if (!bytes) return std::nullopt;
    std::uint64_t value = 0;
    for (unsigned i = 0; i < width; ++i) {
      unsigned char b = static_cast<unsigned char>((*bytes)[FBigEndian ? i : width - 1 - i]);
      value = (value << 8) | b;
    }
    return value;
  }

  std::string_view FData;
  TFileBytes* FFile = nullptr;
  bool FBigEndian;
};

}  // namespace os
