/*
 * Converts angles between radians and degree-minute-second forms: packed DDDMMSS.ss numbers,
 * separate degree, minute and second values, and the texts made from them. Every inbound form is
 * reduced to degrees, minutes and seconds and then summed into radians, mostly through SplitToRad.
 * Every outbound form starts from SplitDegrees, which works on the magnitude of the angle, rounds
 * the seconds and carries overflowing seconds and minutes upward. The text forms also round the
 * seconds as printf will print them, so a text never shows 60 seconds.
 */
#include "geo/Geoconv.h"

#include "geo/Earthmodel.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace vx {

namespace {

const long double OneSixtieth = 1.0L / 60.0L;
const long double OneThreeThousandSixHundredth = 1.0L / 3600.0L;
const long double OneHundredth = 0.01L;

// Sums in long double before the single conversion to double; positive false negates the result.
double SplitToRad(int degrees, int minutes, double seconds, bool positive)
{
  const double r = static_cast<double>((degrees + minutes * OneSixtieth + seconds * OneThreeThousandSixHundredth) *
                                       RadiansPerDegree);
  return positive ? r : -r;
}

// Degrees, minutes and the minute's fraction of the magnitude of an angle.
void SplitDegrees(double radians, int& degrees, int& minutes, double& minuteFraction)
{
  // The split runs on the magnitude, so the sign is lost here and only the packed texts put it
  // back on the degrees.
  const double x = std::fabs(radians * DegreesPerRadian);
  // NaN, infinities and angles of billions of degrees have no whole degrees to hold.
  if (!(x < std::numeric_limits<int>::max()))
    throw Exception(Format(L"%f radian cannot be written in degrees, minutes and seconds", radians));
  // Example: 45.5125 degrees gives 45 degrees, r = 0.5125 * 60 = 30.75, 30 minutes and a minute
  // fraction of 0.75.
  degrees = static_cast<int>(x);
  const double r = (x - degrees) * 60.0;
  minutes = static_cast<int>(r);
  minuteFraction = r - minutes;
}

void CarryMinutes(int& degrees, int& minutes)
{
  // Rounding the seconds can push minutes to 60; each 60 minutes becomes one more degree.
  while (minutes > 59) {
    minutes -= 60;
    ++degrees;
  }
}

// A text with this many decimals must never read 60 seconds: round up into the next minute
// (and degree) instead.
void CarryPrintedSeconds(int& degrees, int& minutes, double& seconds, int decimals)
{
  // Formats the seconds with the given decimals and reads the text back. Example: 59.97 with one
  // decimal prints as 60.0, so the seconds become 0 and the minute goes up by one.
  const double printed = StrToFloat(Format(L"%." + IntToStr(decimals) + L"f", seconds));
  if (printed >= 60.0) {
    seconds = 0.0;
    ++minutes;
    CarryMinutes(degrees, minutes);
  }
}

// Degrees, minutes and hundredths of seconds as they will be printed with the given decimals.
void PrintableSexag(double radians, int& degrees, int& minutes, double& seconds, int decimals)
{
  Rad2Sexag(radians, degrees, minutes, seconds);
  CarryPrintedSeconds(degrees, minutes, seconds, decimals);
}

} // namespace

// Example: 453007.3 gives v * 0.01 = 4530.073, so 7.3 seconds, then w = 4530 and 4530 * 0.01 =
// 45.30, so 30 minutes and 45 degrees. The sign is taken off first and put back at the end.
double Sexag2Rad(double packed)
{
  const long double v = std::fabs(packed);
  long double w;
  const long double seconds = std::modf(v * OneHundredth, &w) * 100.0L;
  long double degrees;
  const long double minutes = std::modf(w * OneHundredth, &degrees) * 100.0L;
  const double r =
      static_cast<double>((minutes * OneSixtieth + degrees + seconds * OneThreeThousandSixHundredth) * RadiansPerDegree);
  return packed < 0 ? -r : r;
}

double Sexag2Rad(int packed)
{
  // Widening to long double-free long long before llabs keeps the most negative int from
  // overflowing. Example: 453007 splits into 45, 30 and 7.
  const long long v = std::llabs(static_cast<long long>(packed));
  const double r = SplitToRad(static_cast<int>(v / 10000), static_cast<int>((v % 10000) / 100),
                              static_cast<double>(v % 100), true);
  return packed < 0 ? -r : r;
}

