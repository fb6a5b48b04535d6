/*
 * Exercises the version block built by BuildVersionInfo and searched by QueryVersionText. It
 * covers lookups by a path of backslash-separated keys, where case and the leading backslash do
 * not matter, and the fixed numeric part at its offset. It also covers the refusal of cut or
 * zero-length blocks and the 16-bit length limit, which BuildVersionInfo enforces by throwing.
 * QueryVersionText returns whether the path names a node, and it leaves the output untouched when
 * it does not.
 */
#include "platform/os/VersionInfo.h"

#include <gtest/gtest.h>

#include "platform/rtl/Exception.h"

namespace {

// An empty value and a non-ASCII value check that both survive the round trip.
const std::string kBlock = os::BuildVersionInfo({3, 1, 0, 25}, {{L"CompanyName", L""},
                                                                {L"FileVersion", L"3.1.0.25"},
                                                                {L"ProductName", L"Quorvel éditions"}});

TEST(VersionInfo, QueriesTextValuesByPath) {
  const struct {
    const wchar_t* path;
    bool found;
    const wchar_t* value;
  } cases[] = {
      {L"\\StringFileInfo\\040904E4\\FileVersion", true, L"3.1.0.25"},
      {L"\\stringfileinfo\\040904e4\\fileversion", true, L"3.1.0.25"},
      {L"StringFileInfo\\040904E4\\ProductName", true, L"Quorvel éditions"},
      {L"\\StringFileInfo\\040904E4\\CompanyName", true, L""},
      {L"\\StringFileInfo\\040C04E4\\FileVersion", false, L""},
      {L"\\StringFileInfo\\040904E4\\Comments", false, L""},
      {L"\\StringFileInfo\\040904E4", true, L""},  // a table: no text of its own
      {L"\\VarFileInfo\\Translation", false, L""},  // binary
  };
  for (const auto& c : cases) {
    // Starting from "before" shows whether a failed lookup wrote anything.
    UnicodeString value = L"before";
    EXPECT_EQ(os::QueryVersionText(kBlock, c.path, value), c.found) << UnicodeString(c.path);
    EXPECT_EQ(value, UnicodeString(c.found ? c.value : L"before")) << UnicodeString(c.path);
  }
}

TEST(VersionInfo, FixedInfoHoldsTheNumbers) {
  // VS_FIXEDFILEINFO follows the 6-byte header, the key "VS_VERSION_INFO" and padding: offset 40.
  auto u32 = [](std::size_t at) {
    // Reads a little-endian 32-bit word. Going through unsigned char keeps bytes above 0x7F from
    // being sign-extended.
    return static_cast<unsigned>(static_cast<unsigned char>(kBlock[at])) |
           static_cast<unsigned>(static_cast<unsigned char>(kBlock[at + 1])) << 8 |
           static_cast<unsigned>(static_cast<unsigned char>(kBlock[at + 2])) << 16 |
           static_cast<unsigned>(static_cast<unsigned char>(kBlock[at + 3])) << 24;
  };
  EXPECT_EQ(u32(40), 0xFEEF04BDu);
  // {3, 1, 0, 25} packs 3 into the high half and 1 into the low half here (0x00030001), then 0 and
  // 25 into the next word (0x00000019).
  EXPECT_EQ(u32(48), 0x00030001u);
  EXPECT_EQ(u32(52), 0x00000019u);
  // The first 16-bit field holds the length of the whole block.
  EXPECT_EQ(static_cast<std::size_t>(kBlock[0] & 0xFF) | static_cast<std::size_t>(kBlock[1] & 0xFF) << 8,
            kBlock.size());
}

TEST(VersionInfo, DamagedBlocksNeverReadOutside) {
  // Every prefix is shorter than the length its first field states, and each one must be refused.
  for (std::size_t length = 0; length < kBlock.size(); ++length) {
    UnicodeString value;
    std::string cut = kBlock.substr(0, length);  // its own allocation, so that a sanitizer sees overruns
    EXPECT_FALSE(os::QueryVersionText(cut, L"\\StringFileInfo\\040904E4\\FileVersion", value)) << length;
  }
  std::string zeroLength = kBlock;
  // A stated length of zero must also be refused.
  zeroLength[0] = zeroLength[1] = 0;
  UnicodeString value;
  EXPECT_FALSE(os::QueryVersionText(zeroLength, L"\\StringFileInfo\\040904E4\\FileVersion", value));
}

TEST(VersionInfo, LengthsBeyondSixteenBitsAreRefused) {
  // A value whose block stays within its 16-bit lengths is written and read back whole.
  const UnicodeString fits(std::wstring(32000, L'7'));
  UnicodeString value;
  EXPECT_TRUE(os::QueryVersionText(os::BuildVersionInfo({}, {{L"Comments", fits}}), L"\\StringFileInfo\\040904E4\\Comments", value));
  EXPECT_EQ(fits, value);
  // Past it, whether one value or the table of several outgrows the field, nothing is written.
  const std::vector<std::pair<UnicodeString, UnicodeString>> tooLong[] = {
      {{L"Comments", UnicodeString(std::wstring(33000, L'7'))}},
      {{L"Comments", UnicodeString(std::wstring(20000, L'7'))}, {L"FileDescription", UnicodeString(std::wstring(20000, L'7'))}},
  };
  for (const auto& strings : tooLong) {
    try {
      os::BuildVersionInfo({}, strings);
      ADD_FAILURE() << strings.size();
    } catch (const Exception& e) {
      // The message names the limit.
      EXPECT_NE(0, e.Message.Pos(L"65535")) << e.Message;
    }
  }
}

}  // namespace
