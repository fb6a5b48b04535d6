// The update server's small files: the version text and the checksum listing.
#include <gtest/gtest.h>

#include "services/Updaterfiles.h"

namespace {

TEST(UpdaterfilesTest, VersionTextIsOneDigitEach) {
  const std::pair<std::string, bool> cases[] = {
      {"2.1.0", true}, {"2.1.0\r\n", true}, {"2x1y0", true},  // the dots are not looked at
      {"10.1.0", false}, {"2.1", false}, {"", false}, {"a.b.c", false}, {"2.1.-", false},
  };
  for (const auto& [text, ok] : cases) {
    vx::TUpdaterVersion version;
    EXPECT_EQ(ok, vx::ParseUpdaterVersionText(text, version)) << text;
  }
  vx::TUpdaterVersion version;
  ASSERT_TRUE(vx::ParseUpdaterVersionText("3.4.5", version));
  EXPECT_EQ(3, version.Major);
  EXPECT_EQ(4, version.Minor);
  EXPECT_EQ(5, version.Release);
}

TEST(UpdaterfilesTest, ChecksumListingNamesTheFile) {
  const std::string digest(64, 'a');
  const std::string upper(64, 'A');
  const std::pair<std::string, std::string> cases[] = {
      {digest + "  LindqarUpdater.exe\n", digest},
      {digest + " *LindqarUpdater.exe\r\n", digest},
      {upper + "  LindqarUpdater.exe", digest},
      {std::string(64, 'b') + "  Other.exe\n" + digest + "  LindqarUpdater.exe\n", digest},
      {std::string(64, 'b') + "  Other.exe\n", ""},
      {digest + "  LindqarUpdater.exe\n" + std::string(64, 'c') + "  LindqarUpdater.exe\n", ""},  // two digests
      {digest.substr(1) + "  LindqarUpdater.exe\n", ""},
      {std::string(63, 'a') + "g  LindqarUpdater.exe\n", ""},
      {digest + "LindqarUpdater.exe\n", ""},
      {digest + "  LindqarUpdater.exe.bak\n", ""},
      {"", ""},
  };
  for (const auto& [listing, expected] : cases) EXPECT_EQ(expected, vx::ChecksumForFile(listing, "LindqarUpdater.exe")) << listing;
}

}  // namespace
