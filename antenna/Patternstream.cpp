// Reading and writing helpers shared by the pattern, antenna-pattern and datasheet text blocks.
#include "antenna/Patternstream.h"

#include <istream>
#include <optional>
#include <ostream>

#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

namespace vx {

namespace {

// A label of this length or longer gets no padding and is written whole, so a long label pushes
// its value to the right rather than being cut.
constexpr std::size_t LabelWidth = 30;

// Reads with the stream's failure exception switched off, so that a missing item gets the caller's
// message; the stream's setting comes back afterwards when the read went well.
template <typename T>
std::optional<T> ReadItem(std::wistream& is) {
  const std::ios_base::iostate mask = is.exceptions();
  is.exceptions(std::ios::goodbit);
  T item{};
  is >> item;
  // On failure the function returns with exceptions still off and the fail bit set, and the caller
  // raises its own error in their place.
  if (is.fail()) return std::nullopt;
  is.exceptions(mask);
  return item;
}

template <typename T>
T ReadOrFail(std::wistream& is) {
  std::optional<T> item = ReadItem<T>(is);
  if (!item) throw std::ios_base::failure("unreadable item");
  return *item;
}

template <typename T>
T ReadOrThrow(std::wistream& is, const UnicodeString& failure) {
  std::optional<T> item = ReadItem<T>(is);
  if (!item) throw Exception(failure);
  return *item;
}

}  // namespace

void WriteLabel(std::wostream& os, const wchar_t* label) {
  const std::size_t length = std::char_traits<wchar_t>::length(label);
  // Example: "Unit: " has 6 characters, so 24 blanks come first and the label ends in column 30.
  if (length < LabelWidth) os << std::wstring(LabelWidth - length, L' ');
  os << label;
}

TRightAlignGuard::TRightAlignGuard(std::wostream& os)
    : FStream(os), FFlags(os.flags()), FFill(os.fill(L' ')) {
  os.setf(std::ios::right, std::ios::adjustfield);
}

// The flags and the fill go back when the guard leaves scope, including when the block's writing
// throws.
TRightAlignGuard::~TRightAlignGuard() {
  FStream.flags(FFlags);
  FStream.fill(FFill);
}

std::wstring ReadWord(std::wistream& is) { return ReadOrFail<std::wstring>(is); }

std::wstring ReadWord(std::wistream& is, const UnicodeString& failure) {
  return ReadOrThrow<std::wstring>(is, failure);
}

int ReadInt(std::wistream& is) { return ReadOrFail<int>(is); }

int ReadInt(std::wistream& is, const UnicodeString& failure) { return ReadOrThrow<int>(is, failure); }

double ReadDouble(std::wistream& is) { return ReadOrFail<double>(is); }

void CheckSingleLine(const UnicodeString& text, const UnicodeString& field) {
  // Either a carriage return or a line feed alone is enough to reject the text.
  if (text.Std().find_first_of(L"\r\n") != std::wstring::npos) {
    throw Exception(field + L" holds a line break, which the file cannot store");
  }
}

int CheckCode(int code, int first, int last, const UnicodeString& what) {
  // Both bounds are inclusive: with 0 and 2, code 2 passes and code 3 raises "Invalid <what> code
  // 3".
  if (code < first || code > last) throw Exception(L"Invalid " + what + L" code " + IntToStr(code) + L"\n");
  return code;
}

}  // namespace vx
