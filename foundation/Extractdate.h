// Dates from short year-month-day texts such as 14.09.18, 99/12/31 or 2014-9-18.
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/rtl/UnicodeString.h"

namespace vx {

// Fields are separated by '.', '/' or '-'; two-digit years 71 to 99 are 1971 to 1999, the others below
// 100 are 2000 and later. A text without a plausible year, month and day gives today's date; a plausible
// but impossible one (the 30th of February) raises EConvertError.
TDateTime ExtractDateYY_MM_DD(const UnicodeString& text);

}  // namespace vx
