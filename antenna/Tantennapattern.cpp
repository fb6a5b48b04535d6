// The radiation pattern of one broadcast antenna: members, names, gain units and comparisons.
#include "antenna/Tantennapattern.h"

#include <cmath>

#include "platform/rtl/SysUtils.h"

namespace vx {

namespace {

// This is the lowest gain in decibels that a conversion returns. Zero, negative and very small
// linear values all map to it, because their logarithm is undefined, minus infinity or lower
// still.
constexpr double FloorGain_dB = -80.0;

// Every language other than English gets the French text.
UnicodeString Pick(TLanguage language, const wchar_t* english, const wchar_t* french) {
  return language == lgEnglish ? english : french;
}

// Blanks are cut or added at the end to make the text exactly length characters.
UnicodeString FitTo(const UnicodeString& text, int length) {
  // SubString keeps at most length characters. For example, "CBFT" fitted to 12 becomes "CBFT"
  // plus 8 blanks, and a 15-character text keeps only its first 12.
  UnicodeString fitted = text.SubString(1, length);
  return fitted + StringOfChar(L' ', length - fitted.Length());
}

}  // namespace

double ConvertGain(TGainUnits from, TGainUnits to, double value) {
  if (from == to) return value;
  if (to == guDB) {
    if (value <= 0.0) return FloorGain_dB;
    const double gain = (from == guRelativeField ? 20.0 : 10.0) * std::log10(value);
    return gain <= FloorGain_dB ? FloorGain_dB : gain;
  }
  if (from == guDB) return std::pow(10.0, (to == guRelativeField ? 0.05 : 0.1) * value);
  // This line is reached only between the two linear units: power is field squared, so field 0.5
  // becomes power 0.25, and the root goes the other way.
  if (to == guRelativePower) return value * value;
  return std::sqrt(value);
}

TAntennaPattern::TAntennaPattern() { Reset(); }

TAntennaPattern::TAntennaPattern(TAntennaPatternTheoreticalType theoType) {
  Reset();
  // SetTheoType runs after Reset, so a computable type replaces the cleared points with computed
  // ones.
  SetTheoType(theoType);
}

std::unique_ptr<TPattern> TAntennaPattern::Clone() const { return std::make_unique<TAntennaPattern>(*this); }

void TAntennaPattern::Reset() {
  FCallSignBanner = UnicodeString();
  FDescription = UnicodeString();
  FUnit = guDB;
  FType = aptUndefined;
  FTheoType = attNotApplicable;
  SetOrientation(poHorizontal);
  FPattKey = -1;
  FImported = false;
  // The leading :: calls the namespace-scope Date function, because the member Date() would
  // otherwise hide it. A reset pattern is therefore dated with that function's result.
  FDate = ::Date();
  FDatasheet.Reset();
  Clear();
  SetExplicitPoints(true);
}

// An unchanged type returns early, so its points keep their state. A new type makes the points
// explicit again, and a theoretical type starts as attUnknown until SetTheoType names one.
void TAntennaPattern::SetType(TAntennaPatternType type) {
  if (type == FType) return;
  FType = type;
  SetExplicitPoints(true);
  FTheoType = type == aptTheoretical ? attUnknown : attNotApplicable;
}

// A concrete type forces the theoretical kind. For example, attBay08 on a brief pattern makes the
// pattern theoretical and computes its points. attNotApplicable on a theoretical pattern becomes
// attUnknown.
void TAntennaPattern::SetTheoType(TAntennaPatternTheoreticalType theoType) {
  FTheoType = theoType;
  if (theoType == attNotApplicable) {
    if (FType == aptTheoretical) FTheoType = attUnknown;
  } else {
    FType = aptTheoretical;
  }
  if (FTheoType == attNotApplicable || FTheoType == attUnknown) {
    // Points that no type can compute again are the pattern's own data from now on.
    SetExplicitPoints(true);
    return;
  }
  CalculateTheoAntPat();
  SetExplicitPoints(false);
}

void TAntennaPattern::SetUnit(TGainUnits unit) {
  if (unit == FUnit) return;
  TPoints converted;
  for (const TPolarPoint& point : GetPoints()) {
    converted.emplace_hint(converted.end(), point.GetAngle(), ConvertGain(FUnit, unit, point.GetValue()));
  }
  // Points come out in their container's order, so each converted one is placed at the end. FUnit
  // changes only after the loop, because ConvertGain reads it as the source unit.
  SetPoints(std::move(converted));
  FUnit = unit;
}

void TAntennaPattern::SetCallSignBanner(const UnicodeString& callSign, const UnicodeString& banner) {
  // Example: " cbft " and "fm" give "CBFT", 8 blanks and "FM", 14 characters in all.
  FCallSignBanner = FitTo(UpperCase(Trim(callSign)), 12) + FitTo(UpperCase(Trim(banner)), 2);
}

bool TAntennaPattern::ParseCallSignBanner(UnicodeString& callSign, UnicodeString& banner) const {
  // Only a 14-character value of the shape SetCallSignBanner builds is split. Otherwise the
  // outputs stay untouched and false comes back. The banner keeps its blanks while the call sign
  // is trimmed.
  if (FCallSignBanner.Length() != 14) return false;
  callSign = Trim(FCallSignBanner.SubString(1, 12));
  banner = FCallSignBanner.SubString(13, 2);
  return true;
}

UnicodeString TAntennaPattern::GetTypeString(TLanguage language) const {
  switch (FType) {
    case aptBrief: return Pick(language, L"Brief", L"Bref");
    case aptPrecise: return Pick(language, L"Precise", L"Précis");
    case aptTheoretical: return Pick(language, L"Theoretical", L"Théorique");
    case aptUser: return Pick(language, L"User", L"Usager");
    case aptUndefined: break;
  }
  return Pick(language, L"Undefined", L"Non défini");
}

UnicodeString TAntennaPattern::GetTheoTypeString(TLanguage language) const {
  // attBay01 is 1, so the enumeration value is the bay count: attBay05 formats through %2.2d as
  // "Bay05".
  if (FTheoType >= attBay01 && FTheoType <= attBay20) {
    return Format(Pick(language, L"Bay%2.2d", L"Baie%2.2d"), static_cast<int>(FTheoType));
  }
  switch (FTheoType) {
    case attOmni: return L"Omni";
    case attNotApplicable: return Pick(language, L"Not Applicable", L"Non applicable");
    case attTg12_1Bay02: return Pick(language, L"TG12/1 Bay02", L"TG12/1 Baie02");
    case attTg12_1Bay05: return Pick(language, L"TG12/1 Bay05", L"TG12/1 Baie05");
    case attAssumedBay08: return Pick(language, L"Assumed Bay08", L"Assume Bai08");
    case attCosineReduction: return Pick(language, L"Cosine Reduction", L"Réduction cosinus");
    case attCosineCubeReduction: return Pick(language, L"Cosine Cube Reduction", L"Réduction cosinus au cube");
    case attIsotropic: return Pick(language, L"Isotropic", L"Isotropique");
    // attUnknown and any value outside the enumeration fall through to "Unknown".
    default: break;
  }
  return Pick(language, L"Unknown", L"Inconnu");
}

UnicodeString TAntennaPattern::GetUnitString(TLanguage language) const {
  switch (FUnit) {
    case guDB: return L"dB";
    case guRelativeField: return Pick(language, L"Relative Fields", L"Champs relatif");
    case guRelativePower: return Pick(language, L"Relative Power", L"Puissance relative");
  }
  return Pick(language, L"Unknown", L"Inconnu");
}

double TAntennaPattern::AtAngle_deg(double angle) const {
  // A computable type is evaluated at the elevation in decibels and converted to the pattern's
  // unit. Any other type reads the stored points through the base class.
  if (FTheoType == attNotApplicable || FTheoType == attUnknown) return TPattern::AtAngle_deg(angle);
  return ConvertGain(guDB, FUnit, CalculateTheoreticalGainAtAngle_dB(angle, FTheoType));
}

bool TAntennaPattern::operator==(const TAntennaPattern& other) const {
  // Only the key and the call-sign banner count, compared with letter case;
  // IsThisPatternCompletelyIdenticalTo compares everything.
  return FPattKey == other.FPattKey && FCallSignBanner == other.FCallSignBanner;
}

bool TAntennaPattern::IsThisPatternCompletelyIdenticalTo(const TPattern& other) const {
  const auto* antenna = dynamic_cast<const TAntennaPattern*>(&other);
  // Against a pattern that is not an antenna pattern, only the base comparison applies.
  if (antenna == nullptr) return TPattern::IsThisPatternCompletelyIdenticalTo(other);
  if (UpperCase(FCallSignBanner) != UpperCase(antenna->FCallSignBanner)) return false;
  if (FDate.Val != antenna->FDate.Val || FType != antenna->FType || FTheoType != antenna->FTheoType) return false;
  // The call sign and description ignore letter case, and the description ignores surrounding
  // blanks. The date must match exactly, time of day included.
  if (UpperCase(Trim(FDescription)) != UpperCase(Trim(antenna->FDescription))) return false;
  if (FDatasheet != antenna->FDatasheet || FPattKey != antenna->FPattKey) return false;
  if (FUnit == antenna->FUnit) return TPattern::IsThisPatternCompletelyIdenticalTo(other);
  // With different units, a copy of the other pattern is converted into this unit, so the base
  // class compares points in one unit. The other pattern itself is left unchanged.
  TAntennaPattern converted(*antenna);
  converted.SetUnit(FUnit);
  return TPattern::IsThisPatternCompletelyIdenticalTo(converted);
}

}  // namespace vx
