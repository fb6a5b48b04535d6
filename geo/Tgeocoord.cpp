/*
 * Holds a latitude and longitude in radians and sets them from radians, degrees, sexagesimal parts
 * or text. Only SetLatRadian and SetLonRadian check ranges and raise, which covers the radian
 * constructor and the radian SetCoord. The degree, sexagesimal and text setters store the product
 * or the Sexag2Rad result with no check. Comparison, the text forms and the extreme pickers read
 * Lat and Lon directly. The great-circle members pass this point on to the free GcDist, GcBear and
 * GcCoord functions, and the stream operators move both angles as raw radians.
 */
#include "geo/Tgeocoord.h"

#include "geo/Earthmodel.h"
#include "geo/Gcbear.h"
#include "geo/Gccoord.h"
#include "geo/Gcdist.h"
#include "geo/Geoconv.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

#include <cmath>
#include <ios>
#include <numbers>

namespace vx {

namespace {

// In radians. It lets longitudes reach pi plus this amount, and it is the per-axis slack used by
// operator==.
const double CoordTolerance = 1e-7;

[[noreturn]] void RaiseInvalidAngle(double value, const wchar_t* what)
{
  // The message gives the rejected value both in radians and in degrees.
  throw Exception(Format(L"%f radian  (%f deg) is not a valid %s angle", value, value * DegreesPerRadian, what));
}

} // namespace

TGeoCoord::TGeoCoord(double lat, double lon)
{
  SetLatRadian(lat);
  SetLonRadian(lon);
}

TGeoCoord::TGeoCoord(const UnicodeString& lat, const UnicodeString& lon)
{
  SetCoord(lat, lon);
}

TGeoCoord::TGeoCoord(int latDeg, int latMin, double latSec, bool north, int lonDeg, int lonMin, double lonSec,
                     bool east)
{
  SetLat(latDeg, latMin, latSec, north);
  SetLon(lonDeg, lonMin, lonSec, east);
}

TGeoCoord::TGeoCoord(const UnicodeString& latDeg, const UnicodeString& latMin, const UnicodeString& latSec,
                     bool north, const UnicodeString& lonDeg, const UnicodeString& lonMin,
                     const UnicodeString& lonSec, bool east)
{
  SetLat(latDeg, latMin, latSec, north);
  SetLon(lonDeg, lonMin, lonSec, east);
}

double TGeoCoord::SetLatRadian(double lat)
{
  // Written so that NaN fails the test too.
  if (!(std::fabs(lat) <= std::numbers::pi / 2))
    RaiseInvalidAngle(lat, L"latitude");
  // The limit is inclusive, so exactly plus or minus pi/2 is stored.
  Lat = lat;
  return lat;
}

double TGeoCoord::SetLonRadian(double lon)
{
  // Longitudes a hair beyond the 180th meridian are rounding, not errors.
  if (!(std::fabs(lon) - std::numbers::pi <= CoordTolerance))
    RaiseInvalidAngle(lon, L"longitude");
  // Example: pi + 5e-8 is kept as given and not wrapped to -pi, while pi + 2e-7 raises.
  Lon = lon;
  return lon;
}

TGeoCoord& TGeoCoord::SetCoord(double lat, double lon)
{
  SetLatRadian(lat);
  SetLonRadian(lon);
  return *this;
}

TGeoCoord& TGeoCoord::SetCoord(const UnicodeString& lat, const UnicodeString& lon)
{
  // The Sexag2Rad results are stored without the checks of SetLatRadian and SetLonRadian.
  Lat = Sexag2Rad(lat);
  Lon = Sexag2Rad(lon);
  return *this;
}

TGeoCoord& TGeoCoord::SetCoord(int latDeg, int latMin, double latSec, bool north, int lonDeg, int lonMin,
                               double lonSec, bool east)
{
  SetLat(latDeg, latMin, latSec, north);
  SetLon(lonDeg, lonMin, lonSec, east);
  return *this;
}

TGeoCoord& TGeoCoord::SetCoord(const UnicodeString& latDeg, const UnicodeString& latMin,
                               const UnicodeString& latSec, bool north, const UnicodeString& lonDeg,
                               const UnicodeString& lonMin, const UnicodeString& lonSec, bool east)
{
  SetLat(latDeg, latMin, latSec, north);
  SetLon(lonDeg, lonMin, lonSec, east);
  return *this;
}

double TGeoCoord::SetLat(int deg, int min, double sec, bool north)
{
  // Returns the stored radian value, which has not been range-checked.
  return Lat = Sexag2Rad(deg, min, sec, north);
}

double TGeoCoord::SetLon(int deg, int min, double sec, bool east)
{
  return Lon = Sexag2Rad(deg, min, sec, east);
}

double TGeoCoord::SetLat(const UnicodeString& deg, const UnicodeString& min, const UnicodeString& sec, bool north)
{
  return Lat = Sexag2Rad(deg, min, sec, north);
}

double TGeoCoord::SetLon(const UnicodeString& deg, const UnicodeString& min, const UnicodeString& sec, bool east)
{
  return Lon = Sexag2Rad(deg, min, sec, east);
}

TGeoCoord& TGeoCoord::SetLatDegree(double degrees)
{
  // No range check here either, so 91 degrees is stored as given.
  Lat = degrees * RadiansPerDegree;
  return *this;
}

TGeoCoord& TGeoCoord::SetLonDegree(double degrees)
{
  Lon = degrees * RadiansPerDegree;
  return *this;
}

double TGeoCoord::GetLatDegree() const
{
  return Lat * DegreesPerRadian;
}

double TGeoCoord::GetLonDegree() const
{
  return Lon * DegreesPerRadian;
}

void TGeoCoord::SetNorthing(bool north)
{
  // Only the sign flips, and a latitude of zero stays zero.
  if ((north && Lat < 0) || (!north && Lat > 0))
    Lat = -Lat;
}

void TGeoCoord::SetEasting(bool east)
{
  if ((east && Lon < 0) || (!east && Lon > 0))
    Lon = -Lon;
}

UnicodeString TGeoCoord::LatText() const
{
  // A latitude of exactly zero takes the S suffix, because only positive values get N.
  return Rad2SexagFmt(Lat) + (Lat > 0 ? L" N" : L" S");
}

UnicodeString TGeoCoord::LonText(const vx::TLanguage& language) const
{
  // Non-positive longitudes, zero included, get W for English and O for any other language.
  if (Lon > 0)
    return Rad2SexagFmt(Lon) + L" E";
  return Rad2SexagFmt(Lon) + (language == lgEnglish ? L" W" : L" O");
}

bool TGeoCoord::operator==(const TGeoCoord& other) const
{
  // Each axis must differ by less than 1e-7 rad. Because of this slack, equality is not
  // transitive: a equal to b and b equal to c does not make a equal to c.
  return std::fabs(Lat - other.Lat) < CoordTolerance && std::fabs(Lon - other.Lon) < CoordTolerance;
}

// This picker and the ones below it return other when the two values tie, and they dereference
// other, so it must not be null.
TGeoCoord* TGeoCoord::Southest(TGeoCoord* other)
{
  return Lat < other->Lat ? this : other;
}

const TGeoCoord* TGeoCoord::Southest(const TGeoCoord* other) const
{
  return Lat < other->Lat ? this : other;
}

TGeoCoord* TGeoCoord::Northest(TGeoCoord* other)
{
  return Lat > other->Lat ? this : other;
}

const TGeoCoord* TGeoCoord::Northest(const TGeoCoord* other) const
{
  return Lat > other->Lat ? this : other;
}

TGeoCoord* TGeoCoord::Westest(TGeoCoord* other)
{
  return Lon < other->Lon ? this : other;
}

const TGeoCoord* TGeoCoord::Westest(const TGeoCoord* other) const
{
  return Lon < other->Lon ? this : other;
}

TGeoCoord* TGeoCoord::Eastest(TGeoCoord* other)
{
  return Lon > other->Lon ? this : other;
}

const TGeoCoord* TGeoCoord::Eastest(const TGeoCoord* other) const
{
  return Lon > other->Lon ? this : other;
}

double TGeoCoord::GcDist(const TGeoCoord& to) const
{
  return vx::GcDist(*this, to);
}

double TGeoCoord::GcDist(double lat, double lon) const
{
  // The raw lat and lon go through the checked constructor, so out-of-range radians raise before
  // any distance is computed.
  return vx::GcDist(*this, TGeoCoord(lat, lon));
}

double TGeoCoord::GcBear(const TGeoCoord& to) const
{
  return vx::GcBear(*this, to);
}

void TGeoCoord::GcBear(const TGeoCoord& to, double& distance, double& bearing) const
{
  vx::GcBear(*this, to, distance, bearing);
}

void TGeoCoord::GcBear(const TGeoCoord& to, double& distance, double& forward, double& back) const
{
  vx::GcBear(*this, to, distance, forward, back);
}

void TGeoCoord::GcBear(double lat, double lon, double& distance, double& bearing) const
{
  vx::GcBear(*this, TGeoCoord(lat, lon), distance, bearing);
}

TGeoCoord TGeoCoord::GcCoord(double distance, double bearing) const
{
  return vx::GcCoord(*this, distance, bearing);
}

void TGeoCoord::GcCoord(double distance, double bearing, TGeoCoord& destination) const
{
  vx::GcCoord(*this, distance, bearing, destination);
}

void TGeoCoord::GcCoord(double distance, double bearing, double& lat, double& lon) const
{
  vx::GcCoord(*this, distance, bearing, lat, lon);
}

std::wostream& operator<<(std::wostream& os, const TGeoCoord& coord)
{
  // The fixed format and precision 16 stay on the caller's stream after this returns.
  os.setf(std::ios_base::fixed, std::ios_base::floatfield);
  os.precision(16);
  return os << coord.Lat << L' ' << coord.Lon;
}

std::wistream& operator>>(std::wistream& is, TGeoCoord& coord)
{
  is.exceptions(std::ios_base::failbit | std::ios_base::badbit);
  // Reads raw radians straight into the fields, bypassing the range checks. With the exception
  // mask set, a malformed number throws.
  return is >> coord.Lat >> coord.Lon;
}

} // namespace vx
