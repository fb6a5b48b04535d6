#include "translation/Recordlines.h"

// A header's first character is above a blank and "Name" appears somewhere in the line.
bool IsRecordHeader(const UnicodeString& line) {
  return !line.IsEmpty() && line[1] > L' ' && line.Pos(L"Name") > 0;
}
