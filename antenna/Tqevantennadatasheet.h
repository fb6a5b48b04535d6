// The datasheet of the physical antenna that a pattern belongs to (maker, model, type, diameter) and
// its block in antenna-pattern files.
#pragma once

#include <iosfwd>

#include "platform/rtl/UnicodeString.h"

namespace vx {

class TQevAntennaDatasheet {
public:
  TQevAntennaDatasheet() = default;

  void Reset();
  // Texts compare trimmed and without regard to case; diameters within a centimetre.
  bool operator==(const TQevAntennaDatasheet& other) const;
  bool operator!=(const TQevAntennaDatasheet& other) const { return !(*this == other); }

  // Raises Exception when a text holds a line break, which the file block cannot store.
  void CheckSavable() const;

  UnicodeString ManufacturerCode;
  UnicodeString ModelNo;
  UnicodeString TypeCode;
  double Diameter_m = 0.0;
};

std::wostream& operator<<(std::wostream& os, const TQevAntennaDatasheet& datasheet);
// A failed read leaves the datasheet as it was.
std::wistream& operator>>(std::wistream& is, TQevAntennaDatasheet& datasheet);

}  // namespace vx
