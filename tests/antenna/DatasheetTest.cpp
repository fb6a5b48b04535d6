// The antenna datasheet: its loose equality and its block on streams.
#include <gtest/gtest.h>

#include <sstream>

#include "antenna/Tqevantennadatasheet.h"
#include "tests/antenna/AntennaTestUtil.h"

namespace {

using vx::TQevAntennaDatasheet;

// The manufacturer and type code are fixed, so only the model and the diameter vary between
// sheets.
TQevAntennaDatasheet Sheet(const wchar_t* model, double diameter) {
  TQevAntennaDatasheet sheet;
  sheet.ManufacturerCode = L"KTH";
  sheet.ModelNo = model;
  sheet.TypeCode = L"Panel";
  sheet.Diameter_m = diameter;
  return sheet;
}

TEST(TQevAntennaDatasheet, TextsCompareTrimmedWithoutCaseAndDiametersWithinACentimetre) {
  // Case and a trailing blank are ignored, and 2.40 against 2.409 differs by 0.009, under a
  // centimetre.
  EXPECT_TRUE(Sheet(L"ab-12", 2.40) == Sheet(L"AB-12 ", 2.409));
  // 2.40 against 2.42 differs by 0.02, over a centimetre, so the sheets differ.
  EXPECT_TRUE(Sheet(L"ab-12", 2.40) != Sheet(L"ab-12", 2.42));
  EXPECT_TRUE(Sheet(L"ab-12", 2.40) != Sheet(L"ab-13", 2.40));
  TQevAntennaDatasheet reset = Sheet(L"x", 3);
  reset.Reset();
  EXPECT_EQ(reset.ModelNo, L"");
  EXPECT_EQ(reset.Diameter_m, 0);
}

TEST(TQevAntennaDatasheet, DefaultBlock) {
  std::wostringstream out;
  // The labels and colons are right-aligned to end at column 29. Texts are quoted even when empty.
  out << TQevAntennaDatasheet();
  EXPECT_EQ(out.str(),
            L"    AntennaDataSheet_Version: 1\n"
            L"            ManufacturerCode: ''\n"
            L"                     ModelNo: ''\n"
            L"                    TypeCode: ''\n"
            L"                  Diameter_m: 0\n");
}

TEST(TQevAntennaDatasheet, TextsWithQuotesAndBlanksReadBackUnchanged) {
  TQevAntennaDatasheet sheet = Sheet(L"O'Neil 3", 2.4);
  // Blanks at both ends must survive writing and reading, although equality ignores them.
  sheet.TypeCode = L" wide ";
  std::wostringstream out;
  out << sheet;
  // The inner quote is written as it is, not doubled.
  EXPECT_NE(out.str().find(L"                     ModelNo: 'O'Neil 3'\n"), std::wstring::npos);
  std::wistringstream in(out.str());
  TQevAntennaDatasheet read;
  in >> read;
  EXPECT_EQ(read.ModelNo, L"O'Neil 3");
  EXPECT_EQ(read.TypeCode, L" wide ");
  EXPECT_EQ(read.Diameter_m, 2.4);
}

TEST(TQevAntennaDatasheet, DamagedBlocksFailAndLeaveTheDatasheetAlone) {
  const UnicodeString prefix = L"Unable to load Antenna Datasheet from stream.\n";
  for (const antennatest::TReadFailure& c : {
           // Each case is a damaged text: an unknown version, a version that is not a number, a
           // diameter that is not a number, and a block that ends too early.
           antennatest::TReadFailure{L"AntennaDataSheet_Version: 2\nManufacturerCode: 'A'\n",
                                     prefix + L"Invalid Antenna Datasheet Version\n"},
           antennatest::TReadFailure{L"AntennaDataSheet_Version: x\n", prefix + L"Invalid Antenna Datasheet Version\n"},
           antennatest::TReadFailure{
               L"AntennaDataSheet_Version: 1\nManufacturerCode: 'A'\nModelNo: 'B'\nTypeCode: 'C'\nDiameter_m: wide\n",
               prefix + L"An undefined error has occured"},
           antennatest::TReadFailure{L"AntennaDataSheet_Version: 1\nManufacturerCode: 'A'\n",
                                     prefix + L"An undefined error has occured"},
       }) {
    TQevAntennaDatasheet sheet = Sheet(L"kept", 1);
    antennatest::ExpectReadFailure(c, sheet);
    // A failed read must leave the sheet as it was.
    EXPECT_EQ(sheet.ModelNo, L"kept");
  }
}

}  // namespace
