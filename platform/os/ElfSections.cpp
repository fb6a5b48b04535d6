/*
 * Finds a named section of an ELF file by walking its headers through a TByteReader. The
 * identification bytes choose the 32- or 64-bit field offsets and the byte order, the file header
 * leads to the section table, and each entry's name is looked up in the names section. The
 * matching section is returned as a slice of the file. A field that cannot be read, or headers
 * that do not fit together, give nothing rather than an error.
 */
#include "platform/os/ElfSections.h"

#include <cstdint>

namespace os {
namespace {

// Sections of this type occupy no bytes in the file, so their offset and size point at nothing to
// return.
constexpr std::uint32_t kNoBits = 8;
constexpr std::uint16_t kExtendedIndex = 0xFFFF;

// Field offsets of the 32-bit and 64-bit layouts.
struct TLayout {
  std::uint64_t SectionTable, EntrySize, Count, NamesIndex;      // in the file header
  std::uint64_t Type, Link, Offset, Size;                        // in a section header
};
constexpr TLayout kElf32{0x20, 0x2E, 0x30, 0x32, 0x04, 0x18, 0x10, 0x14};
constexpr TLayout kElf64{0x28, 0x3A, 0x3C, 0x3E, 0x04, 0x28, 0x18, 0x20};

}  // namespace

std::optional<std::string_view> FindElfSection(std::string_view file, std::string_view name) {
  return FindElfSection(TByteReader(file), name);
}

std::optional<std::string_view> FindElfSection(const TByteReader& file, std::string_view name) {
  const auto ident = file.Slice(0, 6);
  if (!ident || ident->substr(0, 4) != "\x7F" "ELF") return std::nullopt;
  const char width = (*ident)[4], order = (*ident)[5];
  const bool wide = width == 2;
  if (!wide && width != 1) return std::nullopt;
  if (order != 1 && order != 2) return std::nullopt;
  const TByteReader r = file.InByteOrder(order == 2);
  const TLayout& l = wide ? kElf64 : kElf32;
  auto address = [&](std::uint64_t at) { return wide ? r.U64(at) : std::optional<std::uint64_t>(r.U32(at)); };

  auto table = address(l.SectionTable);
  auto entrySize = r.U16(l.EntrySize);
  auto count16 = r.U16(l.Count);
  auto namesIndex16 = r.U16(l.NamesIndex);
  // An entry must reach past its size field, the last one read: 0x20 + 8 = 40 bytes for 64 bits,
  // 0x14 + 4 = 24 for 32. A zero table offset means the file has no section table.
  if (!table || !entrySize || !count16 || !namesIndex16 || *table == 0 || *entrySize < l.Size + (wide ? 8 : 4))
    return std::nullopt;
  // Files with very many sections keep the real count and names index in the first section header.
  std::uint64_t count = *count16;
  std::uint64_t namesIndex = *namesIndex16;
  if (count == 0) {
    auto real = address(*table + l.Size);
    if (!real) return std::nullopt;
    count = *real;
  }
  if (namesIndex == kExtendedIndex) {
    auto real = r.U32(*table + l.Link);
    if (!real) return std::nullopt;
    namesIndex = *real;
  }
  // Each entry takes entrySize bytes of the file, so a count above size / entrySize cannot fit and
  // is refused before the loop runs.
  if (count > r.Size() / *entrySize || namesIndex >= count) return std::nullopt;

  auto sectionBytes = [&](std::uint64_t index) -> std::optional<std::string_view> {
    std::uint64_t header = *table + index * *entrySize;
    auto type = r.U32(header + l.Type);
    auto offset = address(header + l.Offset);
    auto size = address(header + l.Size);
    if (!type || !offset || !size || *type == kNoBits) return std::nullopt;
    return r.Slice(*offset, *size);
  };
  auto names = sectionBytes(namesIndex);
  if (!names) return std::nullopt;
  for (std::uint64_t i = 0; i < count; ++i) {
    auto nameOffset = r.U32(*table + i * *entrySize);
    if (!nameOffset || *nameOffset >= names->size()) continue;
    std::string_view sectionName = names->substr(*nameOffset);
    // The name ends at its first nul, or at the end of the names section when no nul follows.
    sectionName = sectionName.substr(0, sectionName.find('\0'));
    if (sectionName == name) return sectionBytes(i);
  }
  return std::nullopt;
}

}  // namespace os
