// FormatFloat: a number through a picture of digit placeholders, as numeric fields show their values
// ("00" gives 07, "00.00" gives 56.50, "0.##" gives 2.5, "#,##0.##" gives 12,345.68).
#pragma once

#include "platform/rtl/UnicodeString.h"

// The picture holds '0' (a digit always written) and '#' (a digit written when significant), with at
// most one '.' before the decimals; other characters are not supported and raise EConvertError. The
// value is rounded half away from zero to the decimals the picture has; a result that rounds to zero
// carries no sign. An empty picture gives FloatToStr's form. Infinities and NaN raise EConvertError.
UnicodeString FormatFloat(const UnicodeString& picture, double value);