double Sexag2Rad(int degrees, int minutes, int seconds, bool positive)
{
  return SplitToRad(degrees, minutes, seconds, positive);
}

double Sexag2Rad(int degrees, int minutes, double seconds, bool positive)
{
  return SplitToRad(degrees, minutes, seconds, positive);
}

double Sexag2Rad(const UnicodeString& degrees, const UnicodeString& minutes, const UnicodeString& seconds,
                 bool positive)
{
  return SplitToRad(StrToIntDef(degrees, 0), StrToIntDef(minutes, 0), StrToFloat(seconds), positive);
}

double Sexag2Rad(const UnicodeString& packed, bool positive)
{
  // Negates whatever the text yields when positive is false.
  const double r = Sexag2Rad(StrToFloat(packed));
  return positive ? r : -r;
}

double Sexag2Rad(const UnicodeString& packed)
{
  return Sexag2Rad(StrToFloat(packed));
}

void Rad2Sexag(double radians, int& degrees, int& minutes, int& seconds)
{
  double fraction;
  SplitDegrees(radians, degrees, minutes, fraction);
  // Rounds to the nearest whole second; a fraction near 1 gives 60, which the loop then carries
  // into the minutes.
  seconds = static_cast<int>(fraction * 60.0 + 0.5);
  while (seconds > 59) {
    seconds -= 60;
    ++minutes;
  }
  CarryMinutes(degrees, minutes);
}

void Rad2Sexag(double radians, int& degrees, int& minutes, double& seconds)
{
  double fraction;
  SplitDegrees(radians, degrees, minutes, fraction);
  // Rounds to hundredths of a second. Example: a fraction of 0.75 gives floor(4500.5) * 0.01 =
  // 45.00.
  seconds = std::floor(fraction * 6000.0 + 0.5) * 0.01;
  while (seconds >= 60.0) {
    seconds -= 60.0;
    ++minutes;
  }
  if (seconds >= 59.999) {
    seconds = 0.0;
    ++minutes;
  }
  CarryMinutes(degrees, minutes);
}

double Rad2Sexag(double radians)
{
  int degrees, minutes;
  double seconds;
  Rad2Sexag(radians, degrees, minutes, seconds);
  // Example: 45, 30 and 7.3 pack to 453007.3.
  return degrees * 10000.0 + minutes * 100.0 + seconds;
}

void Rad2Sexag(double radians, UnicodeString& degrees, UnicodeString& minutes, UnicodeString& seconds)
{
  int d, m;
  double s;
  PrintableSexag(radians, d, m, s, 1);
  degrees = Format(L"%i", d);
  minutes = Format(L"%i", m);
  seconds = Format(L"%.1f", s);
}

UnicodeString Rad2SexagFmt(double radians)
{
  int d, m;
  double s;
  PrintableSexag(radians, d, m, s, 1);
  // Angles up to 90 degrees get two degree digits, larger ones three; %04.1f pads the seconds to a
  // form such as 07.3.
  if (d <= 90)
    return Format(L"%2.2i\u00B0 %2.2i' %04.1f\"", d, m, s);
  return Format(L"%3.3i\u00B0 %2.2i' %04.1f\"", d, m, s);
}

UnicodeString Rad2SexagString(double radians)
{
  int d, m;
  double s;
  PrintableSexag(radians, d, m, s, 2);
  // The sign is put on the degrees only after the split, which worked on the magnitude.
  if (radians < 0)
    d = -d;
  // Three degree digits from 100 on; %05.2f pads the seconds to a form such as 07.30.
  if (std::abs(d) >= 100)
    return Format(L"%3.3i%2.2i%05.2f", d, m, s);
  return Format(L"%2.2i%2.2i%05.2f", d, m, s);
}

UnicodeString Rad2SexagStringInt(double radians)
{
  int d, m, s;
  // Whole seconds cannot print as 60, so this form needs no printed-seconds carry.
  Rad2Sexag(radians, d, m, s);
  if (radians < 0)
    d = -d;
  if (std::abs(d) >= 100)
    return Format(L"%3.3i%2.2i%2.2d", d, m, s);
  return Format(L"%2.2i%2.2i%2.2d", d, m, s);
}

} // namespace vx
