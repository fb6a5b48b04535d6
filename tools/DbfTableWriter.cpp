/*
 * Builds a dBase table image in memory from declared fields and queued records, and can write it
 * to a file. AddField and AddRecord only collect data. Bytes then lays out a 32-byte header, one
 * 32-byte descriptor per field and a 0x0D terminator, followed by fixed-length records, each led
 * by a blank deletion flag, and a closing 0x1A. The override members replace the computed record
 * count and lengths in the header without changing the bytes that follow. ExtraRecordBytes pads
 * every record and is counted in the record length. Save writes exactly what Bytes returns.
 */
#include "tools/DbfTableWriter.h"

#include <fstream>
#include <stdexcept>

namespace tools {
namespace {

// Writes the low size bytes of value, least significant first, and offset + size must lie inside
// bytes. For example, value 0x1234 with size 2 stores 0x34 then 0x12.
void PutLittleEndian(std::string& bytes, std::size_t offset, unsigned value, int size) {
  for (int i = 0; i < size; ++i) bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

void TDbfTableWriter::AddField(const std::string& name, char type, int length, int decimals) {
  FFields.push_back({name, type, length, decimals});
}

void TDbfTableWriter::AddRecord(const std::vector<std::string>& values) { FRecords.push_back(values); }

int TDbfTableWriter::RecordLength() const {
  // The 1 is the flag byte that leads each record. StationTable's fields give 1 + 10 + 4 + 8 + 20
  // = 43.
  int length = 1 + ExtraRecordBytes;
  for (const auto& f : FFields) length += f.Length;
  return length;
}

std::string TDbfTableWriter::Bytes() const {
  // The header ends after the descriptors and the terminator byte, so four fields give 32 + 128 +
  // 1 = 161.
  const unsigned headerLength = 32 + 32 * static_cast<unsigned>(FFields.size()) + 1;
  std::string bytes(32, '\0');
  bytes[0] = 0x03;
  bytes[1] = 124;  // 2024-06-01
  bytes[2] = 6;
  bytes[3] = 1;
  PutLittleEndian(bytes, 4, RecordCountOverride.value_or(static_cast<unsigned>(FRecords.size())), 4);
  PutLittleEndian(bytes, 8, HeaderLengthOverride.value_or(headerLength), 2);
  PutLittleEndian(bytes, 10, RecordLengthOverride.value_or(static_cast<unsigned>(RecordLength())), 2);
  for (const auto& f : FFields) {
    std::string d(32, '\0');
    // Names longer than 11 bytes are cut, and shorter ones leave zeros up to byte 11, where the
    // type goes.
    d.replace(0, std::min<std::size_t>(f.Name.size(), 11), f.Name.substr(0, 11));
    d[11] = f.Type;
    d[16] = static_cast<char>(f.Length);
    d[17] = static_cast<char>(f.Decimals);
    bytes += d;
  }
  bytes += '\x0D';
  for (const auto& record : FRecords) {
    bytes += ' ';
    for (std::size_t i = 0; i < FFields.size(); ++i) {
      // A record with fewer values than fields gets blanks for the rest, and values beyond the
      // field count are dropped.
      std::string value = i < record.size() ? record[i] : std::string();
      value.resize(static_cast<std::size_t>(FFields[i].Length), ' ');
      bytes += value;
    }
    bytes.append(static_cast<std::size_t>(ExtraRecordBytes), ' ');
  }
  bytes += '\x1A';
  return bytes;
}

void TDbfTableWriter::Save(const std::filesystem::path& path) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  const std::string bytes = Bytes();
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Checked only after writing, so a file that failed to open is reported here too.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

TDbfTableWriter StationTable() {
  TDbfTableWriter table;
  table.AddField("CALL_SIGN", 'C', 10);
  table.AddField("CHANNEL", 'C', 4);
  table.AddField("FREQUENCY", 'N', 8, 3);
  table.AddField("CITY", 'C', 20);
  return table;
}

}  // namespace tools
