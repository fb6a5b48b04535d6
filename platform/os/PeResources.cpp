/*
 * Locates the first version resource of a PE image. It follows the DOS header to the PE signature,
 * then reads the optional header to find the resource data directory and the section table. From
 * there it descends the three-level resource tree through PickEntry, and TImage::Offset maps each
 * relative virtual address to a file offset. Any field that cannot be read or does not fit ends
 * the search with nothing.
 */
#include "platform/os/PeResources.h"

#include <cstdint>

namespace os {
namespace {

constexpr std::uint32_t kVersionType = 16;
constexpr std::uint32_t kSubdirectory = 0x80000000u;
constexpr std::uint32_t kFirstVersionId = 1;

struct TImage {
  TByteReader Reader;
  std::uint64_t Sections = 0;
  unsigned SectionCount = 0;

  // The file offset of a relative virtual address, through the section that holds it.
  std::optional<std::uint64_t> Offset(std::uint32_t rva) const {
    for (unsigned i = 0; i < SectionCount; ++i) {
      // Section headers are 40 bytes each, in a table starting at Sections.
      std::uint64_t header = Sections + 40u * i;
      auto virtualSize = Reader.U32(header + 8);
      auto address = Reader.U32(header + 12);
      auto rawSize = Reader.U32(header + 16);
      auto rawPointer = Reader.U32(header + 20);
      if (!virtualSize || !address || !rawSize || !rawPointer) return std::nullopt;
      // A section covers the larger of its virtual and raw sizes. An address past the raw bytes
      // has no file bytes, so it gives nothing.
      std::uint64_t size = std::max(*virtualSize, *rawSize);
      if (rva >= *address && rva - *address < size) {
        std::uint64_t delta = rva - *address;
        if (delta >= *rawSize) return std::nullopt;
        return std::uint64_t{*rawPointer} + delta;
      }
    }
    return std::nullopt;
  }
};

// The data field of the entry of a resource directory with the given id; when the id is only preferred,
// or none is given, the first entry stands in for a missing one.
struct TWanted {
  std::optional<std::uint32_t> Id;
  bool Required;
};

std::optional<std::uint32_t> PickEntry(const TByteReader& reader, std::uint64_t directory, TWanted wanted) {
  auto named = reader.U16(directory + 12);
  auto ids = reader.U16(directory + 14);
  if (!named || !ids) return std::nullopt;
  // Named entries come first, then those with ids; both are scanned together as one run of 8-byte
  // entries after the 16-byte directory header.
  unsigned count = unsigned{*named} + *ids;
  std::optional<std::uint32_t> first;
  for (unsigned i = 0; i < count; ++i) {
    std::uint64_t entry = directory + 16 + 8u * i;
    auto name = reader.U32(entry);
    auto data = reader.U32(entry + 4);
    if (!name || !data) return std::nullopt;
    if (!first) first = data;
    if (wanted.Id && *name == *wanted.Id) return data;
  }
  // Without a match, a required id gives nothing and an optional one gives the first entry's data.
  return wanted.Required ? std::nullopt : first;
}

}  // namespace

std::optional<std::string_view> FindPeVersionResource(std::string_view image) {
  return FindPeVersionResource(TByteReader(image));
}

std::optional<std::string_view> FindPeVersionResource(const TByteReader& bytes) {
  TImage image{bytes};
  const TByteReader& r = image.Reader;
  auto dosSignature = r.Slice(0, 2);
  if (!dosSignature || *dosSignature != "MZ") return std::nullopt;
  auto peOffset = r.U32(0x3C);
  if (!peOffset) return std::nullopt;
  auto signature = r.Slice(*peOffset, 4);
  if (!signature || *signature != std::string_view("PE\0\0", 4)) return std::nullopt;
  const std::uint64_t coff = std::uint64_t{*peOffset} + 4;
  auto sectionCount = r.U16(coff + 2);
  auto optionalSize = r.U16(coff + 16);
  const std::uint64_t optional = coff + 20;
  auto magic = r.U16(optional);
  if (!sectionCount || !optionalSize || !magic) return std::nullopt;
  // The data directories follow the 32-bit or the 64-bit form of the optional header.
  std::uint64_t directories = *magic == 0x10B ? 96 : *magic == 0x20B ? 112 : 0;
  if (directories == 0) return std::nullopt;
  auto directoryCount = r.U32(optional + directories - 4);
  // The resource directory is the third data directory, 8 bytes each. So the count must be at
  // least 3, and the entry must lie within the optional header.
  const std::uint64_t resourceEntry = optional + directories + 2 * 8;
  if (!directoryCount || *directoryCount < 3 || resourceEntry + 8 > optional + *optionalSize) return std::nullopt;
  auto resourceRva = r.U32(resourceEntry);
  if (!resourceRva || *resourceRva == 0) return std::nullopt;
  // The section table follows the optional header, whose size the COFF header gives.
  image.Sections = optional + *optionalSize;
  image.SectionCount = *sectionCount;
  auto root = image.Offset(*resourceRva);
  if (!root) return std::nullopt;

  // Three levels: type, name, language.
  std::uint64_t directory = *root;
  const TWanted wanted[] = {{kVersionType, true}, {kFirstVersionId, false}, {std::nullopt, false}};
  for (int level = 0; level < 3; ++level) {
    auto data = PickEntry(r, directory, wanted[level]);
    bool subdirectory = data && (*data & kSubdirectory);
    // The type and name levels must lead to subdirectories and the language level to a data entry;
    // anything else is refused.
    if (!data || subdirectory != (level < 2)) return std::nullopt;
    // Entry offsets count from the root of the resource tree, with the subdirectory flag masked
    // off.
    directory = *root + (*data & ~kSubdirectory);
  }
  auto dataRva = r.U32(directory);
  auto dataSize = r.U32(directory + 4);
  if (!dataRva || !dataSize) return std::nullopt;
  auto dataOffset = image.Offset(*dataRva);
  if (!dataOffset) return std::nullopt;
  return r.Slice(*dataOffset, *dataSize);
}

}  // namespace os
