// The antenna pattern: gain units, station key, kinds and their names, comparisons.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "antenna/Tantennapattern.h"

namespace {

using vx::TAntennaPattern;

// Decibels of a field ratio take 20·log10 and of a power ratio 10·log10, so 0.5 gives -6.0206 and
// -3.0103. Field to power squares, so -0.5 gives 0.25.
TEST(ConvertGain, TableOverTheThreeUnits) {
  struct Case {
    vx::TGainUnits from, to;
    double value, expected;
  };
  const double tolerance = 1e-6;
  for (const Case& c : {
           Case{vx::guRelativeField, vx::guDB, 0.5, -6.020600},
           Case{vx::guRelativePower, vx::guDB, 0.5, -3.010300},
           Case{vx::guDB, vx::guRelativeField, -6, 0.501187},
           Case{vx::guDB, vx::guRelativePower, -3, 0.501187},
           Case{vx::guRelativePower, vx::guRelativeField, 0.25, 0.5},
           Case{vx::guRelativeField, vx::guRelativePower, -0.5, 0.25},
           // the -80 dB floor: no logarithm of zero or less, and nothing below it
           Case{vx::guRelativeField, vx::guDB, 0, -80},
           Case{vx::guRelativeField, vx::guDB, -1, -80},
           Case{vx::guRelativeField, vx::guDB, 0.00001, -80},
           Case{vx::guRelativePower, vx::guDB, 1e-9, -80},
           Case{vx::guRelativeField, vx::guDB, 0.0001, -80},
           // no floor elsewhere, and equal units leave even nonsense alone
           Case{vx::guDB, vx::guRelativeField, -200, 1e-10},
           Case{vx::guDB, vx::guDB, -500, -500},
           Case{vx::guRelativeField, vx::guRelativeField, -2, -2},
       }) {
    EXPECT_NEAR(vx::ConvertGain(c.from, c.to, c.value), c.expected, tolerance)
        << c.from << " -> " << c.to << " of " << c.value;
  }
}

// The test clock fixes the date a new pattern takes, and Date() keeps only the whole part of the
// clock value.
TEST(TAntennaPattern, DefaultsAfterConstructionAndReset) {
  SetTestClock(TDateTime(41900.75));
  TAntennaPattern pattern;
  EXPECT_EQ(pattern.PattKey(), -1);
  EXPECT_EQ(pattern.CallSignBanner(), L"");
  EXPECT_EQ(pattern.Unit(), vx::guDB);
  EXPECT_EQ(pattern.Date().Val, 41900);
  EXPECT_EQ(pattern.Type(), vx::aptUndefined);
  EXPECT_EQ(pattern.TheoType(), vx::attNotApplicable);
  EXPECT_EQ(pattern.GetOrientation(), vx::poHorizontal);
  EXPECT_TRUE(pattern.ExplicitPoints());
  EXPECT_FALSE(pattern.getImported());
  // Clearing the clock keeps the fixed time out of later tests.
  SetTestClock(std::nullopt);
}

TEST(TAntennaPattern, SetUnitConvertsEveryPoint) {
  TAntennaPattern pattern;
  // -100 dB becomes a field of 1e-5, below the 0.0001 field that is -80 dB, so converting back
  // gives -80 rather than -100.
  pattern.Add(0, -100, true);
  pattern.Add(90, -3, true);
  pattern.SetUnit(vx::guRelativeField);
  // -3 dB as a field is 10^(-3/20) = 0.707946.
  EXPECT_NEAR(pattern.GetPoint(1)->GetValue(), 0.707946, 1e-6);
  pattern.SetUnit(vx::guDB);
  EXPECT_NEAR(pattern.GetPoint(0)->GetValue(), -80, 1e-9);  // lossy below the floor
  EXPECT_NEAR(pattern.GetPoint(1)->GetValue(), -3, 1e-9);
  EXPECT_EQ(pattern.GetPoint(1)->GetAngle(), 90);
}

TEST(TAntennaPattern, CallSignBannerIsFourteenCharacters) {
  TAntennaPattern pattern;
  UnicodeString callSign = L"x", banner = L"y";
  // With no banner set, parsing fails and leaves both outputs as they were.
  EXPECT_FALSE(pattern.ParseCallSignBanner(callSign, banner));
  EXPECT_EQ(callSign, L"x");
  // The call sign is trimmed, upper-cased and padded to 12 characters, then the banner to 2:
  // "QQQQ", eight blanks, "FM".
  pattern.SetCallSignBanner(L" qqqq ", L"fm");
  EXPECT_EQ(pattern.CallSignBanner(), L"QQQQ        FM");
  ASSERT_TRUE(pattern.ParseCallSignBanner(callSign, banner));
  EXPECT_EQ(callSign, L"QQQQ");
  EXPECT_EQ(banner, L"FM");
  // A longer call sign is cut to 12 characters, and a one-letter banner is padded with a blank.
  pattern.SetCallSignBanner(L"ABCDEFGHIJKLMNO", L"a");
  EXPECT_EQ(pattern.CallSignBanner(), L"ABCDEFGHIJKLA ");
}

TEST(TAntennaPattern, TypeAndTheoreticalTypeKeepEachOtherConsistent) {
  // Constructing with a theoretical type makes the kind theoretical and the points computed rather
  // than explicit.
  TAntennaPattern pattern(vx::attBay02);
  EXPECT_EQ(pattern.Type(), vx::aptTheoretical);
  EXPECT_FALSE(pattern.ExplicitPoints());
  // While the kind is theoretical, not-applicable is stored as unknown.
  pattern.SetTheoType(vx::attNotApplicable);
  EXPECT_EQ(pattern.Type(), vx::aptTheoretical);
  EXPECT_EQ(pattern.TheoType(), vx::attUnknown);
  const int computed = pattern.GetCount();
  // Leaving the theoretical kind resets the theoretical type and turns the computed points into
  // explicit ones without losing any.
  pattern.SetType(vx::aptPrecise);
  EXPECT_EQ(pattern.TheoType(), vx::attNotApplicable);
  EXPECT_TRUE(pattern.ExplicitPoints());
  EXPECT_EQ(pattern.GetCount(), computed);
  pattern.SetType(vx::aptTheoretical);
  EXPECT_EQ(pattern.TheoType(), vx::attUnknown);
  pattern.SetTheoType(vx::attNotApplicable);  // not theoretical any more: nothing changes
  // Once the kind is user, setting not-applicable keeps that kind and stores not-applicable as
  // given.
  pattern.SetType(vx::aptUser);
  pattern.SetTheoType(vx::attNotApplicable);
  EXPECT_EQ(pattern.Type(), vx::aptUser);
  EXPECT_EQ(pattern.TheoType(), vx::attNotApplicable);
}

TEST(TAntennaPattern, PointsOfAnUnknownTheoreticalTypeAreTheirOwnData) {
  for (vx::TAntennaPatternTheoreticalType unknown : {vx::attUnknown, vx::attNotApplicable}) {
    TAntennaPattern pattern(vx::attBay04);
    ASSERT_FALSE(pattern.ExplicitPoints());
    // Either value is stored as unknown, so no formula is left for the points.
    pattern.SetTheoType(unknown);
    EXPECT_EQ(pattern.TheoType(), vx::attUnknown);
    EXPECT_TRUE(pattern.ExplicitPoints()) << "no type could compute these points again";
  }
}

TEST(TAntennaPattern, AtAngleReadsTheFormulaOfATheoreticalPatternInItsUnit) {
  TAntennaPattern pattern;
  pattern.SetUnit(vx::guRelativeField);
  pattern.SetTheoType(vx::attCosineReduction);
  pattern.Clear();  // the formula, not the points
  // Cosine reduction at 60 degrees is -3.0103 dB, a power of 0.5, which in relative field is
  // sqrt(0.5).
  EXPECT_NEAR(pattern.AtAngle_deg(60), std::sqrt(0.5), 1e-12);
  pattern.SetTheoType(vx::attUnknown);
  // With an unknown type and no points left, the answer is 0.
  EXPECT_EQ(pattern.AtAngle_deg(60), 0);
}

// One row of a names table: a value with its English and French names.
template <typename TValue>
struct TNames {
  TValue value;
  const wchar_t *english, *french;
};

// Sets each value on a pattern and reads its two names back.
template <typename TValue, typename TSet, typename TGet>
void ExpectNames(std::initializer_list<TNames<TValue>> table, TSet set, TGet get) {
  // One pattern serves the whole table, so each row is set on top of whatever the previous row
  // left.
  TAntennaPattern pattern;
  for (const TNames<TValue>& c : table) {
    set(pattern, c.value);
    EXPECT_EQ(get(pattern, vx::lgEnglish), c.english);
    EXPECT_EQ(get(pattern, vx::lgFrench), c.french);
  }
}

TEST(TAntennaPattern, Names) {
  // A type outside the enum, 9, falls back to the undefined names.
  ExpectNames<vx::TAntennaPatternType>(
      {{vx::aptBrief, L"Brief", L"Bref"}, {vx::aptPrecise, L"Precise", L"Précis"},
       {vx::aptTheoretical, L"Theoretical", L"Théorique"}, {vx::aptUser, L"User", L"Usager"},
       {vx::aptUndefined, L"Undefined", L"Non défini"},
       {static_cast<vx::TAntennaPatternType>(9), L"Undefined", L"Non défini"}},
      [](TAntennaPattern& p, vx::TAntennaPatternType t) { p.SetType(t); },
      [](const TAntennaPattern& p, vx::TLanguage l) { return p.GetTypeString(l); });
  // Not-applicable reads as unknown because the rows before leave the pattern theoretical, and
  // there that value is stored as unknown.
  ExpectNames<vx::TAntennaPatternTheoreticalType>(
      {{vx::attOmni, L"Omni", L"Omni"}, {vx::attBay01, L"Bay01", L"Baie01"}, {vx::attBay20, L"Bay20", L"Baie20"},
       {vx::attUnknown, L"Unknown", L"Inconnu"}, {vx::attNotApplicable, L"Unknown", L"Inconnu"},
       {vx::attTg12_1Bay02, L"TG12/1 Bay02", L"TG12/1 Baie02"}, {vx::attTg12_1Bay05, L"TG12/1 Bay05", L"TG12/1 Baie05"},
       {vx::attAssumedBay08, L"Assumed Bay08", L"Assume Bai08"},
       {vx::attCosineReduction, L"Cosine Reduction", L"Réduction cosinus"},
       {vx::attCosineCubeReduction, L"Cosine Cube Reduction", L"Réduction cosinus au cube"},
       {vx::attIsotropic, L"Isotropic", L"Isotropique"}},
      [](TAntennaPattern& p, vx::TAntennaPatternTheoreticalType t) { p.SetTheoType(t); },
      [](const TAntennaPattern& p, vx::TLanguage l) { return p.GetTheoTypeString(l); });
  // Setting a non-theoretical kind stores not-applicable as the theoretical type, which has a name
  // of its own.
  ExpectNames<vx::TAntennaPatternType>(
      {{vx::aptPrecise, L"Not Applicable", L"Non applicable"}},
      [](TAntennaPattern& p, vx::TAntennaPatternType t) { p.SetType(t); },
      [](const TAntennaPattern& p, vx::TLanguage l) { return p.GetTheoTypeString(l); });
  // The pattern has no points, so here SetUnit only changes the unit.
  ExpectNames<vx::TGainUnits>(
      {{vx::guDB, L"dB", L"dB"}, {vx::guRelativeField, L"Relative Fields", L"Champs relatif"},
       {vx::guRelativePower, L"Relative Power", L"Puissance relative"}},
      [](TAntennaPattern& p, vx::TGainUnits u) { p.SetUnit(u); },
      [](const TAntennaPattern& p, vx::TLanguage l) { return p.GetUnitString(l); });
}

// Sets every member the comparisons look at, so that changing one at a time shows which members
// count.
TAntennaPattern Sample() {
  TAntennaPattern pattern;
  pattern.SetCallSignBanner(L"QQQQ", L"FM");
  pattern.SetType(vx::aptPrecise);
  pattern.SetDate(TDateTime(41900));
  pattern.SetPattKey(12);
  pattern.SetDescription(L"Main mast");
  pattern.Datasheet().ModelNo = L"ab-12";
  pattern.Add(0, -1.5, true);
  pattern.Add(90, -3, true);
  return pattern;
}

TEST(TAntennaPattern, EqualityLooksAtKeyAndStationOnly) {
  TAntennaPattern a = Sample(), b = Sample();
  b.SetDescription(L"another");
  b.Add(45, -9, true);
  // The description and the points differ, yet == looks only at the key and at the call sign and
  // banner.
  EXPECT_TRUE(a == b);
  b.SetPattKey(13);
  EXPECT_FALSE(a == b);
}

TEST(TAntennaPattern, CompletelyIdenticalComparesEveryMemberButImported) {
  const TAntennaPattern a = Sample();
  TAntennaPattern b = Sample();
  b.SetImported(true);
  // Description and model number compare without regard to case or surrounding blanks, and the
  // imported flag is ignored.
  b.SetDescription(L" MAIN MAST ");
  b.Datasheet().ModelNo = L"AB-12 ";
  EXPECT_TRUE(a.IsThisPatternCompletelyIdenticalTo(b));
  // the same gains in another unit
  b.SetUnit(vx::guRelativeField);
  EXPECT_TRUE(a.IsThisPatternCompletelyIdenticalTo(b));
  EXPECT_TRUE(b.IsThisPatternCompletelyIdenticalTo(a));

  // Each change alters one member of a fresh sample. The gain change of 0.001 is above the 1e-4
  // tolerance for points.
  std::vector<std::function<void(TAntennaPattern&)>> changes = {
      [](TAntennaPattern& p) { p.SetCallSignBanner(L"QQQR", L"FM"); },
      [](TAntennaPattern& p) { p.SetDate(TDateTime(41901)); },
      [](TAntennaPattern& p) { p.SetType(vx::aptBrief); },
      [](TAntennaPattern& p) { p.SetDescription(L"Spare mast"); },
      [](TAntennaPattern& p) { p.Datasheet().Diameter_m = 2; },
      [](TAntennaPattern& p) { p.SetPattKey(1); },
      [](TAntennaPattern& p) { p.Replace(90, -3.001); },
      [](TAntennaPattern& p) { p.SetOrientation(vx::poVertical); },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    TAntennaPattern changed = Sample();
    changes[i](changed);
    EXPECT_FALSE(a.IsThisPatternCompletelyIdenticalTo(changed)) << "change " << i;
  }
  // Against a plain pattern only the points and the orientation count.
  vx::TPattern plain = a;
  EXPECT_TRUE(a.IsThisPatternCompletelyIdenticalTo(plain));
}

TEST(TAntennaPattern, CloneAndCopyKeepEveryMember) {
  const TAntennaPattern a = Sample();
  // Clone is reached through a TPattern pointer, and the copy is assigned over an empty pattern.
  // Both must still compare identical to the sample.
  std::unique_ptr<vx::TPattern> clone = a.Clone();
  EXPECT_TRUE(a.IsThisPatternCompletelyIdenticalTo(*clone));
  EXPECT_TRUE(clone->IsThisPatternCompletelyIdenticalTo(a));
  TAntennaPattern copy;
  copy = a;
  EXPECT_TRUE(copy.IsThisPatternCompletelyIdenticalTo(a));
}

}  // namespace
