// Antenna-pattern files: the current format byte for byte, every older format, damaged files and the
// pattern's state after a failed load, and saving that refuses what would not load again.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <sstream>

#include "antenna/Tantennapattern.h"
#include "tests/antenna/AntennaTestUtil.h"

namespace {

using antennatest::FailureOf;
using antennatest::Fixture;
using antennatest::FixtureName;
using antennatest::StartsWith;
using vx::TAntennaPattern;

// The precise horizontal pattern of QQQQ FM dated 18 September 2014.
TAntennaPattern Qqqq() {
  // The same two points as the qqqq_fm fixtures; the save test compares its output with those
  // fixtures byte for byte.
  TAntennaPattern pattern;
  pattern.SetCallSignBanner(L"QQQQ", L"FM");
  pattern.SetType(vx::aptPrecise);
  pattern.SetDate(EncodeDate(2014, 9, 18));
  pattern.SetPattKey(12);
  pattern.Add(0, -1.5, true);
  pattern.Add(90, -3, true);
  return pattern;
}

// Any Exception of LoadFromFile reaches the calling test unchanged.
TAntennaPattern Load(const std::string& fixture) {
  TAntennaPattern pattern;
  pattern.LoadFromFile(FixtureName(fixture));
  return pattern;
}

class AntennaPatternFile : public ::testing::Test {
protected:
  // Fixes the clock, so files that leave the date to the loader get a known date. The tests expect
  // Val 45000 from such files, so the quarter day does not reach the pattern.
  void SetUp() override { SetTestClock(TDateTime(45000.25)); }
  // Puts the real clock back, so no later test sees the fixed one.
  void TearDown() override { SetTestClock(std::nullopt); }
  // A fresh folder for each test, so saved files never meet those of another test.
  testsupport::TTempDir FFolder;
};

TEST_F(AntennaPatternFile, WritesTheCurrentFormatByteForByte) {
  // The name carries no extension. The file appears as .HorAntPat because the pattern keeps the
  // default horizontal orientation.
  Qqqq().SaveToFile(FFolder.Native("qqqq_fm"));
  EXPECT_EQ(testsupport::ReadFileBytes(FFolder / "qqqq_fm.HorAntPat"), Fixture("qqqq_fm.HorAntPat"));
}

TEST_F(AntennaPatternFile, ReadsBackWhatWasWrittenFromCrLfOrLf) {
  // The CRLF fixture and its LF copy must load to the same pattern.
  for (const char* name : {"qqqq_fm.HorAntPat", "qqqq_fm_lf.HorAntPat"}) {
    const TAntennaPattern loaded = Load(name);
    EXPECT_TRUE(loaded.IsThisPatternCompletelyIdenticalTo(Qqqq())) << name;
    // The call sign is padded to 12 columns before the band: "QQQQ" plus 8 blanks, then "FM".
    EXPECT_EQ(loaded.CallSignBanner(), L"QQQQ        FM");
    // A precise pattern has no theoretical type; it reads back as "not applicable".
    EXPECT_EQ(loaded.TheoType(), vx::attNotApplicable);
  }
}

// Sets members away from their defaults so the round trip shows them, including a description with
// a non-ASCII letter and quotes.
TEST_F(AntennaPatternFile, EveryMemberSurvivesARoundTrip) {
  TAntennaPattern pattern = Qqqq();
  pattern.SetOrientation(vx::poVertical);
  pattern.SetUnit(vx::guRelativePower);
  pattern.SetImported(true);
  pattern.SetDescription(L"Mât d'O'Neil, 'quoted'");
  pattern.Datasheet().ManufacturerCode = L"KTH";
  pattern.Datasheet().Diameter_m = 2.45;
  // The name already ends in the vertical extension, in other case; the file is found again under
  // that exact name.
  pattern.SaveToFile(FFolder.Native("round.VERANTPAT"));
  // The lambda lets loaded stay const while LoadFromFile needs a mutable pattern.
  const TAntennaPattern loaded = [&] {
    TAntennaPattern p;
    p.LoadFromFile(FFolder.Native("round.VERANTPAT"));
    return p;
  }();
  EXPECT_TRUE(loaded.IsThisPatternCompletelyIdenticalTo(pattern));
  EXPECT_TRUE(loaded.getImported());
  EXPECT_EQ(loaded.Unit(), vx::guRelativePower);
  EXPECT_EQ(loaded.Description(), L"Mât d'O'Neil, 'quoted'");
  const std::string bytes = testsupport::ReadFileBytes(FFolder / "round.VERANTPAT");
  // The â is written as the single byte 0xE2, and the inner quotes are written as they are,
  // without doubling. Reading the same text back at 213 shows they survive.
  EXPECT_NE(bytes.find("Description: 'M\xE2t d'O'Neil, 'quoted''\r\n"), std::string::npos) << "one Windows-1252 byte";
}

// Version 1 lacks the imported flag and the datasheet, so both keep their defaults. Version 2
// carries a datasheet.
TEST_F(AntennaPatternFile, OlderCurrentVersionsLoadWithDefaultsForWhatTheyLack) {
  const TAntennaPattern v1 = Load("version1.HorAntPat");
  EXPECT_FALSE(v1.getImported());
  EXPECT_EQ(v1.Datasheet(), vx::TQevAntennaDatasheet());
  EXPECT_EQ(v1.Description(), L"Old mast");
  EXPECT_EQ(v1.GetCount(), 2);
  const TAntennaPattern v2 = Load("version2.HorAntPat");
  EXPECT_EQ(v2.Datasheet().ModelNo, L"ab-12");
  EXPECT_EQ(v2.Datasheet().Diameter_m, 2.4);
  EXPECT_EQ(v2.PattKey(), 12);
}

TEST_F(AntennaPatternFile, AComputedPatternIsStoredWithoutPointsAndComputedAgain) {
  // The fixture stores no points; all 187 come from computing the bay-08 type on load.
  const TAntennaPattern loaded = Load("bay08.VerAntPat");
  EXPECT_EQ(loaded.GetCount(), 187);
  EXPECT_EQ(loaded.CallSignBanner(), L"BAY-08");
  EXPECT_EQ(loaded.Date().Val, 45000);
  EXPECT_EQ(loaded.TheoType(), vx::attBay08);
  EXPECT_FALSE(loaded.ExplicitPoints());
  EXPECT_EQ(loaded.GetOrientation(), vx::poVertical);

  // Built from a theoretical type, the pattern's points are computed, so saving writes a count of
  // 0 and no points.
  TAntennaPattern computed(vx::attBay08);
  computed.SaveToFile(FFolder.Native("bay08"));
  const std::string bytes = testsupport::ReadFileBytes(FFolder / "bay08.VerAntPat");
  EXPECT_NE(bytes.find("                  PointCount: 0\r\n"), std::string::npos);
  // "PointCount: 0\r\n" is 13 + 2 = 15 bytes. The file must end right there, with nothing after
  // the count.
  EXPECT_EQ(bytes.size(), bytes.find("PointCount: 0\r\n") + 15);
}

TEST_F(AntennaPatternFile, PointsThatCanNoLongerBeComputedAreSaved) {
  // Once its type is set to unknown, the pattern's 187 points cannot be computed again, so they
  // must be written and read back as explicit points.
  TAntennaPattern pattern(vx::attBay08);
  pattern.SetTheoType(vx::attUnknown);
  pattern.SaveToFile(FFolder.Native("unknown"));
  TAntennaPattern loaded;
  loaded.LoadFromFile(FFolder.Native("unknown.VerAntPat"));
  EXPECT_EQ(loaded.GetCount(), 187);
  EXPECT_EQ(loaded.TheoType(), vx::attUnknown);
  EXPECT_TRUE(loaded.ExplicitPoints());
}

TEST_F(AntennaPatternFile, ATheoreticalPatternOfNoTheoreticalTypeKeepsItsPointsAsItsOwn) {
  // Streams write LF line ends, which is why the search text ends in "\n" and not "\r\n".
  std::wostringstream out;
  out << Qqqq();
  std::wstring text = out.str();
  const std::wstring precise = L"Type: 1\n";
  // Turns the precise type code 1 into theoretical code 2 while leaving every other line as it
  // was.
  text.replace(text.find(precise), precise.size(), L"Type: 2\n");
  std::wistringstream in(text);
  TAntennaPattern loaded;
  in >> loaded;
  EXPECT_EQ(loaded.Type(), vx::aptTheoretical);
  EXPECT_EQ(loaded.TheoType(), vx::attUnknown);
  EXPECT_TRUE(loaded.ExplicitPoints());
  EXPECT_EQ(loaded.GetCount(), 2);
}

TEST_F(AntennaPatternFile, KeyedVersionTwoNamesTheBayCount) {
  // Unlike bay08, this theoretical file keeps the three points it holds, not computed ones.
  const TAntennaPattern loaded = Load("keyed_v2_bay05.VerAntPat");
  EXPECT_EQ(loaded.Type(), vx::aptTheoretical);
  EXPECT_EQ(loaded.TheoType(), vx::attBay05);
  EXPECT_EQ(loaded.CallSignBanner(), L"");
  EXPECT_EQ(loaded.PattKey(), 7);
  EXPECT_EQ(loaded.Date().Val, EncodeDate(2014, 9, 18).Val);
  EXPECT_TRUE(loaded.ExplicitPoints());
  std::vector<double> values;
  for (const vx::TPolarPoint& p : loaded.GetPoints()) values.push_back(p.GetValue());
  EXPECT_EQ(values, (std::vector<double>{0, -2, -5}));
}

TEST_F(AntennaPatternFile, KeyedVersionOneReadsWholeLines) {
  const TAntennaPattern loaded = Load("keyed_v1.HorAntPat");
  EXPECT_EQ(loaded.CallSignBanner(), L"QQQQ        FM");
  EXPECT_EQ(loaded.Type(), vx::aptPrecise);
  // The date field holds zeros, so the date stays the fixed clock's day.
  EXPECT_EQ(loaded.Date().Val, 45000);  // 00/00/00 keeps today
  EXPECT_EQ(loaded.Unit(), vx::guRelativeField);
  EXPECT_EQ(loaded.PattKey(), 33);
  EXPECT_EQ(loaded.GetOrientation(), vx::poHorizontal);
  EXPECT_EQ(loaded.GetCount(), 2);
}

TEST_F(AntennaPatternFile, FixedColumnVersionZero) {
  // The oldest form, read by column. Angles may have fractions, as 10.5 shows.
  const TAntennaPattern loaded = Load("fixed_v0.HorAntPat");
  EXPECT_EQ(loaded.CallSignBanner(), L"CKAC        FM");
  EXPECT_EQ(loaded.Type(), vx::aptPrecise);
  EXPECT_EQ(loaded.GetOrientation(), vx::poHorizontal);
  EXPECT_EQ(loaded.Unit(), vx::guDB);
  EXPECT_EQ(loaded.Date().Val, EncodeDate(1985, 3, 7).Val);
  std::vector<std::pair<double, double>> points;
  for (const vx::TPolarPoint& p : loaded.GetPoints()) points.emplace_back(p.GetAngle(), p.GetValue());
  EXPECT_EQ(points, (std::vector<std::pair<double, double>>{{0, -1}, {10.5, -3}, {180, -2.5}}));

  // Two-digit years: 85 gives 1985 and 70 gives 1970, but 05 gives 2005.
  const TAntennaPattern year05 = Load("fixed_v0_year05.VerAntPat");
  EXPECT_EQ(year05.Date().Val, EncodeDate(2005, 12, 31).Val);
  EXPECT_EQ(year05.Type(), vx::aptBrief);
  EXPECT_EQ(year05.Unit(), vx::guRelativeField);
  EXPECT_EQ(year05.GetOrientation(), vx::poVertical);
  const TAntennaPattern year70 = Load("fixed_v0_year70.VerAntPat");
  EXPECT_EQ(year70.Date().Val, EncodeDate(1970, 1, 1).Val);
  EXPECT_EQ(year70.Type(), vx::aptTheoretical);
  EXPECT_EQ(year70.TheoType(), vx::attUnknown);
  // The theoretical type is unknown and the file holds no points, so the pattern ends up empty.
  EXPECT_EQ(year70.Unit(), vx::guRelativePower);
  EXPECT_EQ(year70.GetCount(), 0);
}

TEST_F(AntennaPatternFile, DamagedFilesFailWithTheLayeredMessageAndRestoreThePattern) {
  // Each failure adds its own line above the cause. Files whose header is not the current one fail
  // through the older-format reader, whose message comes first.
  const UnicodeString load = L"Unable to load pattern from file.\nUnable to load antenna pattern from stream.\n";
  const UnicodeString oldFormat = load + L"Unknown or no longer supported version of pattern file";
  const UnicodeString patternBlock = load + L"Unable to load pattern from stream.\n";
  struct Case {
    const char* fixture;
    UnicodeString message;  // the start of it
  };
  for (const Case& c : {
           Case{"damaged_version0.HorAntPat", load + L"Invalid version\n"},
           Case{"damaged_version7.HorAntPat", oldFormat},
           Case{"damaged_no_comma.HorAntPat", oldFormat + L"\n"},
           Case{"damaged_unit_digit0.HorAntPat", oldFormat + L"\nInvalid gain unit code -1\n"},
           Case{"damaged_impossible_date.HorAntPat", oldFormat + L"\n"},
           Case{"damaged_missing_point.HorAntPat", oldFormat + L"\nUnexpected end of file\n"},
           Case{"damaged_type_code.HorAntPat", load + L"Invalid pattern type code 7\n"},
           Case{"damaged_unit_code.HorAntPat", load + L"Invalid gain unit code 3\n"},
           Case{"damaged_theo_code.HorAntPat", load + L"Invalid theoretical type code 29\n"},
           Case{"damaged_keyed_type.HorAntPat", load + L"Invalid pattern type code 9\n"},
           Case{"damaged_count_too_large.HorAntPat", patternBlock + L"An undefined error has occured."},
           Case{"damaged_count_not_number.HorAntPat", patternBlock + L"An undefined error has occured."},
           Case{"damaged_datasheet_version.HorAntPat",
                load + L"Unable to load Antenna Datasheet from stream.\nInvalid Antenna Datasheet Version\n"},
       }) {
    // A copy is kept apart from the pattern under test, so the check at 349 compares against
    // values the failed load cannot have touched.
    TAntennaPattern before = Qqqq();
    before.SetDescription(L"before");
    TAntennaPattern pattern = before;
    // Only the start of each message is compared, through StartsWith.
    const UnicodeString message = FailureOf([&] { pattern.LoadFromFile(FixtureName(c.fixture)); });
    EXPECT_TRUE(StartsWith(message, c.message)) << c.fixture << ": " << message;
    EXPECT_TRUE(pattern.IsThisPatternCompletelyIdenticalTo(before)) << c.fixture;
  }
}

TEST_F(AntennaPatternFile, MissingFileLeavesThePatternUntouched) {
  TAntennaPattern pattern = Qqqq();
  // A missing file fails with a different outer line and no "Unable to load pattern from file"
  // layer. Here the whole message must match.
  EXPECT_EQ(FailureOf([&] { pattern.LoadFromFile(FFolder.Native("none.HorAntPat")); }),
            L"File '" + FFolder.Native("none.HorAntPat") + L"' does not exist.\nCannot load antenna pattern.\n");
  EXPECT_TRUE(pattern.IsThisPatternCompletelyIdenticalTo(Qqqq()));
}

TEST_F(AntennaPatternFile, ReaderOnStreamsLayersItsMessages) {
  // A stream reader adds only the stream layer, not the file layer.
  std::wistringstream in(L"[ANTENNAPATTERNv7]\n");
  TAntennaPattern pattern;
  EXPECT_EQ(FailureOf([&] { in >> pattern; }),
            L"Unable to load antenna pattern from stream.\nUnknown or no longer supported version of pattern file");
  std::wistringstream empty(L"");
  // Empty input also runs the older-format reader, which then reports the end of the stream.
  EXPECT_EQ(FailureOf([&] { empty >> pattern; }),
            L"Unable to load antenna pattern from stream.\nUnknown or no longer supported version of pattern file\n"
            L"Unexpected end of file\n");
  std::wistringstream v0(L"AntennaPattern_Version: 0\n");
  EXPECT_EQ(FailureOf([&] { v0 >> pattern; }), L"Unable to load antenna pattern from stream.\nInvalid version\n");
  std::wostringstream current;
  current << Qqqq();
  std::wstring text = current.str();
  // Replaces the first line, the version header, with version 9. The rest must still read as the
  // current layout.
  text.replace(0, text.find(L'\n'), L"AntennaPattern_Version: 9");
  std::wistringstream read9(text);
  read9 >> pattern;
  EXPECT_TRUE(pattern.IsThisPatternCompletelyIdenticalTo(Qqqq())) << "versions above 3 read as 3";
}

TEST_F(AntennaPatternFile, ValuesTheFileCannotStoreAreRefusedBeforeWriting) {
  struct Case {
    std::function<void(TAntennaPattern&)> change;
    const wchar_t* message;
  };
  for (const Case& c : {
           // Each change breaks the single-line layout or the date field. The same pattern without
           // it saves normally.
           Case{[](TAntennaPattern& p) { p.SetDescription(L"two\nlines"); },
                L"Unable to save antenna pattern.\nThe description holds a line break, which the file cannot store"},
           Case{[](TAntennaPattern& p) { p.Datasheet().ModelNo = L"A\r"; },
                L"Unable to save antenna pattern.\nThe model number holds a line break, which the file cannot store"},
           Case{[](TAntennaPattern& p) { p.Datasheet().TypeCode = L"\n"; },
                L"Unable to save antenna pattern.\nThe type code holds a line break, which the file cannot store"},
           Case{[](TAntennaPattern& p) { p.SetDate(TDateTime(std::nan(""))); },
                L"Unable to save antenna pattern.\nThe date is not a calendar date, which the file cannot store"},
           Case{[](TAntennaPattern& p) { p.SetDate(TDateTime(1e300)); },
                L"Unable to save antenna pattern.\nThe date is not a calendar date, which the file cannot store"},
       }) {
    TAntennaPattern pattern = Qqqq();
    c.change(pattern);
    EXPECT_EQ(FailureOf([&] { pattern.SaveToFile(FFolder.Native("broken")); }), c.message);
    // The refusal comes before any file is created; a horizontal pattern would have gone to
    // broken.HorAntPat.
    EXPECT_FALSE(std::filesystem::exists(FFolder / "broken.HorAntPat"));
  }
}

TEST_F(AntennaPatternFile, SaveFailuresNameTheFile) {
  testsupport::WriteFileBytes(FFolder / "locked.HorAntPat", "old");
  // Mode 0444 makes the existing file read-only for the save below.
  chmod((FFolder / "locked.HorAntPat").c_str(), 0444);
  EXPECT_EQ(FailureOf([&] { Qqqq().SaveToFile(FFolder.Native("locked")); }),
            L"Unable to save antenna pattern.\nFile '" + FFolder.Native("locked.HorAntPat") + L"' is read-only");
  // The refused save must leave the old contents as they were.
  EXPECT_EQ(testsupport::ReadFileBytes(FFolder / "locked.HorAntPat"), "old");
  // The subfolder "missing" does not exist. Only the start of the message is compared, and it
  // names the path with the extension added.
  const UnicodeString message = FailureOf([&] { Qqqq().SaveToFile(FFolder.Native("missing/x")); });
  EXPECT_TRUE(StartsWith(message, L"Unable to save antenna pattern.\nUnable to create file '" +
                                      FFolder.Native("missing/x.HorAntPat") + L"'"))
      << message;
}

}  // namespace
