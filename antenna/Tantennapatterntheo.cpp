// Theoretical vertical patterns of the antenna pattern: gains by formula and the computed points.
#include <cmath>

#include "antenna/Tantennapattern.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

namespace vx {

namespace {

constexpr double DegToRad = 0.017453292519943295;
constexpr double RadToDeg = 57.29577951308232;
constexpr double Pi = 3.141592653589793;
constexpr double FivePi = 15.707963267948966;
// The level given where the field vanishes, since log10 of zero has no finite value; the cosine
// and bay-array formulas fall back to it.
constexpr double Null_dB = -80.0;

// Banner text for a theoretical type; a type without a fixed name is labelled by its bay count in
// two digits, so 8 bays gives BAY-08.
UnicodeString TheoreticalName(TAntennaPatternTheoreticalType theoType, int bays) {
  switch (theoType) {
    case attOmni: return L"OMNI";
    case attTg12_1Bay02: return L"TG-12/1 Bay02";
    case attTg12_1Bay05: return L"TG-12/1 Bay05";
    case attIsotropic: return L"Isotropic";
    case attCosineReduction: return L"Cosine Reduction";
    case attCosineCubeReduction: return L"Cosine Cube Reduction";
    default: return Format(L"BAY-%2.2d", bays);
  }
}

}  // namespace

int TAntennaPattern::GetBayCount(const TAntennaPatternTheoreticalType& theoType) {
  // For attBay01 to attBay20 the enumerator's integer value is returned as the count.
  if (theoType >= attBay01 && theoType <= attBay20) return static_cast<int>(theoType);
  switch (theoType) {
    case attTg12_1Bay02: return 2;
    case attTg12_1Bay05: return 5;
    case attAssumedBay08: return 8;
    default: return 0;
  }
}

double TAntennaPattern::CalculateTheoreticalGainAtAngle_dB(const double& elevation_deg,
                                                          const TAntennaPatternTheoreticalType& theoType) {
  if (theoType == attNotApplicable || theoType == attUnknown) {
    throw Exception(L"Undefined Theoretical Pattern Type");
  }
  // At the horizon psi is zero and sin(n psi)/sin(psi) is 0/0; its limit n makes g/n equal 1, or 0
  // dB, which is returned directly.
  if (std::fabs(elevation_deg) <= 1e-12) return 0.0;
  const double theta = elevation_deg * DegToRad;
  switch (theoType) {
    case attOmni:
    case attIsotropic: return 0.0;
    case attTg12_1Bay02: return CalculateTg12_1_Bay2Gain_dB(elevation_deg);
    case attTg12_1Bay05: return CalculateTg12_1_Bay5Gain_dB(elevation_deg);
    case attCosineReduction:
    case attCosineCubeReduction: {
      const double c = std::fabs(std::cos(theta));
      if (c < 1e-8) return Null_dB;
      // Power falls as cos for the single reduction and as cos cubed for the cube: at 60 degrees
      // cos is 0.5, giving -3.01 dB or -9.03 dB.
      return (theoType == attCosineReduction ? 10.0 : 30.0) * std::log10(c);
    }
    default: break;
  }
  // The field of n bays spaced a wavelength apart: |sin(n psi) / sin(psi)| / n times cos(theta).
  const int n = GetBayCount(theoType);
  const double psi = Pi * std::sin(theta);
  double g = std::cos(theta);
  if (psi > 0.0) g *= std::fabs(std::sin(n * psi) / std::sin(psi));
  if (g <= 1e-10) return Null_dB;
  // Dividing by n puts the main beam at 0 dB: for 2 bays at sin(theta) = 0.25, psi is pi/4, g is
  // 0.968 times 1.414, and 20 log10(1.369/2) is -3.29 dB.
  return 20.0 * std::log10(g / n);
}

double TAntennaPattern::CalculateTg12_1_Bay2Gain_dB(const double& elevation_deg) {
  const double x = elevation_deg;
  if (x <= 10.0) return 0.0;
  if (x <= 30.0) return (10.0 - x) * 0.1;
  if (x < 60.0) return (20.0 - x) * 0.2;
  return -8.0;
}

double TAntennaPattern::CalculateTg12_1_Bay5Gain_dB(const double& elevation_deg) {
  const double x = elevation_deg;
  // The first bound is where sin(x) times 5 pi reaches 1, and at 18.604 degrees the log term
  // reaches -14, so the curve runs from 0 dB to -14 dB without a step.
  if (x <= 3.650031) return 0.0;
  if (x <= 18.604) return -20.0 * std::log10(std::sin(x * DegToRad) * FivePi);
  return -14.0;
}

void TAntennaPattern::CalculateTheoAntPat() {
  if (FTheoType == attNotApplicable || FTheoType == attUnknown) return;
  Clear();
  // The formulas give dB, so the unit is switched for the build and the unit held on entry is
  // handed back to SetUnit at the end.
  const TGainUnits unit = FUnit;
  FUnit = guDB;
  FDate = ::Date();
  const int bays = GetBayCount(FTheoType);
  FCallSignBanner = TheoreticalName(FTheoType, bays);
  if (FTheoType == attOmni) {
    Omni(0.0);
  } else {
    SetOrientation(poVertical);
    // Steps of 0.5 add exactly in binary, so the grid ends on 90 and holds 181 points.
    for (double theta = 0.0; theta <= 90.0; theta += 0.5) {
      Add(theta, CalculateTheoreticalGainAtAngle_dB(theta, FTheoType), true);
    }
    // The nulls of the array factor fall between grid angles; a null within the angle tolerance of a
    // grid angle takes its place.
    if (FTheoType != attTg12_1Bay02 && FTheoType != attTg12_1Bay05) {
      // For 4 bays the nulls fall at 14.48, 30 and 48.59 degrees; only 30 lands on a grid angle
      // and replaces it.
      for (int i = 1; i < bays; ++i) Add(std::asin(static_cast<double>(i) / bays) * RadToDeg, Null_dB, true);
    }
  }
  SetUnit(unit);
}

}  // namespace vx
