// Writes small dBase tables: the sample station tables of examples/ and the test fixtures come from it.
// Damaged tables are made by overriding header values or cutting the written bytes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tools {

class TDbfTableWriter {
public:
  void AddField(const std::string& name, char type, int length, int decimals = 0);
  // Values in field order, Windows-1252 bytes; each is cut or blank-padded to its field's length.
  void AddRecord(const std::vector<std::string>& values);

  // Header values written instead of the computed ones.
  std::optional<unsigned> RecordCountOverride;
  std::optional<unsigned> HeaderLengthOverride;
  std::optional<unsigned> RecordLengthOverride;
  int ExtraRecordBytes = 0;  // unused bytes at the end of each record

  std::string Bytes() const;
  void Save(const std::filesystem::path& path) const;

private:
  struct TField {
    std::string Name;
    char Type;
    int Length;
    int Decimals;
  };
  int RecordLength() const;
  std::vector<TField> FFields;
  std::vector<std::vector<std::string>> FRecords;
};

// The station-table layout the checker reads: CALL_SIGN C(10), CHANNEL C(4), FREQUENCY N(8,3), CITY C(20).
TDbfTableWriter StationTable();

}  // namespace tools
