// Angles between radians and degrees, minutes and seconds: packed DDDMMSS.ss numbers, split
// degree-minute-second values and their texts.
#pragma once

#include "platform/rtl/UnicodeString.h"

namespace vx {

// To radians. Packed numbers keep their sign; the split forms negate the result when positive is
// false (south or west).
double Sexag2Rad(double packed);
double Sexag2Rad(int packed);
double Sexag2Rad(int degrees, int minutes, int seconds, bool positive);
double Sexag2Rad(int degrees, int minutes, double seconds, bool positive);
// Degrees and minutes that are no integer count as 0; seconds that are no number raise EConvertError.
double Sexag2Rad(const UnicodeString& degrees, const UnicodeString& minutes, const UnicodeString& seconds,
                 bool positive);
double Sexag2Rad(const UnicodeString& packed, bool positive);
double Sexag2Rad(const UnicodeString& packed);

// From radians, always on the magnitude of the angle: no sign comes out. An angle that is not a finite
// number of degrees an int can hold raises.
void Rad2Sexag(double radians, int& degrees, int& minutes, int& seconds);     // whole seconds
void Rad2Sexag(double radians, int& degrees, int& minutes, double& seconds);  // hundredths
double Rad2Sexag(double radians);                                             // packed DDDMMSS.ss
void Rad2Sexag(double radians, UnicodeString& degrees, UnicodeString& minutes, UnicodeString& seconds);

// Display text such as 45° 30' 07.3"
UnicodeString Rad2SexagFmt(double radians);
// Packed texts; these two carry the sign on the degrees.
UnicodeString Rad2SexagString(double radians);     // DDMMSS.ss
UnicodeString Rad2SexagStringInt(double radians);  // DDMMSS

} // namespace vx
