// Lambert conformal conic projection on an ellipsoid: geographic coordinates to plane metres and back,
// set up from its four defining angles or from a centre and a radius around which it places its
// standard parallels.
#pragma once

#include "geo/Tgeocoord.h"

namespace vx {

class TProjLambert {
public:
  double MappingConstant = 0;    // F
  double ConeConstant = 0;       // n
  double OriginRadius = 0;       // rho0, metres
  double CentralMeridian = 0;    // radians
  double CentralParallel = 0;    // radians
  double StandardParallel1 = 0;  // radians
  double StandardParallel2 = 0;  // radians

  TProjLambert(const double& radius_km, const TGeoCoord& centre);
  TProjLambert(const double& centralMeridian, const double& centralParallel, const double& standardParallel1,
               const double& standardParallel2);

  // Standard parallels two thirds of the radius on either side of the centre.
  void Reset(const double& radius_km, const TGeoCoord& centre);
  // Raises for a centre out of range, and for parallels that define no cone (n = 0).
  void Reset(const double& centralMeridian, const double& centralParallel, const double& standardParallel1,
             const double& standardParallel2);
  void InitLambert();

  double Mau(const double& latitude) const;
  double Tau(const double& latitude) const;

  void GeographicToLambert(const TGeoCoord& coord, double& x, double& y) const;
  void GeographicToLambert(const double& latitude, const double& longitude, double& x, double& y) const;
  // Raises for coordinates that are not finite.
  void LambertToGeographic(const double& x, const double& y, TGeoCoord& coord) const;
  void LambertToGeographic(const double& x, const double& y, double& latitude, double& longitude) const;

  TGeoCoord GetCenterCoord() const;
  // The radius the projection was set up with; from the parallels when it was set up from angles.
  double GetRadius_km() const;

private:
  double FRadius_km;  // NaN when set up from angles
};

} // namespace vx
