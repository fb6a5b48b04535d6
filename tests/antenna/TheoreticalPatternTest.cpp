// Theoretical vertical patterns: the gain formulas and the computed points.
#include <gtest/gtest.h>

#include <cmath>

#include "antenna/Tantennapattern.h"
#include "tests/antenna/AntennaTestUtil.h"

namespace {

using vx::TAntennaPattern;

// The textbook field of n bays a wavelength apart, |sin(n psi) / (n sin psi)| cos(theta) with
// psi = pi sin(theta), in decibels with the -80 dB floor.
double UniformArray_dB(int n, double elevation_deg) {
  // psi is 0 only at the horizon, where the ratio is 0/0, so its limit 1 is used.
  const double theta = elevation_deg * M_PI / 180.0;
  const double psi = M_PI * std::sin(theta);
  const double factor = psi == 0.0 ? 1.0 : std::fabs(std::sin(n * psi) / (n * std::sin(psi)));
  const double field = factor * std::cos(theta);
  return field <= 1e-10 / n ? -80.0 : 20.0 * std::log10(field);
}

TEST(TheoreticalGain, BayArraysFollowTheUniformArrayFactor) {
  for (int n = 1; n <= 20; ++n) {
    // n is cast straight to the type, so attBay01 to attBay20 must have the values 1 to 20.
    const auto type = static_cast<vx::TAntennaPatternTheoreticalType>(n);
    // The angles 0.25 to 89.5 in steps of 0.75 keep off the horizon and the zenith.
    for (double elevation = 0.25; elevation < 90; elevation += 0.75) {
      EXPECT_NEAR(TAntennaPattern::CalculateTheoreticalGainAtAngle_dB(elevation, type), UniformArray_dB(n, elevation),
                  1e-9)
          << n << " bays at " << elevation;
    }
  }
  // Below the horizon only the cosine is left.
  EXPECT_NEAR(TAntennaPattern::CalculateTheoreticalGainAtAngle_dB(-5, vx::attBay01),
              20 * std::log10(std::cos(5 * M_PI / 180)), 1e-12);
}

// Bay02 at 30 degrees has psi = π/2, so sin(2psi) is 0 and the null gives -80. Bay01 at 60 has
// only cos 60 = 0.5, which is -6.0206. Cosine reduction at 60 is 10·log10(0.5), and the cube
// version is three times that.
TEST(TheoreticalGain, KnownValues) {
  struct Case {
    vx::TAntennaPatternTheoreticalType type;
    double elevation, gain;
  };
  for (const Case& c : {
           Case{vx::attBay08, 0, 0}, Case{vx::attBay08, 0.5, -0.0690}, Case{vx::attBay08, 5, -8.5218},
           Case{vx::attBay08, 10, -13.0333}, Case{vx::attBay08, 90, -80}, Case{vx::attAssumedBay08, 10, -13.0333},
           Case{vx::attBay02, 30, -80}, Case{vx::attBay01, 60, -6.0206},
           Case{vx::attTg12_1Bay02, 10, 0}, Case{vx::attTg12_1Bay02, 20, -1}, Case{vx::attTg12_1Bay02, 30, -2},
           Case{vx::attTg12_1Bay02, 45, -5}, Case{vx::attTg12_1Bay02, 60, -8}, Case{vx::attTg12_1Bay02, 70, -8},
           Case{vx::attTg12_1Bay02, -20, 0},
           Case{vx::attTg12_1Bay05, 3.65, 0}, Case{vx::attTg12_1Bay05, 10, -8.7158},
           Case{vx::attTg12_1Bay05, 18.604, -13.9989},
           Case{vx::attTg12_1Bay05, 18.7, -14},
           Case{vx::attCosineReduction, 60, -3.0103}, Case{vx::attCosineCubeReduction, 60, -9.0309},
           Case{vx::attCosineReduction, 90, -80}, Case{vx::attCosineCubeReduction, 90, -80},
           Case{vx::attCosineReduction, -60, -3.0103},
           Case{vx::attIsotropic, 37, 0}, Case{vx::attOmni, 81, 0},
       }) {
    // The tolerance matches the four decimals of the table.
    EXPECT_NEAR(TAntennaPattern::CalculateTheoreticalGainAtAngle_dB(c.elevation, c.type), c.gain, 0.00005)
        << "type " << c.type << " at " << c.elevation;
  }
}

TEST(TheoreticalGain, UndefinedTypesRaise) {
  for (auto type : {vx::attNotApplicable, vx::attUnknown}) {
    // Both undefined types raise this message instead of returning a gain.
    EXPECT_EQ(antennatest::FailureOf([&] { TAntennaPattern::CalculateTheoreticalGainAtAngle_dB(10, type); }),
              L"Undefined Theoretical Pattern Type");
  }
}

TEST(TheoreticalGain, BayCounts) {
  EXPECT_EQ(TAntennaPattern::GetBayCount(vx::attBay01), 1);
  EXPECT_EQ(TAntennaPattern::GetBayCount(vx::attBay20), 20);
  EXPECT_EQ(TAntennaPattern::GetBayCount(vx::attTg12_1Bay02), 2);
  EXPECT_EQ(TAntennaPattern::GetBayCount(vx::attTg12_1Bay05), 5);
  EXPECT_EQ(TAntennaPattern::GetBayCount(vx::attAssumedBay08), 8);
  EXPECT_EQ(TAntennaPattern::GetBayCount(vx::attOmni), 0);
  EXPECT_EQ(TAntennaPattern::GetBayCount(vx::attIsotropic), 0);
}

TEST(TheoreticalPattern, EightBaysHold181GridPointsAndSixNulls) {
  SetTestClock(TDateTime(45000.5));
  // The nulls of n bays sit where sin θ = k/n. For 8 bays, asin(1/8) = 7.1808 degrees and k = 4
  // gives 30.
  for (auto type : {vx::attBay08, vx::attAssumedBay08}) {
    TAntennaPattern pattern;
    // Setting the theoretical type takes the date from the clock, replacing this one.
    pattern.SetDate(TDateTime(1));
    pattern.SetTheoType(type);
    // Seven nulls are found and 30 is among the grid angles, so six extra points make 187.
    EXPECT_EQ(pattern.GetCount(), 187);
    EXPECT_EQ(pattern.CallSignBanner(), L"BAY-08");
    EXPECT_EQ(pattern.GetOrientation(), vx::poVertical);
    EXPECT_EQ(pattern.Date().Val, 45000);
    std::vector<double> nulls;
    for (const vx::TPolarPoint& p : pattern.GetPoints()) {
      // 90 is excluded because the cosine gives -80 there too.
      if (p.GetValue() == -80 && p.GetAngle() != 90) nulls.push_back(p.GetAngle());
    }
    const std::vector<double> expected = {7.1808, 14.4775, 22.0243, 30, 38.6822, 48.5904, 61.0450};
    ASSERT_EQ(nulls.size(), expected.size());
    for (std::size_t i = 0; i < nulls.size(); ++i) EXPECT_NEAR(nulls[i], expected[i], 0.00005);
    EXPECT_NEAR(pattern.AtAngle_deg(10), -13.0333, 0.00005);
  }
  SetTestClock(std::nullopt);
}

TEST(TheoreticalPattern, NamesAndPointCounts) {
  struct Case {
    vx::TAntennaPatternTheoreticalType type;
    const wchar_t* name;
    int count;
  };
  // n bays add their n − 1 nulls except those already on the grid. Bay02's one null is at 30,
  // Bay03 adds two, and Bay20 adds 19 less the one at 30.
  for (const Case& c : {Case{vx::attTg12_1Bay02, L"TG-12/1 Bay02", 181},
                        Case{vx::attTg12_1Bay05, L"TG-12/1 Bay05", 181}, Case{vx::attIsotropic, L"Isotropic", 181},
                        Case{vx::attCosineReduction, L"Cosine Reduction", 181},
                        Case{vx::attCosineCubeReduction, L"Cosine Cube Reduction", 181},
                        Case{vx::attBay01, L"BAY-01", 181}, Case{vx::attBay02, L"BAY-02", 181},
                        Case{vx::attBay03, L"BAY-03", 183}, Case{vx::attBay20, L"BAY-20", 181 + 19 - 1}}) {
    TAntennaPattern pattern(c.type);
    EXPECT_EQ(pattern.CallSignBanner(), c.name);
    EXPECT_EQ(pattern.GetCount(), c.count) << c.name;
    EXPECT_EQ(pattern.GetOrientation(), vx::poVertical);
  }
}

TEST(TheoreticalPattern, OmniIsHorizontalWithEightPointsOfZeroDecibels) {
  TAntennaPattern pattern;
  // The omni type sets the orientation back to horizontal.
  pattern.SetOrientation(vx::poVertical);
  pattern.SetTheoType(vx::attOmni);
  EXPECT_EQ(pattern.CallSignBanner(), L"OMNI");
  EXPECT_EQ(pattern.GetOrientation(), vx::poHorizontal);
  ASSERT_EQ(pattern.GetCount(), 8);
  for (const vx::TPolarPoint& p : pattern.GetPoints()) EXPECT_EQ(p.GetValue(), 0);
}

TEST(TheoreticalPattern, ComputedGainsEndInThePatternsUnit) {
  TAntennaPattern pattern;
  pattern.SetUnit(vx::guRelativeField);
  pattern.SetTheoType(vx::attBay02);
  EXPECT_EQ(pattern.Unit(), vx::guRelativeField);
  // 0 dB at the horizon is a field of 1.
  EXPECT_DOUBLE_EQ(pattern.AtAngle_deg(0), 1);
  // The null at 30 lies just above 29.9999, and its -80 dB is a field of 0.0001.
  const vx::TPolarPoint null = pattern.GetNearestLarger(29.9999);
  EXPECT_NEAR(null.GetAngle(), 30, 1e-9);
  EXPECT_NEAR(null.GetValue(), 0.0001, 1e-12);
}

}  // namespace
