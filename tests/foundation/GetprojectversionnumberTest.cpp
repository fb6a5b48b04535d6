/*
 * Tests vx::GetProjectVersionNumber on synthetic executables whose version resource holds a chosen
 * FileVersion string. It is tested both in the form that returns the text and in the form that
 * splits it into four integers.
 */
#include "foundation/Getprojectversionnumber.h"

#include <gtest/gtest.h>

#include "platform/os/VersionInfo.h"
#include "platform/rtl/Exception.h"
#include "tests/support/PeImage.h"
#include "tests/support/TestSupport.h"

namespace {

struct TNumbers {
  int major = -1, minor = -1, release = -1, build = -1;
  bool operator==(const TNumbers&) const = default;
};

// Each number starts at -1, so a call that leaves one unset would show.
TNumbers Numbers(const UnicodeString& file) {
  TNumbers n;
  vx::GetProjectVersionNumber(file, n.major, n.minor, n.release, n.build);
  return n;
}

// Builds a PE image whose version block holds only the given FileVersion and writes it as app.exe,
// replacing any earlier one.
UnicodeString WriteExe(const testsupport::TTempDir& dir, const UnicodeString& fileVersion) {
  std::string block = os::BuildVersionInfo({}, {{L"FileVersion", fileVersion}});
  testsupport::WriteFileBytes(dir / "app.exe", testsupport::BuildPeImage(block));
  return dir.Native("app.exe");
}

TEST(GetProjectVersionNumber, ReadsTheWindowsFileVersion) {
  testsupport::TTempDir dir;
  UnicodeString exe = WriteExe(dir, L"3.1.0.25");
  EXPECT_EQ(vx::GetProjectVersionNumber(exe), UnicodeString(L"3.1.0.25"));
  EXPECT_EQ(Numbers(exe), (TNumbers{3, 1, 0, 25}));
  EXPECT_EQ(Numbers(WriteExe(dir, L"10.20.300.4000")), (TNumbers{10, 20, 300, 4000}));
  // An empty FileVersion gives four zeros rather than raising.
  EXPECT_EQ(Numbers(WriteExe(dir, L"")), (TNumbers{0, 0, 0, 0}));
}

// A file that is not an executable, an executable with no version block, and a missing file all
// give an empty text and zeros without raising.
TEST(GetProjectVersionNumber, FilesWithoutVersionGiveZeros) {
  testsupport::TTempDir dir;
  testsupport::WriteFileBytes(dir / "plain.txt", "no version here");
  testsupport::WriteFileBytes(dir / "bare.exe", testsupport::BuildPeImage(""));
  for (const char* name : {"plain.txt", "bare.exe", "missing.exe"}) {
    EXPECT_EQ(vx::GetProjectVersionNumber(dir.Native(name)), UnicodeString()) << name;
    EXPECT_EQ(Numbers(dir.Native(name)), (TNumbers{0, 0, 0, 0})) << name;
  }
}

TEST(GetProjectVersionNumber, MalformedVersionTextsRaise) {
  testsupport::TTempDir dir;
  // Any text that is not exactly four integers separated by dots raises EConvertError, including
  // blanks, commas and empty parts.
  for (const wchar_t* text : {L"3.1", L"3.1.0", L"3.x.0.1", L"3.1.0.25 beta", L"3, 1, 0, 25", L"..."})
    EXPECT_THROW(Numbers(WriteExe(dir, text)), EConvertError) << UnicodeString(text);
}

}  // namespace
