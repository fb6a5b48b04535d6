/*
 * Calendar arithmetic for day-count dates. Dates convert through day counts since 1970 by
 * era-based civil algorithms, shifted by kDays1899To1970 to the 1899 epoch. Times are the fraction
 * of a day, measured in milliseconds. Now() reads the settable test clock first, otherwise the
 * system clock in local time, and Date() and the string forms build on it.
 */
#include "platform/rtl/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

namespace {

std::optional<TDateTime>& TestClock() {
  // A function-local static, so it is initialised on first use whatever the initialisation order
  // across files.
  static std::optional<TDateTime> clock;
  return clock;
}

// Days from 1 January of year 1 to the date, by the proleptic Gregorian calendar.
long long DaysFromCivil(int y, int m, int d) {
  // Counts years from March so that the leap day falls at the end; January and February count with
  // the previous year.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;  // days since 1970-01-01
}

void CivilFromDays(long long z, int& y, int& m, int& d) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

constexpr long long kDays1899To1970 = 25569;

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInAMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool TryEncodeDate(int year, int month, int day, TDateTime& result) {
  // Rejects years outside 1..9999 and days past the month's end, e.g. 29 February 2023, since 2023
  // is not a leap year.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInAMonth(year, month))
    return false;
  result = TDateTime(static_cast<double>(DaysFromCivil(year, month, day) + kDays1899To1970));
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime r;
  if (!TryEncodeDate(year, month, day, r)) throw EConvertError(L"Invalid argument to date encode");
  return r;
}

bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& result) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999)
    return false;
  // Milliseconds over the 86,400,000 in a day: 12:00:00.000 gives 0.5.
  result = TDateTime((((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + millisecond) / 86400000.0);
  return true;
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
  TDateTime r;
  if (!TryEncodeTime(hour, minute, second, millisecond, r)) throw EConvertError(L"Invalid argument to time encode");
  return r;
}

void DecodeDate(TDateTime value, int& year, int& month, int& day) {
  // floor keeps the right day for a negative value with a time part: -0.25 falls on day -1, 29
  // December 1899.
  CivilFromDays(static_cast<long long>(std::floor(value.Val)) - kDays1899To1970, year, month, day);
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& millisecond) {
  double fraction = value.Val - std::floor(value.Val);
  long long ms = std::llround(fraction * 86400000.0);
  // Rounding can reach a whole day when the fraction is just below 1. Holding it at 23:59:59.999
  // keeps the time on the day that DecodeDate reports.
  if (ms >= 86400000) ms = 86399999;
  hour = static_cast<int>(ms / 3600000);
  minute = static_cast<int>(ms / 60000 % 60);
  second = static_cast<int>(ms / 1000 % 60);
  millisecond = static_cast<int>(ms % 1000);
}

int DayOfWeek(TDateTime value) {
  long long days = static_cast<long long>(std::floor(value.Val));
  // Adding 7 before the second modulo keeps negative day counts in 0..6. Day 0 gives ((-1 % 7) +
  // 7) % 7 + 1 = 7.
  return static_cast<int>(((days - 1) % 7 + 7) % 7) + 1;  // 30 Dec 1899 was a Saturday
}

TDateTime UnixToLocalDateTime(long long seconds) {
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&t, &local);
  TDateTime date, time;
  TryEncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, date);
  // A leap second (tm_sec 60) is held at 59 because TryEncodeTime accepts only 0..59.
  TryEncodeTime(local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec, 0, time);
  return TDateTime(date.Val + time.Val);
}

TDateTime Now() {
  if (TestClock()) return *TestClock();
  auto now = std::chrono::system_clock::now();
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  TDateTime whole = UnixToLocalDateTime(ms / 1000);
  // Whole seconds go through the local-time conversion, and the millisecond remainder is added
  // back as a fraction of a day.
  return TDateTime(whole.Val + (ms % 1000) / 86400000.0);
}

TDateTime Date() { return TDateTime(std::floor(Now().Val)); }

void SetTestClock(std::optional<TDateTime> now) { TestClock() = now; }

UnicodeString DateToStr(TDateTime value) {
  int y, m, d;
  DecodeDate(value, y, m, d);
  return Format(L"%04d-%02d-%02d", y, m, d);
}

UnicodeString DateTimeToStr(TDateTime value) {
  int h, mi, s, ms;
  DecodeTime(value, h, mi, s, ms);
  return DateToStr(value) + Format(L" %02d:%02d:%02d", h, mi, s);
}
