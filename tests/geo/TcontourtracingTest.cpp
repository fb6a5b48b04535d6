/*
 * Tests contour tracing in TContoursManager, from the per-triangle situation code up to whole
 * grids. Small cases pin single cells, heights lying exactly on a level, progress and abort
 * callbacks, circular x wrapping and the joining of segments. A plane and a cone check the
 * geometry: vertices on their levels, and closed circles of the expected area. A randomized test
 * over many kinds of grid then requires each result to equal, vertex for vertex, the plain walk
 * WalkingTrace from ContourReference.h, while reusing one manager.
 */
#include "geo/Tcontoursmanager.h"

#include "tests/geo/ContourReference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <set>
#include <vector>

using vx::TContour;
using vx::TContoursManager;
using vx::TGridClass;
using vx::TLine;
using vx::TPoint;

namespace {

// A grid of nbX x nbY points at x = i, y = j with heights h(i, j).
TGridClass MakeGrid(int nbX, int nbY, const std::function<double(int, int)> &h) {
  TGridClass g;
  g->setnbX(nbX);
  g->setnbY(nbY);
  for (int i = 0; i < nbX; ++i)
    for (int j = 0; j < nbY; ++j) g->setHeight(i, j, h(i, j));
  return g;
}

std::vector<TPoint> Vertices(const TContour &c) {
  std::vector<TPoint> v;
  for (int i = 0; i < c.GetPointCount(); ++i) v.push_back(*c.GetPoint(i));
  return v;
}

void ExpectPath(const TContour &c, const std::vector<TPoint> &expected) {
  const std::vector<TPoint> v = Vertices(c);
  ASSERT_EQ(v.size(), expected.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    // 1e-12 allows for rounding in the interpolation without hiding a wrong vertex.
    EXPECT_NEAR(v[i].X, expected[i].X, 1e-12) << i;
    EXPECT_NEAR(v[i].Y, expected[i].Y, 1e-12) << i;
  }
}

double Area(const TContour &c) {
  double sum = 0;
  // This is the shoelace formula over consecutive vertices only, so it gives the enclosed area
  // only for a contour whose last vertex repeats the first.
  for (int i = 0; i + 1 < c.GetPointCount(); ++i)
    sum += c.GetPoint(i)->X * c.GetPoint(i + 1)->Y - c.GetPoint(i + 1)->X * c.GetPoint(i)->Y;
  return std::fabs(sum) / 2;
}

}  // namespace

TEST(ContourTracing, SituationOfATriangle) {
  struct TCase {
    double H1, H2, HG, Level;
    int Situation;
  };
  // A NaN first height gives the same situation as 5 with the same other heights.
  const TCase cases[] = {
      {5, 5, 1, 5, 3}, {5, 1, 9, 5, 4}, {1, 9, 2, 5, 8}, {1, 2, 3, 0, 0}, {5, 1, 1, 5, 0},
      {5, 5, 5, 5, 0}, {1, 5, 5, 5, 1}, {5, 1, 5, 5, 2}, {1, 5, 9, 5, 5}, {1, 9, 5, 5, 6},
      {1, 2, 9, 5, 7}, {1, 9, 8, 5, 9}, {NAN, 1, 9, 5, 4},
  };
  TContoursManager m;
  for (const TCase &c : cases)
    EXPECT_EQ(m.GetSituation(c.H1, c.H2, c.HG, c.Level), c.Situation) << c.H1 << " " << c.H2 << " " << c.HG;
}

