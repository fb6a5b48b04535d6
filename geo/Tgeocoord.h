// A point on the earth: latitude then longitude in radians, with range-checked setters,
// sexagesimal setters and texts, and member forms of the great-circle functions.
#pragma once

#include "platform/rtl/Language.h"
#include "platform/rtl/UnicodeString.h"

#include <istream>
#include <ostream>

namespace vx {

class TGeoCoord {
public:
  double Lat = 0.0;  // radians, positive north
  double Lon = 0.0;  // radians, positive east

  // Checked: an invalid pair raises.
  TGeoCoord(double lat, double lon);
  // Packed DDDMMSS.ss texts.
  TGeoCoord(const UnicodeString& lat, const UnicodeString& lon);
  TGeoCoord(int latDeg, int latMin, double latSec, bool north, int lonDeg, int lonMin, double lonSec, bool east);
  TGeoCoord(const UnicodeString& latDeg, const UnicodeString& latMin, const UnicodeString& latSec, bool north,
            const UnicodeString& lonDeg, const UnicodeString& lonMin, const UnicodeString& lonSec, bool east);
  TGeoCoord(const TGeoCoord&) = default;
  TGeoCoord& operator=(const TGeoCoord&) = default;

  // The checked setters: |lat| <= pi/2, |lon| <= pi within 1e-7; anything else, NaN included, raises
  // and leaves the field as it was.
  double SetLatRadian(double lat);
  double SetLonRadian(double lon);
  TGeoCoord& SetCoord(double lat, double lon);

  // The sexagesimal and degree setters store without checking.
  TGeoCoord& SetCoord(const UnicodeString& lat, const UnicodeString& lon);
  TGeoCoord& SetCoord(int latDeg, int latMin, double latSec, bool north, int lonDeg, int lonMin, double lonSec,
                      bool east);
  TGeoCoord& SetCoord(const UnicodeString& latDeg, const UnicodeString& latMin, const UnicodeString& latSec,
                      bool north, const UnicodeString& lonDeg, const UnicodeString& lonMin,
                      const UnicodeString& lonSec, bool east);
  double SetLat(int deg, int min, double sec, bool north);
  double SetLon(int deg, int min, double sec, bool east);
  double SetLat(const UnicodeString& deg, const UnicodeString& min, const UnicodeString& sec, bool north);
  double SetLon(const UnicodeString& deg, const UnicodeString& min, const UnicodeString& sec, bool east);
  TGeoCoord& SetLatDegree(double degrees);
  TGeoCoord& SetLonDegree(double degrees);
  double GetLatDegree() const;
  double GetLonDegree() const;

  bool GetNorthing() const { return Lat >= 0; }
  void SetNorthing(bool north);
  bool GetEasting() const { return Lon >= 0; }
  void SetEasting(bool east);

  UnicodeString LatText() const;
  UnicodeString LonText(const vx::TLanguage& language) const;

  // Tolerant: closer than 1e-7 radian in both fields.
  bool operator==(const TGeoCoord& other) const;

  // The more southern (northern, western, eastern) of the two; ties give the other.
  TGeoCoord* Southest(TGeoCoord* other);
  const TGeoCoord* Southest(const TGeoCoord* other) const;
  TGeoCoord* Northest(TGeoCoord* other);
  const TGeoCoord* Northest(const TGeoCoord* other) const;
  TGeoCoord* Westest(TGeoCoord* other);
  const TGeoCoord* Westest(const TGeoCoord* other) const;
  TGeoCoord* Eastest(TGeoCoord* other);
  const TGeoCoord* Eastest(const TGeoCoord* other) const;

  // Great-circle functions with this point as the start.
  double GcDist(const TGeoCoord& to) const;
  double GcDist(double lat, double lon) const;
  double GcBear(const TGeoCoord& to) const;
  void GcBear(const TGeoCoord& to, double& distance, double& bearing) const;
  void GcBear(const TGeoCoord& to, double& distance, double& forward, double& back) const;
  void GcBear(double lat, double lon, double& distance, double& bearing) const;
  TGeoCoord GcCoord(double distance, double bearing) const;
  void GcCoord(double distance, double bearing, TGeoCoord& destination) const;
  void GcCoord(double distance, double bearing, double& lat, double& lon) const;
};

// Text form: latitude, a blank, longitude, fixed with 16 decimals (the stream keeps that format).
std::wostream& operator<<(std::wostream& os, const TGeoCoord& coord);
// Turns on the stream's failure exceptions and reads two numbers, unchecked.
std::wistream& operator>>(std::wistream& is, TGeoCoord& coord);

} // namespace vx
