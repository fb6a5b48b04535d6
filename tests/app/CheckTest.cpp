/*
 * Drives the main form's station-table check through tables written on disk and compares what it
 * produces with fixed text: its figures, report lines, error list, saved error file and dialogs.
 * Tables come from the fixture's writers, so every count follows from how many bad values each
 * record carries. A test that needs totals not carried over from an earlier check builds a fresh
 * TForm1. The last test fixes the clock to check the date text in English and French.
 */
#include <filesystem>

#include "app/Datetext.h"
#include "foundation/Dbfclass.h"
#include "platform/rtl/DateTime.h"
#include "tests/app/CheckerFixture.h"
#include "tools/DbfTableWriter.h"

namespace {

using testsupport::ReadFileBytes;

TEST_F(TCheckerTest, JudgesEachValueByItsOwnRule) {
  // Ten records. Call signs 123, $1F and XEFB fail, while XHAB and an empty one pass. Channels 7A
  // and empty fail, while 12 and -3 pass. Frequencies 88,1 and empty fail, while 1e2 passes. That
  // makes 3 + 2 + 2 = 7 errors.
  WriteTable("ZOVEDEZA.DBF", {{"123", "7", "88.1"},   {"$1F", "7", "88.1"},  {"XEFB", "7", "88.1"},
                              {"XHAB", "7", "88.1"},  {"", "7", "88.1"},     {"CBF", "7A", "88.1"},
                              {"CBF", "", "88.1"},    {"CBF", "12", "88,1"}, {"CKOI", "12", ""},
                              {"CKOI", "-3", "1e2"}});
  Form->CheckStationFile(L"ZOVEDEZA.DBF");
  EXPECT_EQ(Form->edtINVALIDCallsigns->Text(), L"3");
  EXPECT_EQ(Form->edtINVALIDChannel->Text(), L"2");
  EXPECT_EQ(Form->edtFREQ->Text(), L"2");
  EXPECT_EQ(Form->edtTOTALRecords->Text(), L"10");
  EXPECT_EQ(Form->edtFILENAME->Text(), L"ZOVEDEZA.DBF");
  const std::vector<UnicodeString> expected = {
      L"BAD CallSign = \t\t123",          L"BAD CallSign = \t\t$1F",          L"BAD CallSign = \t\tXEFB",
      L"Callsign CBF \t\tChannel = 7A",   L"Callsign CBF \t\tChannel = ",     L"Callsign CBF \t\tFrequency = 88,1",
      L"Callsign CKOI \t\tFrequency = "};
  // Error lines come in record order and each names the bad value. A channel or frequency line
  // also names the record's call sign.
  EXPECT_EQ(Lines(Form->memoERRORS->Lines()), expected);
  EXPECT_EQ(Form->GetTotalErrors(), 7);
}

TEST_F(TCheckerTest, WritesTheTableSectionOfTheReport) {
  WriteTable("ZOVEDEZA.DBF", {{"CBF", "7A", "88.1"}, {"CKOI", "7", "88.1"}});
  Form->CheckStationFile(L"ZOVEDEZA.DBF");
  // One bad channel gives the few-errors verdict, and the section ends with an empty line.
  const std::vector<UnicodeString> expected = {
      L"FILE ZOVEDEZA.DBF", L"--------------------------", L"A few errors were encountered in file ZOVEDEZA.DBF",
      L"---------------------------------------------", L"Total records = 2", L"Total Errors = 1",
      L"There were 0 bad callsigns", L"There were 1 bad channels", L"There were 0 bad frequencies", L""};
  EXPECT_EQ(Lines(Form->Memo1->Lines()), expected);
}

// Each case has one bad value per record, so the record count is the error count. The verdict
// changes above 0, above 10 and above 100.
TEST_F(TCheckerTest, GivesTheVerdictOfTheErrorCount) {
  const struct {
    int badRecords;
    const wchar_t* verdict;
  } cases[] = {{0, L"The file T.DBF contains no errors"},
               {10, L"A few errors were encountered in file T.DBF"},
               {11, L"The file T.DBF is possibly corrupted"},
               {100, L"The file T.DBF is possibly corrupted"},
               {101, L"The file T.DBF is probably corrupted"}};
  for (const auto& c : cases) {
    WriteBadTable("T.DBF", c.badRecords, 1);
    // A fresh form each round, because one form adds each check's errors to its running totals.
    TForm1 form(nullptr);
    form.CheckStationFile(L"T.DBF");
    // Index 2 of the report is the verdict, after the FILE line and its dashes.
    EXPECT_EQ(form.Memo1->Lines()->Get(2), c.verdict);
  }
}

// 150 records with three bad values each. Reading ends after record 100, so 300 errors are listed
// and the window shows 100 records. The report's record total still gives the table's 150.
TEST_F(TCheckerTest, StopsReadingATableAfter100RecordsOnceMoreThan100ValuesWereBad) {
  WriteBadTable("ZOVEDEZA.DBF", 150);
  Form->CheckStationFile(L"ZOVEDEZA.DBF");
  const auto report = Lines(Form->Memo1->Lines());
  EXPECT_EQ(report[4], L"Total records = 150");
  EXPECT_EQ(report[5], L"Total Errors = 300");
  EXPECT_EQ(report[6], L"STOPPED tracking at 100 errors ");
  EXPECT_EQ(Form->edtTOTALRecords->Text(), L"100");
  EXPECT_EQ(Form->memoERRORS->Lines()->Count(), 300);
}

// 40 × 3 = 120 errors is more than 100, so the STOPPED line is written even though all 40 records
// were read.
TEST_F(TCheckerTest, ReadsAShortTableToItsEndWhateverItsErrors) {
  WriteBadTable("ZOVEDEZA.DBF", 40);
  Form->CheckStationFile(L"ZOVEDEZA.DBF");
  const auto report = Lines(Form->Memo1->Lines());
  EXPECT_EQ(report[5], L"Total Errors = 120");
  EXPECT_EQ(report[6], L"STOPPED tracking at 100 errors ");
  EXPECT_EQ(Form->edtTOTALRecords->Text(), L"40");
}

// The first table alone brings the total to 101, so none of the second table's 5 lines are kept.
// With 60 and 60, the total is still 60 when the second table starts, so all 120 lines stay.
TEST_F(TCheckerTest, KeepsTheLinesOfALaterTableOnlyWhileTheTotalIsAtMost100) {
  MakeExtractsFolder();
  WriteBadTable("ZOVEDEZA.DBF", 101, 1);
  WriteBadTable("TVSTATIO.DBF", 5, 1);
  Form->Button1Click(nullptr);
  EXPECT_EQ(Form->GetTotalErrors(), 106);
  EXPECT_EQ(Form->memoERRORS->Lines()->Count(), 101);
  // With more than 100 errors, the click saves the kept error lines under Extracts in the mapped
  // drive C, each line ending in CR LF.
  const std::string saved = ReadFileBytes(Folder / "drive-c" / "Extracts" / "DBErrors.txt");
  EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 101);
  // 15 characters of text, two tabs, the first written call sign 1000 and CR LF make 23
  // characters.
  EXPECT_EQ(saved.substr(0, 23), "BAD CallSign = \t\t1000\r\n");

