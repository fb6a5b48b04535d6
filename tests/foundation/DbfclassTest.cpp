/*
 * Tests the vx::TDBF dBASE reader against tables that TDbfTableWriter builds and saves in a
 * temporary directory or hands over as bytes. Open and OpenBytes return false and explain through
 * OpenFailure when a file cannot be read. Misusing a field, or a record length too short for the
 * fields, throws EDbfError, which closes the reader. Records are walked with First, Next and Eof
 * or picked with LoadRecord, and each field is read by name or number under the reader's current
 * mode.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>

#include <filesystem>
#include <functional>
#include <utility>

#include "foundation/Dbfclass.h"
#include "tests/support/TestSupport.h"
#include "tools/DbfTableWriter.h"

namespace {

using testsupport::TTempDir;
using tools::TDbfTableWriter;
using vx::TDBF;

// Saves the table under name in dir and returns the native path that TDBF opens.
UnicodeString Save(const TTempDir& dir, const TDbfTableWriter& table, const std::string& name = "t.dbf") {
  table.Save(dir / name);
  return dir.Native(name);
}

// Reads a field of the current record as text, so the reader's current mode applies.
UnicodeString Read(TDBF& dbf, const wchar_t* field) {
  UnicodeString value;
  value << dbf[field];
  return value;
}

TEST(DbfReader, WalksEveryRecordAcrossBlocksIncludingAnExactMultiple) {
  TTempDir dir;
  // Counts of 0, around 320 and 641 put records on both sides of one and two block boundaries,
  // including a block filled exactly.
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
      // Field N holds each record's 1-based number, so the walk must visit every record once and
      // in order.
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
  // The station table has four fields, so the added CHANNEL makes five, and field numbers start at
  // 1.
  EXPECT_EQ(dbf.GetTotalFields(), 5);
  EXPECT_EQ(dbf.GetFieldName(3), L"FREQUENCY");
  EXPECT_EQ(dbf.GetFieldType(3), 'N');
  EXPECT_EQ(dbf.GetFieldLength(3), 8);
  EXPECT_EQ(dbf.GetFieldDecimals(3), 3);
  dbf.First();
  // The name lookup finds the later CHANNEL, which holds XYZ rather than 201.
  EXPECT_EQ(Read(dbf, L"CHANNEL"), L"XYZ");
  EXPECT_EQ(Read(dbf, L"CITY"), L"Laval");
}

TEST(DbfReader, LoadRecordChecksItsRange) {
  TTempDir dir;
  TDbfTableWriter table = tools::StationTable();
  table.AddRecord({"ONE"});
  table.AddRecord({"TWO"});
  TDBF dbf(Save(dir, table));
  // LoadRecord returns the record number it loaded; record 0 gives -2 and record 3, past the two
  // held, gives -1, and neither changes the loaded record.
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
  // fmRaw keeps the blanks that pad the 10-byte field, tmQuoted wraps the trimmed text in double
  // quotes, and fmReset returns to the trimmed default.
  dbf << vx::fmRaw;
  EXPECT_EQ(Read(dbf, L"TEXT"), L"XYZ       ");
  dbf << vx::fmReset << vx::tmQuoted;
  EXPECT_EQ(Read(dbf, L"TEXT"), L"\"XYZ\"");
  dbf << vx::fmReset;
  UnicodeString limited;
  // Max(2) limits one read to two characters, selecting the field again lifts the limit, and a
  // limit of 0 gives an empty text.
  limited << dbf[L"TEXT"].Max(2);
  EXPECT_EQ(limited, L"XY");
  EXPECT_EQ(Read(dbf, L"TEXT"), L"XYZ");  // selection lifts the limit
  EXPECT_EQ(static_cast<UnicodeString>(dbf[L"TEXT"](0)), L"");

  int i = -1;
  double d = -1;
  // The NUM text " 12.50" reads as 12 into an int and as 12.5 into a double; a blank field
  // converts to 0 and to an empty text, and a wchar_t gets the first character.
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
  // LoadFieldFormat takes a field number and a mode: with mode 3 the CTRL field comes back byte
  // for byte, and with mode 2 the TEXT field comes back trimmed.
  dbf.LoadFieldFormat(buffer, 4, 3);  // no blank inside: returned as stored, controls included
  EXPECT_STREQ(buffer, "AB\x01\x02");
  dbf.LoadFieldFormat(buffer, 1, 2);
  EXPECT_STREQ(buffer, "XYZ");
  // Reading by << into a char buffer gives CTRL without its two control bytes.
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
  // After Open moves to the second table, a name that only the first table had throws.
  EXPECT_THROW(dbf[L"ONLY_HERE"], vx::EDbfError);
}

// The message and dialog mode of the failure the call raises, which also closes the reader.
std::pair<UnicodeString, TWCoutDialogMode> Failure(TDBF& dbf, const std::function<void()>& call) {
  try {
    call();
  } catch (const vx::EDbfError& e) {
    // Once the failure has closed the reader, !dbf is true.
    EXPECT_TRUE(!dbf);
    return {e.Message, e.Mode};
  }
  ADD_FAILURE() << "no EDbfError";
  return {};
}

TEST(DbfReader, ProgrammingErrorsAndImpossibleFieldsRaiseTheirMessage) {
  TTempDir dir;
  TDbfTableWriter table = tools::StationTable();
  const UnicodeString name = Save(dir, table);
  TDBF dbf;
  const struct {
    std::function<void()> call;
    const wchar_t* message;
  } cases[] = {
      {[&] { dbf[L"call_sign"]; }, L"call_sign is NOT a valid Field Name\n\nAborting Application"},
      {[&] { dbf[0]; }, L"dBASE Fields start at 1 not 0\nPlease adjust all field numbers..\nAborting program "},
      {[&] { dbf[5]; },
       L"Field number 5 is INVALID\nLast field number is 4\n\nPlease repair..\nAborting program "},
  };
  // Each case reopens the table because each failure closes the reader, and every one of these
  // failures carries wdmError.
  for (const auto& c : cases) {
    ASSERT_TRUE(dbf.Open(name));
    EXPECT_EQ(Failure(dbf, c.call), std::make_pair(UnicodeString(c.message), wdmError));
  }

  table.RecordLengthOverride = 40;  // the fields need 43 bytes
  const UnicodeString shortRecords = Save(dir, table, "short.dbf");
  // A declared record length shorter than the fields makes Open throw, with wdmPlain, rather than
  // return false.
  EXPECT_EQ(Failure(dbf, [&] { dbf.Open(shortRecords); }),
            std::make_pair(UnicodeString(L"Maximum record length exceeded 63\nbufferPos = 43 LastField 20\nMAX = 40"),
                           wdmPlain));
}

TEST(DbfReader, RefusesARecordCountTheFileContradicts) {
  TTempDir dir;
  TDbfTableWriter table = tools::StationTable();
  for (int i = 0; i < 3; ++i) table.AddRecord({"123", "7A", "88,1"});
  const struct {
    unsigned count;
    const wchar_t* failure;  // empty: opens
  } cases[] = {
      {0xFFFFFFFFu, L"The header declares -1 records; the file holds 3."},
      {0x80000000u, L"The header declares -2147483648 records; the file holds 3."},
      {0, L"The header declares 0 records; the file holds 3."},
      {2, L"The header declares 2 records; the file holds 3."},
      {3, L""},
      {5, L""},  // past the end: read as blanks and judged
  };
  // A declared count must not contradict the three records the file holds: 0xFFFFFFFF and
  // 0x80000000 are read as negative, and 0 or 2 is too few. 3 opens, and so does 5, because the
  // missing records read as blanks.
  for (const auto& c : cases) {
    table.RecordCountOverride = c.count;
    TDBF dbf;
    // Open succeeds exactly when the expected failure text is empty, and OpenFailure then returns
    // that empty text.
    EXPECT_EQ(dbf.Open(Save(dir, table)), *c.failure == 0) << c.count;
    EXPECT_EQ(dbf.OpenFailure(), c.failure) << c.count;
  }
  // A final end-of-file byte and a cut last record are not records.
  table.RecordCountOverride = 2;
  const std::string bytes = table.Bytes();
  // Cutting 5 bytes leaves the third record incomplete, so the file holds 2 whole records, as the
  // header declares.
  const std::string cut = bytes.substr(0, bytes.size() - 5);
  TDBF dbf;
  EXPECT_TRUE(dbf.OpenBytes(cut)) << dbf.OpenFailure();
  table.RecordCountOverride = 3;
  const std::string withEnd = table.Bytes() + "\x1A";
  EXPECT_TRUE(dbf.OpenBytes(withEnd)) << dbf.OpenFailure();
}

TEST(DbfReader, OpensOnlyRegularFilesAndNeverBlocks) {
  TTempDir dir;
  // A FIFO, a directory, a missing path and a device are all refused; the FIFO must fail at once
  // rather than wait for a writer.
  ASSERT_EQ(mkfifo((dir / "fifo.dbf").c_str(), 0600), 0);
  std::filesystem::create_directory(dir / "folder.dbf");
  const struct {
    UnicodeString file;
    UnicodeString failure;
  } cases[] = {{dir.Native("fifo.dbf"), L"\"" + dir.Native("fifo.dbf") + L"\" is a FIFO, not a regular file."},
               {dir.Native("folder.dbf"), L"Is a directory."},
               {dir.Native("absent.dbf"), L"No such file or directory."},
               {UnicodeString(L"/dev/null"), L"\"/dev/null\" is a device, not a regular file."}};
  for (const auto& c : cases) {
    TDBF dbf;
    EXPECT_FALSE(dbf.Open(c.file));
    EXPECT_EQ(dbf.OpenFailure(), c.failure) << c.file;
  }
}

TEST(DbfReader, ReadsATableFromMemoryAsFromItsFile) {
  TDbfTableWriter table = tools::StationTable();
  table.AddRecord({"CBF", "201", "95.1"});
  table.AddRecord({"CKOI", "7", "96.9"});
  const std::string bytes = table.Bytes();
  TDBF dbf;
  // OpenBytes reads the same bytes from memory, and walking and LoadRecord then behave as they do
  // on a file.
  ASSERT_TRUE(dbf.OpenBytes(bytes));
  std::vector<UnicodeString> signs;
  for (dbf.First(); !dbf.Eof(); dbf.Next()) signs.push_back(Read(dbf, L"CALL_SIGN"));
  EXPECT_EQ(signs, (std::vector<UnicodeString>{L"CBF", L"CKOI"}));
  EXPECT_EQ(dbf.LoadRecord(2), 2);
  EXPECT_EQ(Read(dbf, L"FREQUENCY"), L"96.9");
}

TEST(DbfReader, RefusesHeadersItCannotReadAndSaysWhy) {
  TTempDir dir;
  // Thirty-one zero bytes stop before the header is complete.
  testsupport::WriteFileBytes(dir / "tiny.dbf", std::string(31, '\0'));
  TDbfTableWriter zeroLength = tools::StationTable();
  zeroLength.RecordLengthOverride = 0;
  TDbfTableWriter shortHeader = tools::StationTable();
  shortHeader.HeaderLengthOverride = 10;
  TDbfTableWriter missingDescriptors = tools::StationTable();
  // A 60000-byte header length declares far more field descriptors than the saved file holds.
  missingDescriptors.HeaderLengthOverride = 60000;
  const struct {
    UnicodeString file;
    UnicodeString failure;
  } cases[] = {
      {dir.Native("tiny.dbf"), L"The file ends inside its header (31 bytes)."},
      {Save(dir, zeroLength, "zero.dbf"), L"The header declares a record length of 0 bytes."},
      {Save(dir, shortHeader, "short.dbf"), L"The header declares a header length of 10 bytes."},
      {Save(dir, missingDescriptors, "cut.dbf"),
       L"The file ends inside the descriptors of the 1874 fields its header declares."},
      {dir.Native(""), L"\"" + UnicodeString::FromUtf8(dir.Path().string()) + L"\": Is a directory."},
      {UnicodeString(), L"No such file or directory."},
  };
  for (const auto& c : cases) {
    TDBF dbf;
    EXPECT_FALSE(dbf.Open(c.file)) << c.file;
    EXPECT_TRUE(!dbf);
    EXPECT_EQ(dbf.OpenFailure(), c.failure);
  }
}

TEST(DbfReader, ReadsRecordsPastTheEndOfATruncatedFileAsBlanks) {
  TTempDir dir;
  TDbfTableWriter table = tools::StationTable();
  table.AddRecord({"CBF", "201", "95.1"});
  // The header claims 1000 records but the file holds one, so the walk visits all 1000 and the 999
  // past the end read blank.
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
  // 130 fields of 250 bytes make each record 32501 bytes, longer than a 32000-byte block.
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
  // The stored text is 64 ones and then 99, but only the first 63 characters are converted, which
  // gives 63 ones, about 1.11e62.
  table.AddField("BIG", 'N', 200);
  table.AddRecord({std::string(64, '1') + "99"});
  TDBF dbf(Save(dir, table));
  dbf.First();
  EXPECT_DOUBLE_EQ(static_cast<double>(dbf[L"BIG"]), 1.1111111111111111e62);
}

}  // namespace
