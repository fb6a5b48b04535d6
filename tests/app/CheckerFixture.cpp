/*
 * Builds the checker tests' form in a temporary current folder, with drive C: mapped to that
 * folder's drive-c subfolder, and writes station tables there. The mapping variable is set before
 * the form is built and removed only after the form is destroyed.
 */
#include "tests/app/CheckerFixture.h"

#include <cstdlib>
#include <filesystem>

#include "platform/net/NetClasses.h"
#include "platform/vcl/VclClasses.h"
#include "tools/DbfTableWriter.h"

TCheckerTest::TCheckerTest() {
  RegisterVclClasses();
  RegisterNetClasses();
  // The saved error report lands under this path, which is why it is set before the form below is
  // created.
  setenv("QUORVEL_DRIVE_C", (Folder.Path() / "drive-c").c_str(), 1);
  Form = std::make_unique<TForm1>(nullptr);
}

TCheckerTest::~TCheckerTest() {
  Form.reset();
  unsetenv("QUORVEL_DRIVE_C");
}

void TCheckerTest::WriteTable(const std::string& name, const std::vector<TStation>& stations) const {
  tools::TDbfTableWriter table = tools::StationTable();
  // Every record gets the same fourth value, Laval.
  for (const auto& s : stations) table.AddRecord({s.CallSign, s.Channel, s.Frequency, "Laval"});
  table.Save(Folder / name);
}

void TCheckerTest::WriteBadTable(const std::string& name, int count, int badValuesPerRecord) const {
  std::vector<TStation> stations;
  // For count 2 and badValuesPerRecord 2, this gives {1000, 7A, 88.1} and {1001, 7A, 88.1}, which
  // is 4 errors. A value of 0 gives valid CALL, 7, 88.1 records.
  for (int i = 0; i < count; ++i)
    stations.push_back({badValuesPerRecord >= 1 ? std::to_string(1000 + i) : "CALL",
                        badValuesPerRecord >= 2 ? "7A" : "7", badValuesPerRecord >= 3 ? "88,1" : "88.1"});
  WriteTable(name, stations);
}

void TCheckerTest::MakeExtractsFolder() const { std::filesystem::create_directories(Folder / "drive-c" / "Extracts"); }

std::vector<UnicodeString> TCheckerTest::Lines(TStrings* lines) const {
  std::vector<UnicodeString> out;
  for (int i = 0; i < lines->Count(); ++i) out.push_back(lines->Get(i));
  return out;
}
