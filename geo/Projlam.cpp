/*
 * Implements a Lambert conformal conic projection on an ellipsoid. Reset stores the central
 * meridian, central parallel and two standard parallels. InitLambert then derives the cone
 * constant n, the mapping constant F and the origin radius rho0 from Mau and Tau, and every
 * conversion reads these three values. GeographicToLambert computes rho = a F t^n and turns the
 * longitude difference into an angle n * dlon about the apex. LambertToGeographic undoes that and
 * finds the latitude by fixed-point iteration. FRadius_km is NaN when the projection is set up
 * from angles and otherwise holds the radius passed to Reset, which GetRadius_km prefers.
 */
#include "geo/Projlam.h"

#include "geo/Angles.h"
#include "geo/Earthmodel.h"
#include "platform/rtl/Exception.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace vx {

namespace {

using std::numbers::pi;

// Ellipsoid. The semi-major axis is 6368206.4 m on purpose, not the usual 6378206.4 m.
const double SemiMajorAxis = 6368206.4;
const double Eccentricity = 0.082271854;
// Half of Eccentricity, used as the exponent in Tau and in the inverse iteration.
const double HalfEccentricity = 0.041135927;
const double EccentricitySquared = 0.006768657960597317;

const double ClampedParallel = 1.5690509975429023;  // 89.9 degrees
const double TwoDegrees = 0.03490658503988659;
const double FourDegrees = 0.06981317007977318;
const double OneAndHalfEarthRadius_km = 9550.060529246917;

const double PoleTolerance = 1e-6;
const double FarSideRadius = -1e15;
const double LatitudeConvergence = 2e-7;
// The series settles in a handful of rounds everywhere in the domain.
const int MaxLatitudeRounds = 100;

} // namespace

TProjLambert::TProjLambert(const double& radius_km, const TGeoCoord& centre)
{
  // All setup goes through Reset, so both constructors and later resets share the same checks.
  Reset(radius_km, centre);
}

TProjLambert::TProjLambert(const double& centralMeridian, const double& centralParallel,
                           const double& standardParallel1, const double& standardParallel2)
{
  Reset(centralMeridian, centralParallel, standardParallel1, standardParallel2);
}

void TProjLambert::Reset(const double& radius_km, const TGeoCoord& centre)
{
  // Two thirds of the radius as a central angle. A centre at 80 degrees with an offset of 15
  // degrees would put sp2 at 95, which is clamped to 89.9.
  const double offset = static_cast<double>(radius_km * InvEarthRadius_km * 2 * (1.0L / 3.0L));
  double sp1 = centre.Lat - offset;
  if (sp1 < -pi / 2)
    sp1 = -ClampedParallel;
  double sp2 = centre.Lat + offset;
  if (sp2 > pi / 2)
    sp2 = ClampedParallel;
  // Must come before the FRadius_km store, because this Reset sets FRadius_km to NaN.
  Reset(centre.Lon, centre.Lat, sp1, sp2);
  // The parallels may have been clamped or moved off the equator: remember what we were asked for.
  FRadius_km = radius_km;
}

void TProjLambert::Reset(const double& centralMeridian, const double& centralParallel,
                         const double& standardParallel1, const double& standardParallel2)
{
  // The angles are stored before the checks, so after a throw they hold the rejected values while
  // n, F and rho0 keep their earlier ones.
  FRadius_km = std::numeric_limits<double>::quiet_NaN();
  CentralMeridian = centralMeridian;
  CentralParallel = centralParallel;
  StandardParallel1 = standardParallel1;
  StandardParallel2 = standardParallel2;
  if (!(std::fabs(CentralMeridian) <= pi))
    throw Exception(L"Central meridian is not in the valid range.");
  if (!(std::fabs(CentralParallel) <= pi / 2))
    throw Exception(L"Central parallel is not in the valid range.");
  // Parallels symmetric about the equator define no cone.
  if (std::fabs(StandardParallel1 + StandardParallel2) < 1e-6) {
    // Example: parallels at -30 and 30 degrees become -28 and 30. If adding 2 degrees would pass
    // 90, the net move is 2 degrees down instead.
    StandardParallel1 += TwoDegrees;
    if (StandardParallel1 > pi / 2)
      StandardParallel1 -= FourDegrees;
  }
  InitLambert();
}

void TProjLambert::InitLambert()
{
  const double m1 = Mau(StandardParallel1), m2 = Mau(StandardParallel2);
  const double t1 = Tau(StandardParallel1), t2 = Tau(StandardParallel2);
  const double t0 = Tau(CentralParallel);
  // Equal parallels make the logarithm ratio 0/0, so the tangent-cone value sin(phi) is used
  // instead.
  const double n = StandardParallel1 == StandardParallel2 ? std::sin(StandardParallel1)
                                                           : std::log(m1 / m2) / std::log(t1 / t2);
  const double f = m1 / (std::pow(t1, n) * n);
  const double rho0 = SemiMajorAxis * f * std::pow(t0, n);
  // A standard parallel at a pole flattens the cone into a plane (n = 0) and nothing maps.
  if (n == 0 || !std::isfinite(n) || !std::isfinite(f) || !std::isfinite(rho0))
    throw Exception(L"Standard parallels do not define a valid cone.");
  ConeConstant = n;
  MappingConstant = f;
  OriginRadius = rho0;
}

