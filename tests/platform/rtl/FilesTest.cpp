/*
 * Checks path mapping, text-list loading and saving, and date encoding against real files in a
 * TTempDir. The drive-letter test sets and clears QUORVEL_DRIVE_C itself, and the clock test
 * unpins the test clock before it ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/Strings.h"
#include "tests/support/TestSupport.h"

namespace {

using testsupport::ReadFileBytes;
using testsupport::TTempDir;
using testsupport::WriteFileBytes;

TEST(Paths, DriveLettersMapThroughTheEnvironment) {
  unsetenv("QUORVEL_DRIVE_C");
  EXPECT_EQ(rtl::ToNativePath(L"C:\\Extracts\\DBErrors.txt"), "/Extracts/DBErrors.txt");
  // The drive letter matches the variable in either case, a trailing slash on the mapped root
  // makes no difference, and "C:name.txt", with no backslash after the colon, still lands under
  // that root.
  setenv("QUORVEL_DRIVE_C", "/tmp/drive-c/", 1);
  EXPECT_EQ(rtl::ToNativePath(L"c:\\Extracts\\DBErrors.txt"), "/tmp/drive-c/Extracts/DBErrors.txt");
  setenv("QUORVEL_DRIVE_C", "/tmp/drive-c", 1);
  EXPECT_EQ(rtl::ToNativePath(L"C:name.txt"), "/tmp/drive-c/name.txt");
  unsetenv("QUORVEL_DRIVE_C");
  EXPECT_EQ(rtl::ToNativePath(L"sub\\file.txt"), "sub/file.txt");
  EXPECT_EQ(ExtractFileName(L"C:\\a\\b.PATTERN"), L"b.PATTERN");
  EXPECT_EQ(ExtractFilePath(L"C:\\a\\b.txt"), L"C:\\a\\");
  EXPECT_EQ(ExtractFileExt(L"C:\\a.d\\b"), L"");
  EXPECT_EQ(ChangeFileExt(L"x\\b.txt", L".bak"), L"x\\b.bak");
}

TEST(StringList, LoadsEveryLineEndAndEncoding) {
  TTempDir dir;
  const struct {
    std::string bytes;
    std::vector<UnicodeString> lines;
  } cases[] = {
      {"a;b\r\nc\nd\re", {L"a;b", L"c", L"d", L"e"}},
      {"one\r\n\r\n", {L"one", L""}},
      {"caf\xE9", {L"café"}},
      {"\xEF\xBB\xBF" "caf\xC3\xA9\r\nx", {L"café", L"x"}},
      {std::string("\xFF\xFE" "a\0\xE9\0\n\0", 8), {L"aé"}},
      {"", {}},
  };
  // All cases share one file name, so each write replaces the last. CRLF, LF and a lone CR each
  // end a line, and a final line end adds no empty line. Bytes with no BOM read one byte per
  // character (0xE9 is é), a UTF-8 or UTF-16LE BOM changes the decoding, and an empty file gives
  // no lines.
  for (const auto& c : cases) {
    WriteFileBytes(dir / "list.txt", c.bytes);
    TStringList list;
    list.LoadFromFile(dir.Native("list.txt"));
    ASSERT_EQ(list.Count(), static_cast<int>(c.lines.size())) << c.bytes;
    for (int i = 0; i < list.Count(); ++i) EXPECT_EQ(list[i], c.lines[static_cast<std::size_t>(i)]);
  }
}

TEST(StringList, SavesWindows1252WithCrLfReplacingTheFile) {
  TTempDir dir;
  WriteFileBytes(dir / "out.txt", "a much longer earlier content");
  TStringList list;
  list.Add(L"BAD CallSign = \t\t123");
  list.Add(L"Orléans €");
  list.SaveToFile(dir.Native("out.txt"));
  // Every line ends in CRLF, the last one too. é and € become the single bytes 0xE9 and 0x80, and
  // the longer old content is gone.
  EXPECT_EQ(ReadFileBytes(dir / "out.txt"), "BAD CallSign = \t\t123\r\nOrl\xE9" "ans \x80\r\n");
  EXPECT_THROW(list.SaveToFile(dir.Native("missing\\x.txt")), EFCreateError);
  EXPECT_THROW(list.LoadFromFile(dir.Native("none.txt")), EFOpenError);
  EXPECT_THROW(list.Get(2), EStringListError);
}

TEST(DateTime, EncodesAndReadsTheTestClock) {
  TDateTime d = EncodeDate(2014, 9, 5);
  // Day 0 is 30 December 1899, so 5 September 2014 is day 41887, and a time of day adds onto that
  // value.
  EXPECT_DOUBLE_EQ(d.Val, 41887.0);
  EXPECT_DOUBLE_EQ(EncodeDate(1899, 12, 30).Val, 0.0);
  TDateTime bad;
  EXPECT_FALSE(TryEncodeDate(2023, 2, 30, bad));
  SetTestClock(TDateTime(d.Val + EncodeTime(15, 7, 0, 0).Val));
  int y, m, day, h, mi, s, ms;
  DecodeDate(Now(), y, m, day);
  DecodeTime(Now(), h, mi, s, ms);
  EXPECT_EQ(y * 10000 + m * 100 + day, 20140905);
  EXPECT_EQ(h * 100 + mi, 1507);
  SetTestClock(std::nullopt);
  EXPECT_GT(Now().Val, 45000.0);
}

}  // namespace
