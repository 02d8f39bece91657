/*
 * Checks how an isotherm is turned into its compression modulus, −A·dΠ/dA, and what is then read
 * off it. Tests with a formula build points through compressed(), pass them to
 * compressionModulus() and compare the result with the derivative worked out by hand; some then
 * search that curve with modulusMaximum(). The parameterised suites feed small hand-written tables
 * to compressionPart(), to phaseOf() and phaseName(), and to liftOffArea(), where each row stands
 * for one rule or boundary.
 */
#include "figures/compression_modulus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace figures {
namespace {

using curve::PointValues;

PointValues at(float area, float pressure) {
  PointValues p;
  p.area = area;
  p.pressure = pressure;
  return p;
}

// An isotherm compressed in steps of `step` Å² from `from` down to `to`, Π given by the curve.
template <class Pressure>
std::vector<PointValues> compressed(double from, double to, double step, Pressure pressure) {
  std::vector<PointValues> points;
  // Repeated subtraction lets rounding build up, so the 1e-9 slack keeps the end point when `a`
  // lands a hair below `to`. From 80 to 20 in steps of 0.5 this gives 121 points, with index i at
  // 80 − 0.5·i.
  for (double a = from; a >= to - 1e-9; a -= step)
    points.push_back(at(static_cast<float>(a), static_cast<float>(pressure(a))));
  return points;
}

std::vector<float> areasOf(const std::vector<PointValues>& points) {
  std::vector<float> areas;
  for (const PointValues& p : points) areas.push_back(p.area);
  return areas;
}

struct PartCase {
  std::string name;
  std::vector<PointValues> points;
  std::vector<float> areas;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in a
// failure instead of its raw bytes.
void PrintTo(const PartCase& c, std::ostream* os) {
  *os << c.name;
}

class CompressionPart : public testing::TestWithParam<PartCase> {};

TEST_P(CompressionPart, KeepsThePointsWhileTheAreaFallsUpToThePressureMaximum) {
  // Only areas are compared, so where two points share an area the test does not fix which of them
  // is kept.
  EXPECT_EQ(areasOf(compressionPart(GetParam().points)), GetParam().areas);
}

// Stands for a missing reading in either field; the case below has one point without an area and
// one without a pressure.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// The pressure maximum counts only within the first falling stretch. In expansion_ends_it the step
// from 30 back to 35 Å² ends the part, so the higher 40 mN/m at 20 Å² is never reached. In
// fall_after_collapse_left_out the maximum is 45 mN/m at 30 Å², so 25 and 20 Å² are dropped
// although the area still falls.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompressionPart,
    testing::Values(PartCase{"falling", {at(50, 0), at(40, 5), at(30, 20)}, {50, 40, 30}},
                    PartCase{"standing_barrier_passed",
                             {at(50, 0), at(50, 1), at(40, 5), at(40, 6), at(30, 20)},
                             {50, 40, 30}},
                    PartCase{"expansion_ends_it",
                             {at(50, 0), at(40, 5), at(30, 20), at(35, 10), at(20, 40)},
                             {50, 40, 30}},
                    PartCase{"fall_after_collapse_left_out",
                             {at(50, 0), at(40, 5), at(30, 45), at(25, 40), at(20, 42)},
                             {50, 40, 30}},
                    PartCase{"points_without_a_number_passed",
                             {at(kNaN, 0), at(50, 0), at(45, kNaN), at(40, 5), at(30, 20)},
                             {50, 40, 30}},
                    PartCase{"empty", {}, {}}),
    [](const auto& info) { return info.param.name; });

// Π = a·(A0 − A): the modulus is a·A.
TEST(CompressionModulus, OfAnIdealIsothermIsSlopeTimesAreaAtEveryPoint) {
  constexpr double a = 2, a0 = 60;
  const auto points = compressed(59.5, 20, 0.5, [&](double area) { return a * (a0 - area); });
  // A straight line is reproduced by a fit of any width, so smoothing must leave the result
  // unchanged, at the ends of the curve too.
  for (const int window : {kNoSmoothing, 5, 11}) {
    const std::vector<ModulusPoint> curve = compressionModulus(points, window);
    ASSERT_EQ(curve.size(), points.size());
    for (std::size_t i = 0; i < curve.size(); ++i) {
      const double expected = a * curve[i].point.area;
      EXPECT_NEAR(curve[i].modulus, expected, expected * 1e-6) << "window " << window << " i " << i;
      EXPECT_NEAR(curve[i].pressure, points[i].pressure, 1e-4);
    }
  }
}

// A gaseous/liquid-expanded stretch of slope 0.3 down to 40 Å², then a steep one of slope 6.
TEST(CompressionModulus, FindsTheMaximumOfATwoPhaseIsothermAtTheStartOfTheSteepPhase) {
  // Both branches give 12 mN/m at 40 Å², so only the slope jumps. A central difference at 40 Å²
  // mixes the two slopes: (15 − 11.85) / 1 × 40 = 126. At 39.5 Å² it sees the steep one alone: (18
  // − 12) / 1 × 39.5 = 237. Beyond that the modulus shrinks with the area, which puts the maximum
  // at 39.5 Å².
  const auto points = compressed(80, 20, 0.5, [](double area) {
    return area >= 40 ? 0.3 * (80 - area) : 12 + 6 * (40 - area);
  });
  const std::vector<ModulusPoint> curve = compressionModulus(points, kNoSmoothing);
  const std::optional<ModulusPeak> peak = modulusMaximum(curve, 1);
  ASSERT_TRUE(peak);
  EXPECT_FALSE(peak->atEdge);
  const ModulusPoint* top = &peak->point;
  EXPECT_FLOAT_EQ(top->point.area, 39.5f);
  EXPECT_FLOAT_EQ(top->pressure, 15);
  EXPECT_NEAR(top->modulus, 6 * 39.5, 1e-3);
  EXPECT_EQ(phaseOf(top->modulus), MonolayerPhase::liquidCondensed);
  // In the flat stretch the film is liquid-expanded at 60 Å² (0.3 × 60 = 18 mN/m).
  EXPECT_EQ(phaseOf(curve[40].modulus), MonolayerPhase::liquidExpanded);
}

// Π = P·(1 − tanh((A − Ac)/w)): a modulus with one smooth maximum near Ac.
TEST(CompressionModulus, SmoothingMovesTheMaximumOfANoiseFreeCurveByAtMostOnePoint) {
  // The modulus is 4·A·sech²((A − 40) / 5). The factor A pulls its maximum slightly above 40 Å²,
  // to about 40.3, between the grid points 40.25 and 40.5.
  const auto points =
      compressed(80, 20, 0.25, [](double area) { return 20 * (1 - std::tanh((area - 40) / 5)); });
  const auto indexOfMaximum = [&](int window) {
    const std::vector<ModulusPoint> curve = compressionModulus(points, window);
    std::size_t best = 0;
    for (std::size_t i = 1; i < curve.size(); ++i)
      if (curve[i].modulus > curve[best].modulus) best = i;
    // Signed, because the caller subtracts two indices and an unsigned difference would wrap when
    // the smoothed maximum comes first.
    return static_cast<long>(best);
  };
  const long unsmoothed = indexOfMaximum(kNoSmoothing);
  for (const int window : {3, 5, 9, 15, 25}) {
    EXPECT_LE(std::labs(indexOfMaximum(window) - unsmoothed), 1) << "window " << window;
  }
}

TEST(CompressionModulus, SmoothingTakesTheNoiseOutOfANoisyIsotherm) {
  // Alternating ±0.05 mN/m over a slope of 2: central differences swing wildly.
  int sign = 1;
  // The lambda flips `sign` on each call, so the noise alternates along the curve only because
  // compressed() asks for the pressure once per point, in order.
  const auto points = compressed(60, 20, 0.1, [&](double area) {
    sign = -sign;
    return 2 * (60 - area) + 0.05 * sign;
  });
  const std::vector<ModulusPoint> smoothed = compressionModulus(points, 21);
  // A window of 21 reaches ten points to either side, so the ten points at each end, which lack a
  // full window, are not checked. The tolerance allows the slope to be off by 0.05 from 2. Writing
  // i + 10 < size avoids an unsigned wrap on a short curve.
  for (std::size_t i = 10; i + 10 < smoothed.size(); ++i)
    EXPECT_NEAR(smoothed[i].modulus, 2 * smoothed[i].point.area, 0.05 * smoothed[i].point.area);
}

TEST(CompressionModulus, OfTooFewPointsIsDefinedAndOfNoneEmpty) {
  EXPECT_TRUE(compressionModulus({}, 5).empty());
  EXPECT_FALSE(modulusMaximum({}, 1));
  EXPECT_TRUE(compressionModulus(std::vector{at(40, 5)}, 5).empty());
  // Two points are fewer than the window of 5, yet both get a modulus from the line through them:
  // (10 − 5) / (40 − 30) = 0.5, times 30 Å² gives 15.
  const std::vector<ModulusPoint> two = compressionModulus(std::vector{at(40, 5), at(30, 10)}, 5);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_DOUBLE_EQ(two[1].modulus, 30 * 0.5);
}

struct PhaseCase {
  double modulus;
  MonolayerPhase phase;
  std::string_view name;
};

void PrintTo(const PhaseCase& c, std::ostream* os) {
  *os << c.modulus;
}

class Phase : public testing::TestWithParam<PhaseCase> {};

TEST_P(Phase, FollowsTheUsualScale) {
  EXPECT_EQ(phaseOf(GetParam().modulus), GetParam().phase);
  EXPECT_EQ(phaseName(GetParam().phase), GetParam().name);
}

// Each bound belongs to the phase above it: 12.49 is still gaseous and 12.5 is liquid-expanded.
// Negative values count as gaseous, and there is no upper limit to solid.
INSTANTIATE_TEST_SUITE_P(
    Bounds, Phase,
    testing::Values(PhaseCase{-3, MonolayerPhase::gaseous, "gaseous"},
                    PhaseCase{12.49, MonolayerPhase::gaseous, "gaseous"},
                    PhaseCase{12.5, MonolayerPhase::liquidExpanded, "liquid-expanded"},
                    PhaseCase{49.9, MonolayerPhase::liquidExpanded, "liquid-expanded"},
                    PhaseCase{50, MonolayerPhase::liquid, "liquid"},
                    PhaseCase{100, MonolayerPhase::liquidCondensed, "liquid-condensed"},
                    PhaseCase{250, MonolayerPhase::condensed, "condensed"},
                    PhaseCase{999, MonolayerPhase::condensed, "condensed"},
                    PhaseCase{1000, MonolayerPhase::solid, "solid"},
                    PhaseCase{5000, MonolayerPhase::solid, "solid"}),
    [](const auto& info) {
      // Test names may not hold a dot or a minus sign. Scaling by 100 keeps 12.49 and 12.5 apart
      // without a dot, and −3 becomes modulus_m300.
      std::string name = "modulus_" + std::to_string(static_cast<int>(info.param.modulus * 100));
      for (char& c : name)
        if (c == '-') c = 'm';
      return name;
    });

}  // namespace
}  // namespace figures