double TProjLambert::Mau(const double& latitude) const
{
  const double s = std::sin(latitude);
  // m = cos(phi) / sqrt(1 - e^2 sin^2(phi)).
  return std::cos(latitude) / std::sqrt(1 - EccentricitySquared * s * s);
}

double TProjLambert::Tau(const double& latitude) const
{
  // Latitudes beyond the poles return fixed values without evaluating the formula.
  if (latitude > pi / 2)
    return 0;
  if (latitude < -pi / 2)
    return 1e10;
  const double es = Eccentricity * std::sin(latitude);
  // t = tan(pi/4 - phi/2) / ((1 - e sin(phi)) / (1 + e sin(phi)))^(e/2).
  return std::tan((pi / 2 - latitude) * 0.5) / std::pow((1 - es) / (1 + es), HalfEccentricity);
}

void TProjLambert::GeographicToLambert(const TGeoCoord& coord, double& x, double& y) const
{
  const double n = ConeConstant;
  double rho;
  // Near a pole, the pole at the cone's apex maps to rho = 0 and the opposite pole to a huge
  // far-side radius, instead of evaluating t^n there.
  if (std::fabs(coord.Lat - pi / 2) < PoleTolerance)
    rho = n >= 0 ? 0 : FarSideRadius;
  else if (std::fabs(coord.Lat + pi / 2) < PoleTolerance)
    rho = n < 0 ? 0 : FarSideRadius;
  else
    rho = SemiMajorAxis * MappingConstant * std::pow(Tau(coord.Lat), n);

  double dlon = coord.Lon - CentralMeridian;
  // One wrap brings a longitude difference of up to one turn out of range back into [-pi, pi].
  if (dlon > pi)
    dlon -= 2 * pi;
  if (dlon < -pi)
    dlon += 2 * pi;
  const double theta = n * dlon;
  x = rho * std::sin(theta);
  y = OriginRadius - rho * std::cos(theta);
}

void TProjLambert::GeographicToLambert(const double& latitude, const double& longitude, double& x,
                                       double& y) const
{
  GeographicToLambert(TGeoCoord(latitude, longitude), x, y);
}

void TProjLambert::LambertToGeographic(const double& x, const double& y, TGeoCoord& coord) const
{
  if (!std::isfinite(x) || !std::isfinite(y))
    throw Exception(L"Lambert coordinates are not finite numbers.");
  const double n = ConeConstant;
  const double sign = n < 0 ? -1.0 : 1.0;

  // The angle about the apex, read in the cone's own sense: the one-argument arc tangent loses the
  // half-plane once the point is more than a quarter turn of the cone away from the central meridian.
  const double theta = std::atan2(sign * x, sign * (OriginRadius - y));
  coord.SetLonRadian(WrapLongitude(theta / n + CentralMeridian));

  double rho = std::sqrt((OriginRadius - y) * (OriginRadius - y) + x * x);
  // rho takes the sign of n so that rho / (aF) raised to 1/n stays real for a cone opening toward
  // the south.
  if (n < 0)
    rho = -rho;
  const double t = std::pow(rho / (SemiMajorAxis * MappingConstant), 1 / n);
  // Starts from the spherical latitude and refines it until a step changes it by less than 2e-7
  // radians, or after MaxLatitudeRounds rounds.
  double phi = pi / 2 - 2 * std::atan(t);
  for (int round = 0; round < MaxLatitudeRounds; ++round) {
    const double es = Eccentricity * std::sin(phi);
    const double next = pi / 2 - 2 * std::atan(t * std::pow((1 - es) / (1 + es), HalfEccentricity));
    const bool settled = std::fabs(next - phi) < LatitudeConvergence;
    phi = next;
    if (settled)
      break;
  }
  coord.SetLatRadian(phi);
}

void TProjLambert::LambertToGeographic(const double& x, const double& y, double& latitude,
                                       double& longitude) const
{
  // A scratch coordinate; both of its fields are overwritten by the call.
  TGeoCoord coord(0, 0);
  LambertToGeographic(x, y, coord);
  latitude = coord.Lat;
  longitude = coord.Lon;
}

TGeoCoord TProjLambert::GetCenterCoord() const
{
  return TGeoCoord(CentralParallel, CentralMeridian);
}

double TProjLambert::GetRadius_km() const
{
  // NaN marks setup from angles, so the radius is then estimated from the distance between the
  // centre and the first standard parallel.
  if (!std::isnan(FRadius_km))
    return FRadius_km;
  return (CentralParallel - StandardParallel1) * OneAndHalfEarthRadius_km;
}

} // namespace vx
