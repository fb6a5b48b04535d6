#include <gtest/gtest.h>

#include <cstring>

#include "foundation/Dbfclass.h"
#include "tests/support/TestSupport.h"
#include "tools/DbfTableWriter.h"

namespace {

using testsupport::TTempDir;
using tools::TDbfTableWriter;
using vx::TDBF;

UnicodeString Save(const TTempDir& dir, const TDbfTableWriter& table, const std::string& name = "t.dbf") {
  table.Save(dir / name);
  return dir.Native(name);
}

UnicodeString Read(TDBF& dbf, const wchar_t* field) {
  UnicodeString value;
  value << dbf[field];
  return value;
}

TEST(DbfReader, WalksEveryRecordAcrossBlocksIncludingAnExactMultiple) {
  TTempDir dir;
  for (int records : {0, 1, 319, 320, 321, 641}) {
    TDbfTableWriter table;
    table.AddField("N", 'N', 9);
    table.AddField("PAD", 'C', 90);  // 100-byte records: 320 of them fill a 32000-byte block exactly
    for (int i = 1; i <= records; ++i) table.AddRecord({std::to_string(i), "x"});
    TDBF dbf(Save(dir, table));
    ASSERT_TRUE(dbf.IsOpen());
    EXPECT_EQ(dbf.GetTotalRecords(), records);
    int seen = 0;
    for (dbf.First(); !dbf.Eof(); dbf.Next()) {
      ++seen;
      ASSERT_EQ(static_cast<int>(dbf[L"N"]), seen) << records;
    }
    EXPECT_EQ(seen, records);
  }
}

TEST(DbfReader, DescribesItsFields) {
  TTempDir dir;
  TDbfTableWriter table = tools::StationTable();
  table.AddField("CHANNEL", 'C', 3);  // a name twice: the later field wins
  table.AddRecord({"CBF", "201", "95.1", "Laval", "XYZ"});
  TDBF dbf(Save(dir, table));
  ASSERT_TRUE(dbf.IsOpen());
  EXPECT_EQ(dbf.GetTotalFields(), 5);
  EXPECT_EQ(dbf.GetFieldName(3), L"FREQUENCY");
  EXPECT_EQ(dbf.GetFieldType(3), 'N');
  EXPECT_EQ(dbf.GetFieldLength(3), 8);
  EXPECT_EQ(dbf.GetFieldDecimals(3), 3);
  dbf.First();
  EXPECT_EQ(Read(dbf, L"CHANNEL"), L"XYZ");
  EXPECT_EQ(Read(dbf, L"CITY"), L"Laval");
}

TEST(DbfReader, LoadRecordChecksItsRange) {
  TTempDir dir;
  TDbfTableWriter table = tools::StationTable();
  table.AddRecord({"ONE"});
  table.AddRecord({"TWO"});
  TDBF dbf(Save(dir, table));
  EXPECT_EQ(dbf.LoadRecord(2), 2);
  EXPECT_EQ(Read(dbf, L"CALL_SIGN"), L"TWO");
  EXPECT_EQ(dbf << 0, -2);
  EXPECT_EQ(dbf.LoadRecord(3), -1);
  EXPECT_EQ(Read(dbf, L"CALL_SIGN"), L"TWO");
}

TEST(DbfReader, ReadsValuesInEveryMode) {
  TTempDir dir;
  TDbfTableWriter table;
  table.AddField("TEXT", 'C', 10);
  table.AddField("NUM", 'N', 6);
  table.AddField("BLANK", 'C', 4);
  table.AddField("CTRL", 'C', 4);
  table.AddRecord({"XYZ", " 12.50", "", "AB\x01\x02"});
  TDBF dbf(Save(dir, table));
  dbf.First();
  EXPECT_EQ(Read(dbf, L"TEXT"), L"XYZ");
  dbf << vx::fmRaw;
  EXPECT_EQ(Read(dbf, L"TEXT"), L"XYZ       ");
  dbf << vx::fmReset << vx::tmQuoted;
  EXPECT_EQ(Read(dbf, L"TEXT"), L"\"XYZ\"");
  dbf << vx::fmReset;
  UnicodeString limited;
  limited << dbf[L"TEXT"].Max(2);
  EXPECT_EQ(limited, L"XY");
  EXPECT_EQ(Read(dbf, L"TEXT"), L"XYZ");  // selection lifts the limit
  EXPECT_EQ(static_cast<UnicodeString>(dbf[L"TEXT"](0)), L"");

  int i = -1;
  double d = -1;
  i << dbf[L"NUM"];
  d << dbf[L"NUM"];
  EXPECT_EQ(i, 12);
  EXPECT_DOUBLE_EQ(d, 12.5);
  EXPECT_EQ(static_cast<int>(dbf[L"BLANK"]), 0);
  EXPECT_EQ(static_cast<double>(dbf[L"BLANK"]), 0.0);
  EXPECT_EQ(Read(dbf, L"BLANK"), L"");
  wchar_t first = 0;
  first << dbf[L"TEXT"];
  EXPECT_EQ(first, L'X');

  char buffer[16];
  dbf.LoadFieldFormat(buffer, 4, 3);  // no blank inside: returned as stored, controls included
  EXPECT_STREQ(buffer, "AB\x01\x02");
  dbf.LoadFieldFormat(buffer, 1, 2);
  EXPECT_STREQ(buffer, "XYZ");
  buffer << dbf[L"CTRL"];
  EXPECT_STREQ(buffer, "AB");

  dbf.SetMode(vx::fmReset);  // stored as is: any nonzero mode reads raw
  EXPECT_EQ(Read(dbf, L"BLANK"), L"    ");
}

TEST(DbfReader, ForgetsTheFieldsOfTheTableItClosed) {
  TTempDir dir;
  TDbfTableWriter first;
  first.AddField("ONLY_HERE", 'C', 3);
  TDbfTableWriter second = tools::StationTable();
  TDBF dbf(Save(dir, first, "a.dbf"));
  ASSERT_TRUE(dbf.Open(Save(dir, second, "b.dbf")));
  EXPECT_EXIT(dbf[L"ONLY_HERE"], testing::ExitedWithCode(1), "ONLY_HERE is NOT a valid Field Name");
}

TEST(DbfReader, ProgrammingErrorsEndTheProcessWithAFailure) {
  TTempDir dir;
  TDbfTableWriter table = tools::StationTable();
  TDBF dbf(Save(dir, table));
  EXPECT_EXIT(dbf[L"call_sign"], testing::ExitedWithCode(1), "call_sign is NOT a valid Field Name");
  EXPECT_EXIT(dbf[0], testing::ExitedWithCode(1), "dBASE Fields start at 1 not 0");
  EXPECT_EXIT(dbf[5], testing::ExitedWithCode(1), "Field number 5 is INVALID\nLast field number is 4");

  table.RecordLengthOverride = 40;  // the fields need 43 bytes
  EXPECT_EXIT(TDBF(Save(dir, table, "short.dbf")), testing::ExitedWithCode(1),
              "Maximum record length exceeded 63\nbufferPos = 43 LastField 20\nMAX = 40");
}

TEST(DbfReader, RefusesHeadersItCannotRead) {
  TTempDir dir;
  testsupport::WriteFileBytes(dir / "tiny.dbf", std::string(31, '\0'));
  TDbfTableWriter zeroLength = tools::StationTable();
  zeroLength.RecordLengthOverride = 0;
  TDbfTableWriter shortHeader = tools::StationTable();
  shortHeader.HeaderLengthOverride = 31;
  TDbfTableWriter missingDescriptors = tools::StationTable();
  missingDescriptors.HeaderLengthOverride = 32 * 400;
  const UnicodeString files[] = {dir.Native("tiny.dbf"), Save(dir, zeroLength, "zero.dbf"),
                                 Save(dir, shortHeader, "short.dbf"), Save(dir, missingDescriptors, "cut.dbf"),
                                 dir.Native("absent.dbf"), dir.Native("")};
  for (const auto& file : files) {
    TDBF dbf;
    EXPECT_FALSE(dbf.Open(file)) << file;
    EXPECT_TRUE(!dbf);
  }
}

TEST(DbfReader, ReadsRecordsPastTheEndOfATruncatedFileAsBlanks) {
  TTempDir dir;
  TDbfTableWriter table = tools::StationTable();
  table.AddRecord({"CBF", "201", "95.1"});
  table.RecordCountOverride = 1000;
  TDBF dbf(Save(dir, table));
  ASSERT_TRUE(dbf.IsOpen());
  EXPECT_EQ(dbf.GetTotalRecords(), 1000);
  int records = 0, blanks = 0;
  for (dbf.First(); !dbf.Eof(); dbf.Next()) {
    ++records;
    if (Read(dbf, L"CHANNEL").IsEmpty()) ++blanks;
  }
  EXPECT_EQ(records, 1000);
  EXPECT_EQ(blanks, 999);
}

TEST(DbfReader, ReadsRecordsLongerThanABlock) {
  TTempDir dir;
  TDbfTableWriter table;
  for (int i = 0; i < 130; ++i) table.AddField("F" + std::to_string(i), 'C', 250);  // 32501-byte records
  for (int r = 1; r <= 3; ++r) {
    std::vector<std::string> values(130, "v");
    values[129] = std::to_string(r);
    table.AddRecord(values);
  }
  TDBF dbf(Save(dir, table));
  ASSERT_TRUE(dbf.IsOpen());
  int seen = 0;
  for (dbf.First(); !dbf.Eof(); dbf.Next()) EXPECT_EQ(static_cast<int>(dbf[L"F129"]), ++seen);
  EXPECT_EQ(seen, 3);
}

TEST(DbfReader, CutsLongNumbersAtTheScratchSize) {
  TTempDir dir;
  TDbfTableWriter table;
  table.AddField("BIG", 'N', 200);
  table.AddRecord({std::string(64, '1') + "99"});
  TDBF dbf(Save(dir, table));
  dbf.First();
  EXPECT_DOUBLE_EQ(static_cast<double>(dbf[L"BIG"]), 1.1111111111111111e62);
}

}  // namespace
