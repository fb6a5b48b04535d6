/*
 * Checks that version information is read from Windows executables and ELF files.
 * ReadFileVersionInfo returns the raw version block, or an empty string with an optional failure
 * text. QueryVersionText then looks a text value up in that block by path. BuildPeImage and
 * BuildElf wrap a block made by BuildVersionInfo, so what is read back can be compared byte for
 * byte with what was put in. The finders FindPeVersionResource and FindElfSection also get every
 * truncation, and for PE every single-byte corruption, and Within checks that each result lies
 * inside the buffer given.
 */
#include "platform/os/FileVersion.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/os/ElfSections.h"
#include "platform/os/PeResources.h"
#include "platform/os/VersionInfo.h"
#include "tests/support/PeImage.h"
#include "tests/support/TestSupport.h"

namespace {

// The block built below stores its strings under this table, so FileVersionOf finds FileVersion
// here.
const UnicodeString kFileVersion = L"\\StringFileInfo\\040904E4\\FileVersion";
// The numbers and the FileVersion text agree, so both the fixed part and the string part of the
// block carry 3.1.0.25.
const std::string kBlock = os::BuildVersionInfo({3, 1, 0, 25}, {{L"FileVersion", L"3.1.0.25"}});

// True when nothing was found, or when the returned view starts and ends inside bytes. Comparing
// addresses rather than contents is what shows that no read went past a cut buffer.
bool Within(const std::optional<std::string_view>& found, const std::string& bytes) {
  return !found || (found->data() >= bytes.data() && found->data() + found->size() <= bytes.data() + bytes.size());
}

// The result of QueryVersionText is ignored, so any failure along the way shows up as the empty
// string value started with.
UnicodeString FileVersionOf(const UnicodeString& path) {
  UnicodeString value;
  os::QueryVersionText(os::ReadFileVersionInfo(path), kFileVersion, value);
  return value;
}

TEST(FileVersion, WindowsExecutablesOfBothWidths) {
  testsupport::TTempDir dir;
  // Both image widths are written under the same name in turn, and the second write replaces the
  // first.
  for (bool wide : {false, true}) {
    testsupport::WriteFileBytes(dir / "app.exe", testsupport::BuildPeImage(kBlock, wide));
    // The whole block comes back unchanged, not only the value queried below.
    EXPECT_EQ(os::ReadFileVersionInfo(dir.Native("app.exe")), kBlock);
    EXPECT_EQ(FileVersionOf(dir.Native("app.exe")), UnicodeString(L"3.1.0.25"));
  }
}

TEST(FileVersion, FilesWithoutVersionGiveNothing) {
  testsupport::TTempDir dir;
  testsupport::WriteFileBytes(dir / "noresources.exe", testsupport::BuildPeImage(""));
  testsupport::WriteFileBytes(dir / "icononly.exe", testsupport::BuildPeImage(kBlock, false, 3));
  // Starts with the DOS signature letters but is no image, so it must give no version and no
  // reason.
  testsupport::WriteFileBytes(dir / "text.txt", "MZ but nothing else");
  testsupport::WriteFileBytes(dir / "empty", "");
  // An empty expected failure means the file was read but holds no version. Only files that cannot
  // be opened give a reason, and the one for "." quotes the folder's path.
  const struct {
    const char* name;
    UnicodeString failure;
  } cases[] = {{"noresources.exe", L""}, {"icononly.exe", L""}, {"text.txt", L""}, {"empty", L""},
               {"missing.exe", L"No such file or directory"}, {".", L"\"" + UnicodeString::FromUtf8(dir.Path().string()) + L"\": Is a directory"}};
  for (const auto& c : cases) {
    // Set beforehand, so the check also shows that the failure text is cleared when there is no
    // reason to give.
    UnicodeString failure = L"stale";
    EXPECT_EQ(os::ReadFileVersionInfo(dir.Native(c.name), &failure), std::string()) << c.name;
    EXPECT_EQ(failure, c.failure) << c.name;
  }
}

TEST(FileVersion, DamagedWindowsHeadersNeverReadOutside) {
  const std::string image = testsupport::BuildPeImage(kBlock);
  // Every prefix of a valid image, from empty up to one byte short.
  for (std::size_t length = 0; length < image.size(); ++length) {
    std::string cut = image.substr(0, length);
    EXPECT_TRUE(Within(os::FindPeVersionResource(cut), cut)) << length;
  }
  // Every single byte of the headers and resource tree set to 0xFF.
  for (std::size_t at = 0; at < 0x258; ++at) {
    // A fresh copy each time, so that only one byte differs from the valid image.
    std::string damaged = image;
    damaged[at] = '\xFF';
    EXPECT_TRUE(Within(os::FindPeVersionResource(damaged), damaged)) << at;
  }
}

TEST(FileVersion, OurOwnExecutableCarriesTheProjectVersion) {
  // /proc/self/exe is the running test binary, so this reads the version section built into it and
  // compares it with the project version macro.
  EXPECT_EQ(FileVersionOf(L"/proc/self/exe"), UnicodeString(QUORVEL_PROJECT_VERSION));
  UnicodeString name;
  os::QueryVersionText(os::ReadFileVersionInfo(L"/proc/self/exe"), L"\\StringFileInfo\\040904E4\\InternalName",
                       name);
  // The internal name is the test target's name.
  EXPECT_EQ(name, UnicodeString(L"os_tests"));
}

// A small ELF file of either width and byte order: a null section, the section names, one data section.
std::string BuildElf(bool wide, bool bigEndian, const std::string& sectionName, const std::string& data) {
  // The ELF header takes 64 bytes for the wide class and 52 for the narrow one; the names and data
  // follow it directly.
  std::string file(wide ? 64 : 52, '\0');
  // put writes v as width bytes at at, growing the file when needed. For big-endian, byte i goes
  // to width-1-i, so v=0x0102 with width 2 is written as 01 02.
  auto put = [&](std::size_t at, std::uint64_t v, unsigned width) {
    if (file.size() < at + width) file.resize(at + width, '\0');
    for (unsigned i = 0; i < width; ++i)
      file[at + (bigEndian ? width - 1 - i : i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  file.replace(0, 4, "\x7F" "ELF");
  // Class byte: 1 is 32-bit and 2 is 64-bit.
  file[4] = wide ? 2 : 1;
  // Data byte: 1 is little-endian and 2 is big-endian.
  file[5] = bigEndian ? 2 : 1;
  // Offset 0 holds the empty name and offset 1 holds ".shstrtab". The data section's name starts
  // at 11, the length of the first part, which is why the headers below use 1 and 11.
  const std::string names = std::string("\0.shstrtab\0", 11) + sectionName + '\0';
  const std::size_t namesAt = file.size();
  file += names + data;
  const std::size_t dataAt = namesAt + names.size();
  // The section header table starts at the next multiple of 8, so an 85-byte file puts it at 88.
  const std::size_t table = (file.size() + 7) & ~std::size_t{7};
  const unsigned entry = wide ? 64 : 40;
  const unsigned addr = wide ? 8 : 4;
  // This is the section header table offset.
  put(wide ? 0x28 : 0x20, table, addr);
  // These two bytes give each header's size, the next two the header count (3), and the two after
  // that the index of the name table (1).
  put(wide ? 0x3A : 0x2E, entry, 2);
  put(wide ? 0x3C : 0x30, 3, 2);
  put(wide ? 0x3E : 0x32, 1, 2);
  // Makes room for three headers; the first stays all zeros as the null section.
  file.resize(table + 3 * entry, '\0');
  const std::size_t offsetField = wide ? 0x18 : 0x10, sizeField = wide ? 0x20 : 0x14;
  put(table + entry + 0, 1, 4);
  // Type 3 marks a string table.
  put(table + entry + 4, 3, 4);
  put(table + entry + offsetField, namesAt, addr);
  put(table + entry + sizeField, names.size(), addr);
  put(table + 2 * entry + 0, 11, 4);
  // Type 1 marks a section of program data.
  put(table + 2 * entry + 4, 1, 4);
  put(table + 2 * entry + offsetField, dataAt, addr);
  put(table + 2 * entry + sizeField, data.size(), addr);
  return file;
}

TEST(FileVersion, ElfSectionsOfEveryWidthAndByteOrder) {
  for (bool wide : {false, true})
    for (bool bigEndian : {false, true}) {
      const std::string file = BuildElf(wide, bigEndian, ".quorvel_version", "payload");
      auto found = os::FindElfSection(file, os::kVersionSectionName);
      ASSERT_TRUE(found) << wide << bigEndian;
      EXPECT_EQ(*found, "payload");
      EXPECT_FALSE(os::FindElfSection(file, ".other"));
      // A name that only begins with the wanted one does not match.
      EXPECT_FALSE(os::FindElfSection(BuildElf(wide, bigEndian, ".quorvel_versions", "x"), os::kVersionSectionName));
      for (std::size_t length = 0; length < file.size(); ++length) {
        std::string cut = file.substr(0, length);
        EXPECT_TRUE(Within(os::FindElfSection(cut, os::kVersionSectionName), cut)) << length;
      }
    }
}

// Another program cuts the file short after it was opened (an updater replaced in a shared folder): no
// version and the reason, wherever the cut falls, also after the first headers were read whole.
TEST(FileVersion, AFileCutShortWhileReadGivesNoVersion) {
  testsupport::TTempDir dir;
  const std::string large(200 * 1024, 'v');
  const struct {
    const char* name;
    std::string bytes;
  } files[] = {{"app.exe", testsupport::BuildPeImage(large)},
               {"app.elf", BuildElf(true, false, ".quorvel_version", large)}};
  for (const auto& f : files) {
    for (std::size_t cut : {std::size_t{0}, std::size_t{100 * 1024}, f.bytes.size() - 1}) {
      SCOPED_TRACE(std::string(f.name) + " cut to " + std::to_string(cut));
      testsupport::WriteFileBytes(dir / f.name, f.bytes);
      const rtl::TRegularFile file(dir.Native(f.name));
      ASSERT_TRUE(file.IsOpen());
      // Reading through the open handle before the cut proves the handle works.
      EXPECT_EQ(os::ReadFileVersionInfo(file), large);
      // Shrinks the file under the open handle, as another program would.
      std::filesystem::resize_file(dir / f.name, cut);
      UnicodeString failure;
      EXPECT_EQ(os::ReadFileVersionInfo(file, &failure), std::string());
      // A file cut while being read is a failure with a reason, unlike a file with no version.
      EXPECT_EQ(failure, rtl::kFileCutShort);
    }
  }
}

// However large a file says its block is, no more than a bounded part of it is read: such a block is none.
TEST(FileVersion, BlocksLargerThanAnyVersionAreNotRead) {
  testsupport::TTempDir dir;
  // One byte over the read limit.
  testsupport::WriteFileBytes(dir / "huge.elf", BuildElf(true, false, ".quorvel_version",
                                                         std::string(os::kMaxFileVersionReadBytes + 1, 'v')));
  UnicodeString failure = L"stale";
  EXPECT_EQ(os::ReadFileVersionInfo(dir.Native("huge.elf"), &failure), std::string());
  // No reason is given: an oversize block counts as no version at all.
  EXPECT_EQ(failure, L"");
}

}  // namespace
