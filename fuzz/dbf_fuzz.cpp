// Any bytes as a dBase table, read from memory: opening, walking and reading every field must stay
// inside the buffers, and a table the reader cannot go on with must say so by its exception.
#include <cstdint>
#include <string_view>

#include "foundation/Dbfclass.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vx::TDBF dbf;
  try {
    if (!dbf.OpenBytes(std::string_view(reinterpret_cast<const char*>(data), size))) return 0;
    // Enough records to cross blocks of short records, and a bounded number of reads, so that each
    // input stays cheap: a header may declare millions of records and thousands of fields.
    int reads = 0;
    for (dbf.First(); !dbf.Eof() && reads < 3000; dbf.Next(), ++reads) {
      for (short field = 1; field <= dbf.GetTotalFields() && reads < 3000; ++field, ++reads) {
        UnicodeString text;
        text << dbf[field];
        double number = dbf;
        (void)number;
      }
    }
    dbf.LoadRecord(dbf.GetTotalRecords());
  } catch (const vx::EDbfError&) {
    // Field lengths that do not fit the record: refused by design.
  }
  return 0;
}