namespace figures {
namespace {

// Noise at Π ≈ 0 (a spike of the modulus where the film is still gaseous) is passed over by the
// pressure bound; a maximum at the edge of the stretch searched is flagged.
TEST(CompressionModulus, TheMaximumIsSearchedAboveThePressureBound) {
  auto points = compressed(80, 20, 0.5, [](double area) {
    return area >= 40 ? 0.3 * (80 - area) : 12 + 6 * (40 - area);
  });
  points[1].pressure = 0.4f;  // a jump of 0.4 mN/m between the first points: Cs⁻¹ near 60
  points[2].pressure = 0.35f;
  points[3].pressure = 0.9f;
  const std::vector<ModulusPoint> curve = compressionModulus(points, kNoSmoothing);
  const std::optional<ModulusPeak> unbounded = modulusMaximum(curve, -1e9);
  // The altered points reach at most 0.9 mN/m, so a bound of 1 leaves them all out and the search
  // finds the same 39.5 Å² as on the undisturbed curve.
  const std::optional<ModulusPeak> bounded = modulusMaximum(curve, 1);
  ASSERT_TRUE(unbounded && bounded);
  EXPECT_FLOAT_EQ(bounded->point.point.area, 39.5f);
  EXPECT_FALSE(bounded->atEdge);
  // Searched only up from 30 mN/m, the largest modulus is the last point's.
  const std::optional<ModulusPeak> high = modulusMaximum(curve, 30);
  // The pressure passes 30 mN/m at 37 Å², and from there the modulus 6·A only shrinks, so the
  // largest value sits at an end of the stretch searched.
  ASSERT_TRUE(high);
  EXPECT_TRUE(high->atEdge);
  // The pressure ends at 12 + 6 × 20 = 132 mN/m, so no point qualifies and there is no peak to
  // return.
  EXPECT_FALSE(modulusMaximum(curve, 1000));
}

struct LiftOffCase {
  const char* name;
  std::vector<float> pressures;  // at A 50, 49, 48, …
  std::optional<double> area;
};

void PrintTo(const LiftOffCase& c, std::ostream* os) {
  *os << c.name;
}

class LiftOff : public testing::TestWithParam<LiftOffCase> {};

TEST_P(LiftOff, IsWherePressureRisesAboveTheBoundForGood) {
  std::vector<curve::PointValues> part;
  for (std::size_t i = 0; i < GetParam().pressures.size(); ++i)
    part.push_back(at(50 - static_cast<double>(i), GetParam().pressures[i]));
  const std::optional<double> area = liftOffArea(part, 0.5);
  // Checked first and fatally, so that both optionals hold a value when they are dereferenced
  // below.
  ASSERT_EQ(area.has_value(), GetParam().area.has_value());
  if (area) {
    EXPECT_NEAR(*area, *GetParam().area, 1e-6);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LiftOff,
    testing::Values(LiftOffCase{"Rising", {0, 0.25f, 0.75f, 2, 5}, 48.5},
                    // A blip above the bound before the real rise does not count.
                    LiftOffCase{"AfterABlip", {0, 0.7f, 0.1f, 0.3f, 0.9f, 3}, 47 - 0.2 / 0.6},
                    LiftOffCase{"StartsAbove", {1, 2, 3}, std::nullopt},
                    LiftOffCase{"NeverAbove", {0, 0.2f, 0.5f}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Orders 3 and 4 reproduce a cubic and a quartic exactly, with their slope.
TEST(CompressionModulus, HigherOrdersReproduceTheirPolynomials) {
  for (const int order : {3, 4}) {
    const auto pressure = [&](double area) {
      const double u = (60 - area) / 10;
      return order == 3 ? 2 * u + u * u * u : u + 0.5 * u * u * u * u;
    };
    const auto slope = [&](double area) {
      const double u = (60 - area) / 10;
      // The chain rule through u = (60 − A) / 10 gives the factor −1/10. For order 3 at 30 Å², u
      // is 3 and the slope is −(2 + 27) / 10 = −2.9, so the modulus is 87.
      return -(order == 3 ? 2 + 3 * u * u : 1 + 2 * u * u * u) / 10;
    };
    const auto points = compressed(60, 30, 0.5, pressure);
    const std::vector<ModulusPoint> curve = compressionModulus(points, 9, order);
    // Without this an empty curve would skip the loop and pass with nothing compared.
    ASSERT_FALSE(curve.empty());
    for (const ModulusPoint& p : curve) {
      const double expected = -p.point.area * slope(p.point.area);
      EXPECT_NEAR(p.modulus, expected, 1e-3 * std::max(1.0, expected)) << order;
    }
    // The order-2 filter cannot follow the cubic term.
    const std::vector<ModulusPoint> quadratic = compressionModulus(points, 9, 2);
    double worst = 0;
    for (const ModulusPoint& p : quadratic)
      worst = std::max(worst, std::fabs(p.modulus + p.point.area * slope(p.point.area)));
    // Shows that the order argument has an effect: if it were ignored, order 2 would match the
    // polynomial as closely as the higher order does.
    EXPECT_GT(worst, 0.01);
  }
}

}  // namespace
}  // namespace figures
