// The current local date and time in words, in English or French, for the report heading.
#pragma once

#include "platform/rtl/UnicodeString.h"

// Month 0 (January) to 11 in the language of the flag (true: English, false: French).
UnicodeString MonthName(const bool& english, short month);
// "September  5, 2014   3:07 PM" or "Le 5 septembre   2014  3:07 PM".
UnicodeString DateText(const bool& english);
