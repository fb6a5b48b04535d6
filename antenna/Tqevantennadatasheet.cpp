// The datasheet of the physical antenna that a pattern belongs to.
#include "antenna/Tqevantennadatasheet.h"

#include <cmath>
#include <istream>
#include <ostream>

#include "antenna/Patternstream.h"
#include "foundation/Stringtostream.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

namespace vx {

namespace {

bool SameTrimmedText(const UnicodeString& a, const UnicodeString& b) {
  // Both texts are trimmed and upper-cased before comparing, so " ab" and "AB" match.
  return UpperCase(Trim(a)) == UpperCase(Trim(b));
}

void WriteTextLine(std::wostream& os, const wchar_t* label, const UnicodeString& text) {
  WriteLabel(os, label);
  WriteStringToStream(os, text);
  os << L'\n';
}

UnicodeString ReadTextLine(std::wistream& is) {
  // The label word is discarded unchecked, so the reader depends on the line order written by
  // operator<<, not on the labels.
  ReadWord(is);
  return ReadStringFromStream(is);
}

}  // namespace

// Assigning a default-built datasheet empties the three texts and sets the diameter to 0.
void TQevAntennaDatasheet::Reset() { *this = TQevAntennaDatasheet(); }

bool TQevAntennaDatasheet::operator==(const TQevAntennaDatasheet& other) const {
  return SameTrimmedText(ManufacturerCode, other.ManufacturerCode) && SameTrimmedText(ModelNo, other.ModelNo) &&
         SameTrimmedText(TypeCode, other.TypeCode) && std::fabs(Diameter_m - other.Diameter_m) <= 0.009999;
}

void TQevAntennaDatasheet::CheckSavable() const {
  CheckSingleLine(ManufacturerCode, L"The manufacturer code");
  CheckSingleLine(ModelNo, L"The model number");
  CheckSingleLine(TypeCode, L"The type code");
}

std::wostream& operator<<(std::wostream& os, const TQevAntennaDatasheet& datasheet) {
  WriteLabel(os, L"AntennaDataSheet_Version: ");
  os << 1 << L'\n';
  WriteTextLine(os, L"ManufacturerCode: ", datasheet.ManufacturerCode);
  WriteTextLine(os, L"ModelNo: ", datasheet.ModelNo);
  WriteTextLine(os, L"TypeCode: ", datasheet.TypeCode);
  WriteLabel(os, L"Diameter_m: ");
  os << datasheet.Diameter_m << L'\n';
  return os;
}

std::wistream& operator>>(std::wistream& is, TQevAntennaDatasheet& datasheet) {
  const UnicodeString prefix = L"Unable to load Antenna Datasheet from stream.\n";
  try {
    const UnicodeString invalidVersion = L"Invalid Antenna Datasheet Version\n";
    ReadWord(is, invalidVersion);
    if (ReadInt(is, invalidVersion) != 1) throw Exception(invalidVersion);
    // Fields go into a local datasheet that is assigned to the target only after every field was
    // read.
    TQevAntennaDatasheet read;
    read.ManufacturerCode = ReadTextLine(is);
    read.ModelNo = ReadTextLine(is);
    read.TypeCode = ReadTextLine(is);
    ReadWord(is);
    read.Diameter_m = ReadDouble(is);
    datasheet = read;
  } catch (const Exception& e) {
    throw Exception(prefix + e.Message);
  } catch (...) {
    throw Exception(prefix + L"An undefined error has occured");
  }
  return is;
}

}  // namespace vx
