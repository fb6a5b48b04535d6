/*
 * Builds the report's date line from the current local time. MonthName picks a month word from the
 * English or French table by zero-based index, returning an empty string outside 0 to 11. DateText
 * decodes Now into its parts, turns the 24-hour clock into 12 hours with an AM or PM suffix, and
 * formats them in the chosen language's word order.
 */
#include "app/Datetext.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"

namespace {

// September keeps the trailing blank it has always been printed with.
const wchar_t* const kEnglishMonths[12] = {L"January", L"February", L"March",      L"April",
                                           L"May",     L"June",     L"July",       L"August",
                                           L"September ", L"October", L"November", L"December"};
const wchar_t* const kFrenchMonths[12] = {L"janvier", L"f\u00E9vrier", L"mars",       L"avril",
                                          L"mai",     L"juin",         L"juillet",    L"ao\u00FBt",
                                          L"septembre ", L"octobre",   L"novembre",   L"d\u00E9cembre"};

}  // namespace

UnicodeString MonthName(const bool& english, short month) {
  if (month < 0 || month > 11) return UnicodeString();
  return english ? kEnglishMonths[month] : kFrenchMonths[month];
}

UnicodeString DateText(const bool& english) {
  const TDateTime now = Now();
  int year, month, day, hour, minute, second, millisecond;
  DecodeDate(now, year, month, day);
  DecodeTime(now, hour, minute, second, millisecond);
  // The hour after midnight prints as 0, as the report always did.
  const int clockHour = hour <= 12 ? hour : hour - 12;
  // Noon stays 12 with PM, and 15:07 becomes 3:07 PM.
  const wchar_t* suffix = hour < 12 ? L"AM" : L"PM";
  // DecodeDate gives months 1 to 12, while the tables start at 0.
  const UnicodeString monthName = MonthName(english, static_cast<short>(month - 1));
  if (english) return Format(L"%s %d, %d   %d:%02d %s", monthName, day, year, clockHour, minute, suffix);
  return Format(L"Le %d %s  %d  %d:%02d %s", day, monthName, year, clockHour, minute, suffix);
}