TEST(ContourTracing, OneCell) {
  const double N = NAN;
  struct TCase {
    const char *Name;
    double C, D, E, F, Level;
    std::vector<std::vector<TPoint>> Contours;
  };
  // The cell centre G gets the mean of the corner heights. "F missing": G is (0+0+10)/3 = 3.33.
  // Level 5 crosses C-E at x = 0.5 and crosses E-G 0.75 of the way from E, at (0.625, 0.375). A
  // level equal to the maximum runs along the edge x = 1.
  const TCase cases[] = {
      {"centre on the level", 0, 0, 10, 10, 5, {{{0.5, 1}, {0.5, 0.5}, {0.5, 0}}}},
      {"all on the level", 5, 5, 5, 5, 5, {}},
      {"F missing: G is the mean of three", 0, 0, 10, N, 5, {{{0.5, 0}, {0.625, 0.375}}}},
      {"three missing", 0, N, N, N, 0, {}},
      {"level at the maximum", 0, 0, 10, 10, 10, {{{1, 0}, {1, 1}}}},
      {"level above the maximum", 0, 0, 10, 10, 10.5, {}},
      {"NaN level", 0, 0, 10, 10, N, {}},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    TGridClass g = MakeGrid(2, 2, [&](int i, int j) { return i == 0 ? (j == 0 ? c.C : c.D) : (j == 0 ? c.E : c.F); });
    TContoursManager m;
    m.ComputeContours(g, {c.Level}, {}, {});
    ASSERT_EQ(m.GetContoursCount(), static_cast<int>(c.Contours.size()));
    for (std::size_t k = 0; k < c.Contours.size(); ++k) ExpectPath(*m.GetContour(static_cast<int>(k)), c.Contours[k]);
  }
}

TEST(ContourTracing, HeightsOnTheLevelGiveOneLineWithoutRetracing) {
  // Rows 0 / 5 / 10: the level runs along row 1, an edge shared by the cells on both sides.
  for (int nbY : {3, 6}) {
    // Heights are 5i, so column 1 lies exactly on level 5. That edge comes out as one line through
    // every j, not once for each neighbouring cell.
    TGridClass g = MakeGrid(3, nbY, [](int i, int) { return 5.0 * i; });
    TContoursManager m;
    m.ComputeContours(g, {5}, {}, {});
    ASSERT_EQ(m.GetContoursCount(), 1) << nbY;
    std::vector<TPoint> line;
    for (int j = 0; j < nbY; ++j) line.push_back({1, double(j)});
    ExpectPath(*m.GetContour(0), line);
  }
}

TEST(ContourTracing, ProgressOncePerRowAndAbort) {
  TGridClass g = MakeGrid(3, 3, [](int i, int j) { return i + j; });
  TContoursManager m;
  std::vector<double> reported;
  m.ComputeContours(g, {1.5}, [&](double p) { reported.push_back(p); }, {});
  // A 3x3 grid has two rows of cells and gives one report per row.
  EXPECT_EQ(reported, (std::vector<double>{22, 44}));
  EXPECT_FALSE(m.GetAborted());

  int polls = 0;
  // The abort check returns true on its first call: tracing stops after one poll, and what was
  // traced so far stays.
  m.ComputeContours(g, {0.5, 1.5}, {}, [&] { return ++polls == 1; });
  EXPECT_EQ(polls, 1);
  EXPECT_TRUE(m.GetAborted());
  ASSERT_GT(m.GetContoursCount(), 0);
  for (int k = 0; k < m.GetContoursCount(); ++k) {
    EXPECT_EQ(m.GetContour(k)->Level, 0.5);
    for (const TPoint &p : Vertices(*m.GetContour(k))) EXPECT_LE(p.X, 1) << "only the first row was traced";
  }

  // Rows but no points in y: nothing to divide the progress by, and nothing reported.
  TGridClass flat = MakeGrid(3, 0, [](int, int) { return 0.0; });
  reported.clear();
  m.ComputeContours(flat, {1}, [&](double p) { reported.push_back(p); }, {});
  EXPECT_TRUE(reported.empty());
  EXPECT_EQ(m.GetContoursCount(), 0);
}

