// The pattern block on streams and the ".PATTERN" files: layout, older form, damaged input, saving.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <sstream>

#include "antenna/Tpattern.h"
#include "tests/antenna/AntennaTestUtil.h"

namespace {

using antennatest::FailureOf;
using antennatest::Fixture;
using antennatest::FixtureName;
using vx::TPattern;

// Two points, kept short so the layout test can spell out the whole block.
TPattern MastPattern() {
  TPattern pattern;
  pattern.Add(0, -1.5, true);
  pattern.Add(90, -3, true);
  return pattern;
}

// Any Exception of the reader reaches the calling test.
TPattern Read(const std::wstring& text) {
  std::wistringstream in(text);
  TPattern pattern;
  in >> pattern;
  return pattern;
}

// Labels with their colons end at column 29. Angles are right-aligned in 30 columns, then a blank
// and the value.
TEST(PatternBlock, WritesLabelsRightAlignedInThirtyColumns) {
  std::wostringstream out;
  out << MastPattern();
  EXPECT_EQ(out.str(),
            L"             Pattern_Version: 1\n"
            L"                 Orientation: 0\n"
            L"                  PointCount: 2\n"
            L"                             0 -1.5\n"
            L"                            90 -3\n");
}

TEST(PatternBlock, WritesSixSignificantDigitsAndLeavesTheStreamFormatAlone) {
  TPattern pattern;
  // 12.3456789 is written as 12.3457 and 0.123456789 as 0.123457, six significant digits.
  pattern.Add(12.3456789, 0.123456789, true);
  std::wostringstream out;
  // The caller's left alignment must not shift the angle field, and must still be set after the
  // write.
  out.setf(std::ios::left, std::ios::adjustfield);
  out << pattern;
  EXPECT_NE(out.str().find(L"                       12.3457 0.123457\n"), std::wstring::npos);
  EXPECT_EQ(out.flags() & std::ios::adjustfield, std::ios::left);
  // Reading gives back the rounded value, not the one first added.
  EXPECT_EQ(Read(out.str()).GetPoints().begin()->GetValue(), 0.123457);
}

TEST(PatternBlock, ComputedPointsAreNotWritten) {
  // The local subclass calls SetExplicitPoints from inside the type, where the test can reach it.
  struct TComputed : TPattern {
    TComputed() { SetExplicitPoints(false); }
  } computed;
  computed.Add(0, 1, true);
  std::wostringstream out;
  out << computed;
  EXPECT_EQ(out.str(), L"             Pattern_Version: 1\n"
                       L"                 Orientation: 0\n"
                       L"                  PointCount: 0\n");
  // Reading the block back gives an empty pattern, not the point that was added.
  EXPECT_EQ(Read(out.str()).GetCount(), 0);
}

TEST(PatternBlock, ReadsTheOlderForm) {
  // Count, orientation letter, then a 0 and the pairs (0, 0), (45, -2), (90, -5). The trailing "x
  // y" is left unread.
  TPattern pattern = Read(L"[PATTERNv2] 3 V 0 0 45 -2 90 -5 x y\n");
  EXPECT_EQ(pattern.GetOrientation(), vx::poVertical);
  EXPECT_TRUE(pattern.IsThisPatternCompletelyIdenticalTo(Read(
      L"Pattern_Version: 1 Orientation: 1 PointCount: 3 0 0 45 -2 90 -5")));
  // Version 1 puts each part on its own line and ends with "END PATTERN"; "H" reads as horizontal.
  EXPECT_EQ(Read(L"[PATTERNv1]\n2\nH\n0 1\n180 0.5\nEND PATTERN\n").GetOrientation(), vx::poHorizontal);
}

TEST(PatternBlock, SortsPointsAndTheLaterOfTwoEquivalentAnglesWins) {
  // 90 and 90.00004 count as one angle, so three points become two, sorted by angle.
  TPattern pattern = Read(L"Pattern_Version: 1 Orientation: 0 PointCount: 3 90 -3 0 -1 90.00004 -7\n");
  ASSERT_EQ(pattern.GetCount(), 2);
  EXPECT_EQ(pattern.GetPoint(0)->GetAngle(), 0);
  // The later point replaces the earlier one completely, angle included.
  EXPECT_EQ(pattern.GetPoint(1)->GetAngle(), 90.00004);
  EXPECT_EQ(pattern.GetPoint(1)->GetValue(), -7);
}

TEST(PatternBlock, DamagedBlocksFailWithTheLayeredMessage) {
  const UnicodeString prefix = L"Unable to load pattern from stream.\n";
  const UnicodeString undefined = prefix + L"An undefined error has occured.";
  using Case = antennatest::TReadFailure;
  for (const Case& c : {
           Case{L"Pattern_Version: 2 Orientation: 0 PointCount: 0", prefix + L"Invalid version\n"},
           Case{L"Pattern_Version: one", prefix + L"Invalid version\n"},
           Case{L"", prefix + L"Invalid version\n"},
           Case{L"Pattern_Version: 1 Orientation: 0 PointCount: 5 0 1 10 2 20 3", undefined},
           Case{L"Pattern_Version: 1 Orientation: 0 PointCount: five 0 1", undefined},
           Case{L"Pattern_Version: 1 Orientation: 0 PointCount: -2", prefix + L"Invalid point count\n"},
           Case{L"Pattern_Version: 1 Orientation: H PointCount: 0", undefined},
           Case{L"[PATTERNv1] 4 H 0 1 x y", undefined},
           Case{L"[PATTERNv1] many H", undefined},
       }) {
    TPattern pattern;
    antennatest::ExpectReadFailure(c, pattern);
  }
}

TEST(PatternFile, SavesTheLayoutWithCrLfLineEnds) {
  testsupport::TTempDir folder;
  // Files use CRLF line ends, while streams use LF, so the fixture differs from the stream text
  // above.
  MastPattern().SaveToFile(folder.Native("mast"));
  EXPECT_EQ(testsupport::ReadFileBytes(folder / "mast.PATTERN"), Fixture("mast.PATTERN"));
  TPattern loaded;
  loaded.LoadFromFile(FixtureName("mast.PATTERN"));
  EXPECT_TRUE(loaded.IsThisPatternCompletelyIdenticalTo(MastPattern()));
}

TEST(PatternFile, AppendsTheExtensionUnlessTheNameHasIt) {
  testsupport::TTempDir folder;
  // The extension check ignores case, so "a.pattern" is used as given.
  MastPattern().SaveToFile(folder.Native("a.pattern"));
  MastPattern().SaveToFile(folder.Native("b.txt"));
  EXPECT_TRUE(std::filesystem::exists(folder / "a.pattern"));
  EXPECT_TRUE(std::filesystem::exists(folder / "b.txt.PATTERN"));
  TPattern loaded;
  // Loading applies the same extension rule, so "b.txt" finds b.txt.PATTERN.
  loaded.LoadFromFile(folder.Native("b.txt"));  // the same rule finds the file again
  EXPECT_EQ(loaded.GetCount(), 2);
}

TEST(PatternFile, LoadingADamagedFileRestoresThePattern) {
  TPattern before = MastPattern();
  // A non-default orientation makes a restore to defaults fail the check below.
  before.SetOrientation(vx::poVertical);
  TPattern pattern = before;
  for (const char* name : {"damaged_count_negative.PATTERN", "damaged_point_value.PATTERN"}) {
    const UnicodeString message = FailureOf([&] { pattern.LoadFromFile(FixtureName(name)); });
    EXPECT_TRUE(antennatest::StartsWith(
        message, L"Unable to load pattern from file.\nUnable to load pattern from stream.\n"))
        << message;
    EXPECT_TRUE(pattern.IsThisPatternCompletelyIdenticalTo(before)) << name;
  }
}

TEST(PatternFile, MissingFileIsNamed) {
  testsupport::TTempDir folder;
  TPattern pattern;
  // The path in the message carries the extension the loader added. There is no outer file layer,
  // and the message ends in a line break.
  EXPECT_EQ(FailureOf([&] { pattern.LoadFromFile(folder.Native("none")); }),
            L"File '" + folder.Native("none.PATTERN") + L"' does not exist.\n");
}

TEST(PatternFile, AFifoInPlaceOfTheFileIsRefusedAtOnce) {
  testsupport::TTempDir folder;
  // A plain open of a FIFO for reading blocks until a writer comes. The test expects a refusal
  // instead of a hang.
  ASSERT_EQ(mkfifo((folder / "mast.PATTERN").c_str(), 0600), 0);
  TPattern pattern;
  EXPECT_EQ(FailureOf([&] { pattern.LoadFromFile(folder.Native("mast")); }),
            L"Unable to load pattern from file.\nUnable to open file '" + folder.Native("mast.PATTERN") +
                L"': Not a regular file");
}

TEST(PatternFile, SaveFailuresNameTheFileAndLeaveTheOldFileWhole) {
  testsupport::TTempDir folder;
  const UnicodeString missingFolder = folder.Native("no/such/folder/mast");
  // The folder chain does not exist. Only the start of the message is compared, which names the
  // path with .PATTERN added.
  UnicodeString message = FailureOf([&] { MastPattern().SaveToFile(missingFolder); });
  EXPECT_TRUE(antennatest::StartsWith(message, L"Unable to save pattern to file.\nUnable to create file '" +
                                                   missingFolder + L".PATTERN'"))
      << message;

  testsupport::WriteFileBytes(folder / "locked.PATTERN", "old");
  // Mode 0444 makes the existing file read-only for the save below.
  chmod((folder / "locked.PATTERN").c_str(), 0444);
  message = FailureOf([&] { MastPattern().SaveToFile(folder.Native("locked")); });
  EXPECT_EQ(message, L"Unable to save pattern to file.\nFile '" + folder.Native("locked.PATTERN") + L"' is read-only");
  EXPECT_EQ(testsupport::ReadFileBytes(folder / "locked.PATTERN"), "old");
}

TEST(PatternFile, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
  testsupport::TTempDir folder;
  testsupport::WriteFileBytes(folder / "big.PATTERN", "old");
  TPattern big;
  // 360 point lines of at least 30 columns each far exceed the 200-byte limit, so the write stops
  // partway.
  for (int angle = 0; angle < 360; ++angle) big.Add(angle, -angle / 7.0, true);
  UnicodeString message;
  {
    // The limit lives only inside these braces, so the checks below run without it.
    antennatest::TFileSizeLimit limit(200);
    message = FailureOf([&] { big.SaveToFile(folder.Native("big")); });
  }
  EXPECT_TRUE(antennatest::StartsWith(message, L"Unable to save pattern to file.\nUnable to write file '" +
                                                   folder.Native("big.PATTERN") + L"'"))
      << message;
  EXPECT_EQ(testsupport::ReadFileBytes(folder / "big.PATTERN"), "old");
  // The folder holds only big.PATTERN: the failed save leaves no other file beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);  // no leftovers
}

}  // namespace
