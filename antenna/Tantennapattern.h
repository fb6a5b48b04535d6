// The radiation pattern of one broadcast antenna: a pattern of gains with the station it belongs to,
// its kind, unit, date, description and datasheet; computed theoretical patterns, shrinking, and the
// ".HorAntPat" and ".VerAntPat" files with the older formats they replaced.
#pragma once

#include <iosfwd>
#include <memory>

#include "antenna/Tpattern.h"
#include "antenna/Tqevantennadatasheet.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Language.h"
#include "platform/rtl/UnicodeString.h"

namespace vx {

enum TAntennaPatternType : int { aptBrief = 0, aptPrecise, aptTheoretical, aptUser, aptUndefined };

enum TAntennaPatternTheoreticalType : int {
  attOmni = 0,
  attBay01, attBay02, attBay03, attBay04, attBay05, attBay06, attBay07, attBay08, attBay09, attBay10,
  attBay11, attBay12, attBay13, attBay14, attBay15, attBay16, attBay17, attBay18, attBay19, attBay20,
  attNotApplicable,
  attUnknown,
  attTg12_1Bay02,
  attTg12_1Bay05,
  attAssumedBay08,
  attCosineReduction,
  attCosineCubeReduction,
  attIsotropic
};

enum TGainUnits : int { guDB = 0, guRelativeField, guRelativePower };

// Conversions into decibels stop at -80 dB; equal units give the value unchanged.
double ConvertGain(TGainUnits from, TGainUnits to, double value);

class TAntennaPattern : public TPattern {
public:
  TAntennaPattern();
  explicit TAntennaPattern(TAntennaPatternTheoreticalType theoType);
  std::unique_ptr<TPattern> Clone() const override;

  void Reset();

  int PattKey() const { return FPattKey; }
  const UnicodeString& CallSignBanner() const { return FCallSignBanner; }
  TGainUnits Unit() const { return FUnit; }
  TDateTime Date() const { return FDate; }
  TAntennaPatternType Type() const { return FType; }
  TAntennaPatternTheoreticalType TheoType() const { return FTheoType; }
  const UnicodeString& Description() const { return FDescription; }
  const TQevAntennaDatasheet& Datasheet() const { return FDatasheet; }
  TQevAntennaDatasheet& Datasheet() { return FDatasheet; }
  bool getImported() const { return FImported; }

  void SetPattKey(int pattKey) { FPattKey = pattKey; }
  void SetType(TAntennaPatternType type);
  // A type that can be computed replaces the points by the computed ones.
  void SetTheoType(TAntennaPatternTheoreticalType theoType);
  // Converts every point into the new unit.
  void SetUnit(TGainUnits unit);
  void SetDate(TDateTime date) { FDate = date; }
  void SetDescription(const UnicodeString& description) { FDescription = description; }
  void SetImported(bool imported) { FImported = imported; }
  // Upper-cased call sign in 12 characters followed by the banner in 2.
  void SetCallSignBanner(const UnicodeString& callSign, const UnicodeString& banner);
  bool ParseCallSignBanner(UnicodeString& callSign, UnicodeString& banner) const;

  UnicodeString GetTypeString(TLanguage language) const;
  UnicodeString GetTheoTypeString(TLanguage language) const;
  UnicodeString GetUnitString(TLanguage language) const;

  double AtAngle_deg(double angle) const override;
  // Same key and station only.
  bool operator==(const TAntennaPattern& other) const;
  bool IsThisPatternCompletelyIdenticalTo(const TPattern& other) const override;

  // Theoretical vertical patterns.
  void CalculateTheoAntPat();
  static int GetBayCount(const TAntennaPatternTheoreticalType& theoType);
  static double CalculateTheoreticalGainAtAngle_dB(const double& elevation_deg,
                                                   const TAntennaPatternTheoreticalType& theoType);
  static double CalculateTg12_1_Bay2Gain_dB(const double& elevation_deg);
  static double CalculateTg12_1_Bay5Gain_dB(const double& elevation_deg);

  // Shrinking: each returns at once on a pattern of fewer than 2 points.
  void ShrinkHorPattern(const int& maximumPoints);
  void ShrinkPatternWithoutIntroducingAnyDistortion();
  void ShrinkByRemovingConsecutivePointsWithSameGain();
  void ShrinkByRemovingPointsLocatedOnSameSlope();

  void LoadFromOldFormat(std::wistream& is, const UnicodeString& firstLine);
  void SaveToFile(const UnicodeString& fileName) const;
  void LoadFromFile(const UnicodeString& fileName);

  friend std::wistream& operator>>(std::wistream& is, TAntennaPattern& pattern);

private:
  void LoadKeyedFormat(std::wistream& is, int version);
  void LoadFixedColumnFormat(std::wistream& is, const UnicodeString& firstLine);
  void ReadCurrentFormat(std::wistream& is, int version);

  int FPattKey = -1;
  UnicodeString FCallSignBanner;
  TGainUnits FUnit = guDB;
  TDateTime FDate;
  TAntennaPatternType FType = aptUndefined;
  TAntennaPatternTheoreticalType FTheoType = attNotApplicable;
  UnicodeString FDescription;
  TQevAntennaDatasheet FDatasheet;
  bool FImported = false;
};

std::wostream& operator<<(std::wostream& os, const TAntennaPattern& pattern);
std::wistream& operator>>(std::wistream& is, TAntennaPattern& pattern);

}  // namespace vx