  WriteBadTable("ZOVEDEZA.DBF", 60, 1);
  WriteBadTable("TVSTATIO.DBF", 60, 1);
  TForm1 second(nullptr);
  second.Button1Click(nullptr);
  EXPECT_EQ(second.memoERRORS->Lines()->Count(), 120);
}

// 50 records × 2 bad values is exactly 100 errors, which saves no file; only a larger total does.
TEST_F(TCheckerTest, SavesNoReportUpTo100Errors) {
  MakeExtractsFolder();
  WriteBadTable("ZOVEDEZA.DBF", 50, 2);
  WriteBadTable("TVSTATIO.DBF", 0);
  Form->Button1Click(nullptr);
  EXPECT_EQ(Form->GetTotalErrors(), 100);
  EXPECT_FALSE(std::filesystem::exists(Folder / "drive-c" / "Extracts" / "DBErrors.txt"));
}

TEST_F(TCheckerTest, ReportsAnEmptyTable) {
  WriteTable("ZOVEDEZA.DBF", {});
  Form->CheckStationFile(L"ZOVEDEZA.DBF");
  const auto report = Lines(Form->Memo1->Lines());
  EXPECT_EQ(report[2], L"The file ZOVEDEZA.DBF contains no errors");
  EXPECT_EQ(report[4], L"Total records = 0");
  EXPECT_EQ(Form->edtTOTALRecords->Text(), L"0");
  EXPECT_EQ(Form->edtINVALIDCallsigns->Text(), L"0");
}

