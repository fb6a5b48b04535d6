// Writes the sample station tables of examples/: make_sample_tables <folder>.
#include <filesystem>
#include <iostream>

#include "tools/DbfTableWriter.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_sample_tables <folder>\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  try {
    // FM stations: two values are damaged (a channel with a letter, a frequency with a decimal comma).
    tools::TDbfTableWriter fm = tools::StationTable();
    fm.AddRecord({"CBF-FM", "201", "95.100", "Montr\xE9" "al"});
    fm.AddRecord({"CKOI-FM", "237", "96.900", "Verdun"});
    fm.AddRecord({"CHOM-FM", "7A", "97.700", "Montr\xE9" "al"});
    fm.AddRecord({"CJAD", "", "800", "Montr\xE9" "al"});
    fm.AddRecord({"CBV-FM", "268", "106,3", "Qu\xE9" "bec"});
    fm.AddRecord({"CHOI-FM", "245", "98.100", "Qu\xE9" "bec"});
    fm.Save(folder / "ZOVEDEZA.DBF");

    // TV stations: one call sign is a bare number.
    tools::TDbfTableWriter tv = tools::StationTable();
    tv.AddRecord({"CBFT", "2", "55.250", "Montr\xE9" "al"});
    tv.AddRecord({"CFTM", "10", "193.250", "Montr\xE9" "al"});
    tv.AddRecord({"12345", "12", "205.250", "Sherbrooke"});
    tv.AddRecord({"CIVM", "17", "489.250", "Montr\xE9" "al"});
    tv.Save(folder / "TVSTATIO.DBF");
  } catch (const std::exception& e) {
    std::cerr << "make_sample_tables: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
