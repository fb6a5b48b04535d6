/*
 * Builds a PE image in memory as one string: a 0x200-byte header block (the "MZ" stub pointing at
 * the PE signature, the COFF and optional headers, one section header) followed by the raw data of
 * the resource section. The resource tree is built first because its padded size goes into both
 * the data directory and the section header. Put16 and Put32 write little-endian values into
 * strings already sized, so every offset they touch must lie inside the string.
 */
#include "tests/support/PeImage.h"

#include <cstdint>

namespace testsupport {
namespace {

void Put16(std::string& image, std::size_t at, std::uint16_t v) {
  image[at] = static_cast<char>(v & 0xFF);
  image[at + 1] = static_cast<char>(v >> 8);
}

void Put32(std::string& image, std::size_t at, std::uint32_t v) {
  Put16(image, at, static_cast<std::uint16_t>(v & 0xFFFF));
  Put16(image, at + 2, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

std::string BuildPeImage(std::string_view versionBlock, bool pe32Plus, unsigned resourceType) {
  constexpr std::size_t kPe = 0x40, kRaw = 0x200;
  constexpr std::uint32_t kRva = 0x1000;
  const std::size_t coff = kPe + 4;
  const std::size_t optional = coff + 20;
  const std::uint16_t optionalSize = pe32Plus ? 240 : 224;
  // The data directories begin 96 bytes into a PE32 optional header and 112 into a PE32+ one,
  // whose sizes differ by the same 16 bytes.
  const std::size_t directories = optional + (pe32Plus ? 112 : 96);
  const std::size_t section = optional + optionalSize;

  // Resource tree: type, name and language directories, one data entry, then the data.
  std::string resources(0x58, '\0');
  Put16(resources, 0x0E, 1);
  Put32(resources, 0x10, resourceType);
  // A set high bit marks an entry that leads to a subdirectory at the offset in its low bits: 0x18
  // for names, then 0x30 for languages.
  Put32(resources, 0x14, 0x80000000u | 0x18);
  Put16(resources, 0x18 + 0x0E, 1);
  Put32(resources, 0x18 + 0x10, 1);
  Put32(resources, 0x18 + 0x14, 0x80000000u | 0x30);
  Put16(resources, 0x30 + 0x0E, 1);
  Put32(resources, 0x30 + 0x10, 0x0409);
  Put32(resources, 0x30 + 0x14, 0x48);
  Put32(resources, 0x48, kRva + 0x58);
  Put32(resources, 0x4C, static_cast<std::uint32_t>(versionBlock.size()));
  Put32(resources, 0x50, 1252);
  resources += versionBlock;
  // Pads to a multiple of 0x200: a 0x100-byte block gives 0x58 + 0x100 = 0x158, rounded up to
  // 0x200.
  resources.resize((resources.size() + 0x1FF) & ~std::size_t{0x1FF}, '\0');

  std::string image(kRaw, '\0');
  image[0] = 'M';
  image[1] = 'Z';
  Put32(image, 0x3C, kPe);
  image.replace(kPe, 4, std::string("PE\0\0", 4));
  Put16(image, coff, pe32Plus ? 0x8664 : 0x14C);
  Put16(image, coff + 2, 1);
  Put16(image, coff + 16, optionalSize);
  Put16(image, coff + 18, 0x0102);
  Put16(image, optional, pe32Plus ? 0x20B : 0x10B);
  Put32(image, directories - 4, 16);
  // An empty block leaves the resource directory entry zero, so the section is there but declares
  // no resources.
  if (!versionBlock.empty()) {
    Put32(image, directories + 2 * 8, kRva);
    Put32(image, directories + 2 * 8 + 4, static_cast<std::uint32_t>(resources.size()));
  }
  image.replace(section, 5, ".rsrc");
  Put32(image, section + 8, static_cast<std::uint32_t>(resources.size()));
  Put32(image, section + 12, kRva);
  Put32(image, section + 16, static_cast<std::uint32_t>(resources.size()));
  Put32(image, section + 20, kRaw);
  Put32(image, section + 36, 0x40000040u);
  return image + resources;
}

}  // namespace testsupport
