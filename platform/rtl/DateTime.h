// Dates and times as the stored dates count them: days since 30 December 1899, the time of day as
// the fraction. "Now" comes from one clock that tests can set.
#pragma once

#include <optional>

#include "platform/rtl/UnicodeString.h"

class TDateTime {
public:
  TDateTime() = default;
  TDateTime(double value) : Val(value) {}
  operator double() const { return Val; }
  double Val = 0.0;
};

bool TryEncodeDate(int year, int month, int day, TDateTime& result);
TDateTime EncodeDate(int year, int month, int day);  // raises EConvertError on an invalid date
bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& result);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& millisecond);
bool IsLeapYear(int year);
int DaysInAMonth(int year, int month);
int DayOfWeek(TDateTime value);  // 1 = Sunday ... 7 = Saturday

// Local date and time from the system clock, or the test clock while one is set.
TDateTime Now();
TDateTime Date();
// Sets (or, with nullopt, removes) the clock that Now() reads.
void SetTestClock(std::optional<TDateTime> now);

// Local time of a POSIX time stamp (seconds since 1970), and back.
TDateTime UnixToLocalDateTime(long long seconds);

// "yyyy-mm-dd hh:nn:ss".
UnicodeString DateTimeToStr(TDateTime value);
UnicodeString DateToStr(TDateTime value);  // "yyyy-mm-dd"