TEST(ContourTracing, CircularGridWrapsXAndJoinsThroughTheCentre) {
  TContoursManager m;
  // One 360 is taken off each x at or beyond 360, so 360 becomes 0 and 725 becomes 365.
  m.AddLineToContour(TLine(359, 2, 360, 2), 1, true);
  m.AddLineToContour(TLine(10, 5, 725, 5), 2, true);
  ASSERT_EQ(m.GetContoursCount(), 2);
  ExpectPath(*m.GetContour(0), {{359, 2}, {0, 2}});
  ExpectPath(*m.GetContour(1), {{10, 5}, {365, 5}});

  for (bool circular : {false, true}) {
    TContoursManager j;
    // The two vertical segments meet only at y = 0. With a circular grid, x = 30 and x = 200 both
    // meet there, so they join.
    j.AddLineToContour(TLine(30, 0, 30, 4), 1, circular);
    j.AddLineToContour(TLine(200, 0, 200, 4), 1, circular);
    j.MergeAllContourSegments(circular);
    ASSERT_EQ(j.GetContoursCount(), circular ? 1 : 2);
    if (circular) ExpectPath(*j.GetContour(0), {{200, 4}, {30, 0}, {30, 4}});  // b's meeting vertex is not copied
  }
}

TEST(ContourTracing, SegmentWithNaNLeavesAnEmptyContourThatDoesNotStopJoining) {
  TContoursManager m;
  // The NaN segment leaves contour 1 empty. (2,0)-(3,0) cannot join contour 0, so it fills contour
  // 1. (1,0)-(2,0) then extends contour 0, and merging joins the two into one line.
  m.AddLineToContour(TLine(0, 0, 1, 0), 1, false);
  m.AddLineToContour(TLine(NAN, 0, 1, 0), 1, false);
  ASSERT_EQ(m.GetContoursCount(), 2);
  EXPECT_EQ(m.GetContour(1)->GetPointCount(), 0);
  m.AddLineToContour(TLine(2, 0, 3, 0), 1, false);  // an empty contour takes any segment
  EXPECT_EQ(m.GetContour(1)->GetPointCount(), 2);
  m.AddLineToContour(TLine(1, 0, 2, 0), 1, false);
  m.MergeAllContourSegments(false);
  ASSERT_EQ(m.GetContoursCount(), 1);
  ExpectPath(*m.GetContour(0), {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
}

TEST(ContourTracing, Merge2ContourSegmentsCases) {
  auto make = [](std::vector<TPoint> v) {
    TContour c(1);
    for (std::size_t i = 0; i + 1 < v.size(); ++i) c.AddLine(TLine(v[i], v[i + 1]));
    return c;
  };
  struct TCase {
    std::vector<TPoint> A, B, Result;
  };
  // b is joined to either end of a, reversed when needed, and the shared vertex appears once. A
  // disjoint b leaves a unchanged and returns false.
  const TCase cases[] = {
      {{{0, 0}, {1, 0}}, {{0, 0}, {0, 1}, {0, 2}}, {{0, 2}, {0, 1}, {0, 0}, {1, 0}}},
      {{{0, 0}, {1, 0}}, {{0, 2}, {0, 1}, {0, 0}}, {{0, 2}, {0, 1}, {0, 0}, {1, 0}}},
      {{{0, 0}, {1, 0}}, {{1, 0}, {2, 0}, {3, 0}}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
      {{{0, 0}, {1, 0}}, {{3, 0}, {2, 0}, {1, 0}}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
      {{{0, 0}, {1, 0}}, {{5, 5}, {6, 6}}, {{0, 0}, {1, 0}}},
  };
  TContoursManager m;
  for (const TCase &c : cases) {
    TContour a = make(c.A);
    const TContour b = make(c.B);
    EXPECT_EQ(m.Merge2ContourSegments(a, b, false), c.Result.size() != c.A.size());
    ExpectPath(a, c.Result);
  }
}

TEST(ContourTracing, PlaneVerticesLieOnTheirLevels) {
  TContoursManager m;
  // Heights from a plane interpolate exactly along cell edges, so every vertex must lie on its
  // level within 1e-9.
  auto z = [](double x, double y) { return 0.3 * x - 0.7 * y + 2; };
  for (int i = 0; i <= 40; ++i)
    for (int j = 0; j <= 30; ++j) m.AddData(i * 0.5, j * 0.5, z(i * 0.5, j * 0.5));
  m.SetStartingPoint(0, 0);
  m.SetEndingPoint(20, 15);
  m.Compute({-5, -2.5, 0, 1, 3.3, 7});
  ASSERT_EQ(m.GetContoursCount(), 6) << "a plane gives one straight line per level";
  for (TContour *c = m.GetFirstContour(); c; c = m.GetNextContour()) {
    ASSERT_GE(c->GetPointCount(), 2);
    for (const TPoint &p : Vertices(*c)) EXPECT_NEAR(z(p.X, p.Y), c->Level, 1e-9);
  }
}

TEST(ContourTracing, ConeGivesClosedCirclesOfTheRightArea) {
  TContoursManager m;
  // z is the distance from the origin, sampled every 0.25, so each level r should trace a closed
  // circle of area pi r^2, checked within 1%.
  for (int i = -40; i <= 40; ++i)
    for (int j = -40; j <= 40; ++j) m.AddData(i * 0.25, j * 0.25, std::hypot(i * 0.25, j * 0.25));
  m.SetStartingPoint(-10, -10);
  m.SetEndingPoint(10, 10);
  const std::vector<double> radii = {2, 4.1, 6, 8.7};
  m.Compute({radii.begin(), radii.end()});
  ASSERT_EQ(m.GetContoursCount(), 4);
  for (int k = 0; k < 4; ++k) {
    const TContour &c = *m.GetContour(k);
    const double r = radii[k];
    EXPECT_EQ(*c.GetPoint(0), *c.GetPoint(c.GetPointCount() - 1)) << "closed";
    EXPECT_NEAR(Area(c), std::numbers::pi * r * r, 0.01 * std::numbers::pi * r * r) << r;
  }
}

TEST(ContourTracing, CircularGridClosesRingsAcross360) {
  for (bool circular : {false, true}) {
    // x is an azimuth 0, 30 ... 360 and y a distance; heights grow with the distance.
    TGridClass g = MakeGrid(13, 5, [](int, int j) { return double(j); });
    g->setstepX(30);
    g.SetIsCircularGrid(circular);
    TContoursManager m;
    m.ComputeContours(g, {2.5}, {}, {});
    ASSERT_EQ(m.GetContoursCount(), 1);
    const TContour &ring = *m.GetContour(0);
    const TPoint first = *ring.GetPoint(0), last = *ring.GetPoint(ring.GetPointCount() - 1);
    EXPECT_EQ(first == last, circular);
    for (const TPoint &p : Vertices(ring)) {
      EXPECT_NEAR(p.Y, 2.5, 1e-12);
      EXPECT_LT(p.X, circular ? 360 : 361);
    }
  }
}

// The tracing must give what the plain walk gives, vertex for vertex, on grids of every kind the field
// produces: smooth, noisy, with holes, with heights exactly on the levels or a hair beside them, circular,
// levels within the tolerance of each other, far from the origin.
TEST(ContourTracing, TracesExactlyAsThePlainWalk) {
  enum TKind { kSmooth, kNoisy, kHoles, kOnLevels, kGrazing, kCircular, kNearLevels, kFarOrigin, kKindCount };
  const char *names[] = {"smooth",   "noisy",       "holes",      "on levels",
                         "grazing", "circular", "near levels", "far origin"};
  // Beside a level by less than, about and more than the distance at which crossings join a grid point.
  const double hairs[] = {0, 1e-9, -1e-9, 3e-7, -3e-7, 1e-6, -4e-6, 1e-5};
  int grids = 0;
  for (int kind = 0; kind < kKindCount; ++kind) {
    SCOPED_TRACE(names[kind]);
    // One manager for the kind, so that every result is made in the storage of the one before, and now and
    // then a contour taken away from a result, which must keep its points through what comes after.
    TContoursManager m;
    // taken holds a contour moved out of an earlier result. Its points must stay intact through
    // each later ComputeContours on the same manager.
    TContour taken(0);
    std::vector<TPoint> takenPoints;
    for (unsigned seed = 1; seed <= 45; ++seed, ++grids) {
      // Mixing the kind into the seed gives each kind different grids.
      std::mt19937 random(seed * 31 + kind);
      std::uniform_real_distribution<double> unit(0, 1);
      // Circular grids need exactly 13 columns so that step 30 spans 0 ... 360.
      const int nbX = kind == kCircular ? 13 : 2 + static_cast<int>(unit(random) * 14);
      const int nbY = 2 + static_cast<int>(unit(random) * 14);
      const double a = unit(random) * 0.9 + 0.1, b = unit(random) * 0.9 + 0.1;
      TGridClass g = MakeGrid(nbX, nbY, [&](int i, int j) {
        switch (kind) {
          case kSmooth:
          case kFarOrigin: return std::sin(i * a) * std::cos(j * b) + 0.05 * i;
          // About 15% of heights are NaN.
          case kHoles: return unit(random) < 0.15 ? NAN : std::sin(i * a) + std::cos(j * b);
          // Heights are multiples of 0.5 in 0..4, the same set the levels are drawn from below, so
          // many heights fall exactly on a level.
          case kOnLevels: return std::round(unit(random) * 8) * 0.5;
          case kGrazing: return std::round(unit(random) * 8) * 0.5 + hairs[static_cast<int>(unit(random) * 8)];
          default: return unit(random);
        }
      });
      if (kind == kCircular) {
        g->setstepX(30);
        g.SetIsCircularGrid(true);
      }
      if (kind == kFarOrigin) {
        g->setoriginX(1000.25 + seed);
        g->setoriginY(-73.5);
        g->setstepX(0.37);
        g->setstepY(2.5);
      }
      std::set<double> levels;
      const int count = 1 + static_cast<int>(unit(random) * 5);
      for (int k = 0; k < count; ++k) {
        if (kind == kOnLevels || kind == kGrazing) {
          levels.insert(std::round(unit(random) * 8) * 0.5);
        } else if (kind == kSmooth || kind == kHoles || kind == kFarOrigin) {
          levels.insert(unit(random) * 3 - 1.5);
        } else {
          levels.insert(unit(random));
        }
        // The extra level is 5e-8 above the largest level so far, which is not always the one just
        // drawn.
        if (kind == kNearLevels) levels.insert(*levels.rbegin() + 5e-8);
      }

      m.ComputeContours(g, levels, {}, {});
      const std::vector<TContour> want = contourtest::WalkingTrace(*g, levels);
      ASSERT_EQ(m.GetContoursCount(), static_cast<int>(want.size())) << "seed " << seed;
      for (std::size_t k = 0; k < want.size(); ++k) {
        const TContour &got = *m.GetContour(static_cast<int>(k));
        ASSERT_EQ(got.Level, want[k].Level) << "seed " << seed << " contour " << k;
        ASSERT_EQ(got.GetPointCount(), want[k].GetPointCount()) << "seed " << seed << " contour " << k;
        for (int v = 0; v < got.GetPointCount(); ++v) {
          ASSERT_EQ(got.GetPoint(v)->X, want[k].GetPoint(v)->X) << "seed " << seed << " contour " << k;
          ASSERT_EQ(got.GetPoint(v)->Y, want[k].GetPoint(v)->Y) << "seed " << seed << " contour " << k;
        }
      }
      ASSERT_EQ(std::vector<TPoint>(taken.GetPoint(0), taken.GetPoint(0) + taken.GetPointCount()), takenPoints);
      // On every fourth seed, the first contour is moved out of the manager's result.
      if (seed % 4 == 0 && m.GetContoursCount() > 0) {
        TContour &first = *m.GetContour(0);
        takenPoints.assign(first.GetPoint(0), first.GetPoint(0) + first.GetPointCount());
        taken = std::move(first);
      }
    }
  }
  // Eight kinds of 45 seeds each make 360 grids.
  EXPECT_GE(grids, 350);
}
