// Any bytes as a dBase table: opening, walking and reading every field must stay inside the buffers.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "foundation/Dbfclass.h"

// Fields longer than the record end the process by design; such inputs prove nothing here.
static bool FieldsFitTheRecord(const uint8_t* data, size_t size) {
  if (size < 32) return true;
  const unsigned headerLength = data[8] | (data[9] << 8), recordLength = data[10] | (data[11] << 8);
  unsigned sum = 1;
  for (size_t d = 32; d + 32 <= size && d + 32 <= headerLength; d += 32) sum += data[d + 16];
  return sum <= recordLength || recordLength == 0 || headerLength < 32;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!FieldsFitTheRecord(data, size)) return 0;
  static const std::string path = "/tmp/quorvel-dbf-fuzz-" + std::to_string(getpid()) + ".dbf";
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  vx::TDBF dbf;
  if (!dbf.Open(UnicodeString::FromUtf8(path))) return 0;
  int walked = 0;
  for (dbf.First(); !dbf.Eof() && walked < 2000; dbf.Next(), ++walked) {
    for (short field = 1; field <= dbf.GetTotalFields(); ++field) {
      UnicodeString text;
      text << dbf[field];
      double number = dbf;
      (void)number;
    }
  }
  dbf.LoadRecord(dbf.GetTotalRecords());
  return 0;
}
