// The spherical earth shared by every geodesy unit, and the flat-earth kilometres per degree.
// Angles in radians, distances in kilometres.
#pragma once

namespace vx {

inline constexpr double EarthRadius_km = 6366.707019497945;
// Kept as its own decimal value rather than computed from the radius, so that every unit turns
// distances into angles with the very same number.
inline constexpr double InvEarthRadius_km = 0.000157067067314;
// Distance to the antipode.
inline constexpr double HalfCircumference_km = 20001.600000013314;
inline constexpr double DegreesPerRadian = 57.29577951308232;
inline constexpr double RadiansPerDegree = 0.017453292519943295;

// Kilometres in one degree of latitude, and of longitude, around latitude m (radians).
double KmPerDegreeLat(double m);
double KmPerDegreeLon(double m);

} // namespace vx
