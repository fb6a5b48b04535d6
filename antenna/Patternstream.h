// Reading and writing helpers shared by the pattern, antenna-pattern and datasheet text blocks:
// labels right-aligned in 30 columns, numbers read strictly so that a damaged file fails to load.
#pragma once

#include <ios>
#include <iosfwd>
#include <string>

#include "platform/rtl/UnicodeString.h"

namespace vx {

// Writes the label right-aligned in a field of 30 characters, padded with blanks on the left.
void WriteLabel(std::wostream& os, const wchar_t* label);

// Keeps numbers right-aligned with blank padding while a block is written, and gives the stream its
// own settings back afterwards.
class TRightAlignGuard {
public:
  explicit TRightAlignGuard(std::wostream& os);
  ~TRightAlignGuard();
  TRightAlignGuard(const TRightAlignGuard&) = delete;
  TRightAlignGuard& operator=(const TRightAlignGuard&) = delete;

private:
  std::wostream& FStream;
  std::ios_base::fmtflags FFlags;
  wchar_t FFill;
};

// One blank-separated word, one integer or one number. A missing or malformed item raises
// Exception(failure), or without a failure text the stream's own failure exception (which the readers
// report as an undefined error), whatever the stream was switched to.
std::wstring ReadWord(std::wistream& is);
std::wstring ReadWord(std::wistream& is, const UnicodeString& failure);
int ReadInt(std::wistream& is);
int ReadInt(std::wistream& is, const UnicodeString& failure);
double ReadDouble(std::wistream& is);

// A text written on one line of a file must not hold a line break, or the file would not load.
void CheckSingleLine(const UnicodeString& text, const UnicodeString& field);

// A code read from a file must name a value of its enumeration.
int CheckCode(int code, int first, int last, const UnicodeString& what);

}  // namespace vx
