// The lines of a translator's "Components" value as the entries read them: a cursor that can look at
// the next line before taking it, so that a record never swallows the header of the one after it.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/rtl/UnicodeString.h"

class TRecordLineReader {
public:
  explicit TRecordLineReader(std::vector<UnicodeString> lines) : FLines(std::move(lines)) {}

  bool AtEnd() const { return FPosition >= FLines.size(); }
  // The next line, not taken; only while !AtEnd().
  const UnicodeString& Peek() const { return FLines[FPosition]; }
  UnicodeString Read() { return FLines[FPosition++]; }

private:
  std::vector<UnicodeString> FLines;
  std::size_t FPosition = 0;
};

// Whether a line opens a record ("TControl Name : ButtonCancel"): record lines written inside a record
// all begin with a blank, a header begins with its type name.
bool IsRecordHeader(const UnicodeString& line);