// TVSTATIO.DBF holds 11 bytes of plain text, too short for a header, and ZOVEDEZA.DBF does not
// exist. Each failure shows an error dialog and writes the message and its reason as two report
// lines. The file name box stays empty, no errors are counted and the exit status becomes 1.
TEST_F(TCheckerTest, ShowsATableThatCannotBeOpenedAndReportsItWithTheReason) {
  testsupport::WriteFileBytes(Folder / "TVSTATIO.DBF", "not a table");
  Form->CheckStationFile(L"ZOVEDEZA.DBF");
  Form->CheckStationFile(L"TVSTATIO.DBF");
  ASSERT_EQ(Dialogs->Shown.size(), 2u);
  // The message, then the reason on a line of its own.
  EXPECT_EQ(Dialogs->Shown[0].Text, L"Unable to open the file ZOVEDEZA.DBF\nNo such file or directory.");
  EXPECT_EQ(Dialogs->Shown[0].Type, mtError);
  EXPECT_EQ(Dialogs->Shown[1].Text, L"Unable to open the file TVSTATIO.DBF\nThe file ends inside its header (11 bytes).");
  const std::vector<UnicodeString> expected = {
      L"FILE ZOVEDEZA.DBF", L"--------------------------", L"Unable to open the file ZOVEDEZA.DBF",
      L"No such file or directory.", L"",
      L"FILE TVSTATIO.DBF", L"--------------------------", L"Unable to open the file TVSTATIO.DBF",
      L"The file ends inside its header (11 bytes).", L""};
  EXPECT_EQ(Lines(Form->Memo1->Lines()), expected);
  EXPECT_EQ(Form->edtFILENAME->Text(), L"");
  EXPECT_EQ(Form->GetTotalErrors(), 0);
  EXPECT_EQ(Form->ExitStatus(), 1);
}

// A table holding only CALL_SIGN makes the check throw vx::EDbfError naming CHANNEL. ADD_FAILURE
// fires if the call returns instead.
TEST_F(TCheckerTest, AFieldTheTableLacksEndsTheCheckWithTheReadersMessage) {
  tools::TDbfTableWriter table;
  table.AddField("CALL_SIGN", 'C', 10);
  table.AddRecord({"CBF"});
  table.Save(Folder / "ZOVEDEZA.DBF");
  try {
    Form->CheckStationFile(L"ZOVEDEZA.DBF");
    ADD_FAILURE() << "the check went on";
  } catch (const vx::EDbfError& e) {
    EXPECT_EQ(e.Message, L"CHANNEL is NOT a valid Field Name\n\nAborting Application");
  }
}

// Nothing is reset between clicks. Each click writes one Statistics header and two FILE sections,
// and its 2 + 1 errors are counted again, giving 6.
TEST_F(TCheckerTest, ClickingCheckTwiceAddsToEverything) {
  MakeExtractsFolder();
  WriteBadTable("ZOVEDEZA.DBF", 2, 1);
  WriteBadTable("TVSTATIO.DBF", 1, 1);
  Form->Button1Click(nullptr);
  Form->Button1Click(nullptr);
  const auto report = Lines(Form->Memo1->Lines());
  EXPECT_EQ(std::count(report.begin(), report.end(), UnicodeString(L"=========== Statistics ===========")), 2);
  EXPECT_EQ(std::count_if(report.begin(), report.end(), [](const UnicodeString& l) { return l.Pos(L"FILE ") == 1; }), 4);
  EXPECT_EQ(Form->GetTotalErrors(), 6);
  EXPECT_EQ(Form->memoERRORS->Lines()->Count(), 6);
}

// 120 errors are ready to save, but with no Extracts folder the save throws EFCreateError.
TEST_F(TCheckerTest, FailsToSaveTheReportWithoutItsFolder) {
  WriteBadTable("ZOVEDEZA.DBF", 40);
  Form->CheckStationFile(L"ZOVEDEZA.DBF");
  EXPECT_THROW(Form->SaveErrorReport(), EFCreateError);
}

// Hours 0 and 12 are printed as they are, with AM and PM; hour 15 becomes 3 PM. Minutes always
// take two digits, as in 3:07.
TEST(DateText, PrintsTheClockHourWithItsSuffixInBothLanguages) {
  const struct {
    int hour, minute;
    const wchar_t* english;
    const wchar_t* french;
  } cases[] = {
      {0, 30, L"September  5, 2014   0:30 AM", L"Le 5 septembre   2014  0:30 AM"},
      {12, 30, L"September  5, 2014   12:30 PM", L"Le 5 septembre   2014  12:30 PM"},
      {15, 7, L"September  5, 2014   3:07 PM", L"Le 5 septembre   2014  3:07 PM"},
  };
  for (const auto& c : cases) {
    // The date's serial value plus the time's fraction of a day gives one timestamp, which the
    // test clock then hands to DateText.
    SetTestClock(TDateTime(EncodeDate(2014, 9, 5).Val + EncodeTime(c.hour, c.minute, 0, 0).Val));
    EXPECT_EQ(DateText(true), c.english);
    EXPECT_EQ(DateText(false), c.french);
  }
  SetTestClock(std::nullopt);
  EXPECT_EQ(MonthName(false, 7), L"ao\u00FBt");
  EXPECT_EQ(MonthName(true, 12), L"");
}

}  // namespace
