#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>

#include "analysis/line_fit.h"
#include "analysis/recompute.h"
#include "curve/point_appender.h"
#include "tests/support/curve_builder.h"
#include "tests/support/print_case.h"

namespace {

using curve::Curve;
using curve::PointValues;

// Replaces nothing: it appends the points in the given order and closes the appender before a
// recompute reads the curve.
void fill(Curve& curve, const std::vector<PointValues>& points) {
  curve::PointAppender appender(curve, curve::QuantityCode::area, curve::QuantityCode::pressure);
  for (const PointValues& p : points) appender.add(p);
  appender.finish();
}

// A compression isotherm Π = a·(A0 − A) from A 100 down to 20 in steps of 0.5 (A falls while
// it is recorded), flat at 0 above A0.
constexpr float kA0 = 60;
constexpr float kSlope = 1.5f;
std::vector<PointValues> idealIsotherm() {
  return test_support::linearIsotherm(kA0, kSlope);
}

// The sloped part only: above kA0 it would go negative, where idealIsotherm stays at 0.
float pressureAt(float area) {
  return kSlope * (kA0 - area);
}

// The parameter is true when the smaller area is entered as the first point.
class AxRecompute : public testing::TestWithParam<bool> {};

TEST_P(AxRecompute, IdealIsothermGivesA0AndTheSecantValuesInEitherOrder) {
  Curve curve("T.ISO");
  fill(curve, idealIsotherm());
  const float xR = 50, xL = 30;
  analysis::ResultEntry& entry = curve.axList.first();
  // Two different marker numbers make it visible whether the markers move along when the points
  // are swapped.
  entry.marker1.number = 11;
  entry.marker2.number = 22;
  entry.holdsResult = true;
  if (GetParam()) {
    entry.point1X = xL, entry.point1Y = pressureAt(xL), entry.point2X = xR,
    entry.point2Y = pressureAt(xR);
  } else {
    entry.point1X = xR, entry.point1Y = pressureAt(xR), entry.point2X = xL,
    entry.point2Y = pressureAt(xL);
  }
  analysis::recomputeAx(curve);
  // After the recompute the larger area is point 1, whichever order was entered. The ends are
  // moved, not calculated, so they are compared exactly.
  EXPECT_EQ(entry.point1X, xR);
  EXPECT_EQ(entry.point2X, xL);
  EXPECT_EQ(entry.point1Y, pressureAt(xR));
  EXPECT_EQ(entry.marker1.number, GetParam() ? 22 : 11) << "the markers follow their points";
  // The fitted line meets zero pressure at 60. The other values follow from the right end and the
  // slope: 1 / (1.5 · 50) = 0.0133, 1.5 · 50 = 75, and 1.5 itself.
  EXPECT_NEAR(entry.result1, kA0, 1e-4);
  EXPECT_NEAR(entry.result2, 1 / (kSlope * xR), 1e-7);
  EXPECT_NEAR(entry.result3, kSlope * xR, 1e-4);
  EXPECT_NEAR(entry.result4, kSlope, 1e-6);
  EXPECT_TRUE(entry.shown);
}

INSTANTIATE_TEST_SUITE_P(PickOrder, AxRecompute, testing::Bool());

TEST(AxRecompute, EveryEntryIsRecomputedOverAllPoints) {
  Curve curve("T.ISO");
  fill(curve, idealIsotherm());
  curve.axList.first() = {};
  curve.axList.first().point1X = 55, curve.axList.first().point1Y = pressureAt(55);
  curve.axList.first().point2X = 45, curve.axList.first().point2Y = pressureAt(45);
  curve.axList.first().holdsResult = true;
  // This stretch, 40 down to 21, is recorded entirely after the first one, 55 down to 45. A
  // recompute that stopped once the first was closed would leave it without results.
  auto& second = curve.axList.appendEntry();
  second.point1X = 40, second.point1Y = pressureAt(40);
  second.point2X = 21, second.point2Y = pressureAt(21);
  second.holdsResult = true;
  analysis::recomputeAx(curve);
  EXPECT_NEAR(curve.axList.first().result1, kA0, 1e-4);
  EXPECT_NEAR(second.result1, kA0, 1e-4);
  EXPECT_NEAR(second.result4, kSlope, 1e-6);
}

// Whether a list holds results is what picks and files told it, not its coordinates: points
// set without either are not results, and a result may stand at Π = 0.
TEST(AxRecompute, RunsWhenTheListHoldsResultsWhateverTheirCoordinates) {
  Curve curve("T.ISO");
  fill(curve, idealIsotherm());
  auto& entry = curve.axList.first();
  entry.point1X = 60, entry.point1Y = 0;  // the lift-off
  entry.point2X = 30, entry.point2Y = pressureAt(30);
  analysis::recomputeAx(curve);
  // The points alone have not triggered a fit, so the result still has its initial 0.
  EXPECT_EQ(entry.result1, 0) << "not given by a pick or a file";
  entry.holdsResult = true;
  analysis::recomputeAx(curve);
  EXPECT_NEAR(entry.result1, kA0, 1e-4);
}

// A point whose area or pressure is not a number (a glitch of the acquisition) lies in no
// stretch: it must neither poison the sums nor end the walk before the stretch is reached.
TEST(FitRecompute, PointsWithoutANumberAreLeftOutOfTheFits) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  std::vector<PointValues> points = idealIsotherm();
  // The bad point goes in front of area 98.5, long before the stretch from 50 to 30 begins, so the
  // walk has to pass it first.
  points.insert(points.begin() + 3, PointValues{nan, nan, 2.5f, 0, 20});
  Curve curve("T.ISO");
  fill(curve, points);
  auto& ax = curve.axList.first();
  ax.point1X = 50, ax.point1Y = pressureAt(50), ax.point2X = 30, ax.point2Y = pressureAt(30);
  ax.holdsResult = true;
  auto& am = curve.amList.first();
  // An Am entry keeps pressure in X and area in Y, the other way round from Ax. The same stretch
  // therefore runs from X 15 to X 45.
  am.point1X = pressureAt(50), am.point1Y = 50, am.point2X = pressureAt(30), am.point2Y = 30;
  am.holdsResult = true;
  analysis::recomputeAx(curve);
  analysis::recomputeAm(curve);
  EXPECT_NEAR(ax.result1, kA0, 1e-4);
  EXPECT_NEAR(ax.result4, kSlope, 1e-6);
  // Π·A/100 = (1.5·60·A − 1.5·A²)/100 is no line, but it is fitted: the sums are finite.
  EXPECT_TRUE(am.shown);
  EXPECT_TRUE(std::isfinite(am.result1));
}

// Stretches that cannot be fitted keep what the entry held before.
TEST(AxRecompute, UnfittableStretchesKeepThePreviousValues) {
  // In the first case both ends are 50, so the stretch has a single point. In the second, 30.25
  // lies between the recorded 30.5 and 30, so no point closes it. In the third, all recorded
  // pressures from 90 to 70 are 0. In the fourth the recorded points would fit, but the two picked
  // pressures are both 5.
  const struct {
    const char* what;
    float xR, yR, xL, yL;
  } cases[] = {
      {"one point only", 50, pressureAt(50), 50, pressureAt(50) + 1},
      {"no point at the left end", 50, pressureAt(50), 30.25f, pressureAt(30.25f)},
      {"zero slope (flat gas phase)", 90, 0.0001f, 70, 0},
      {"equal pressures at the picks", 50, 5, 30, 5},
  };
  for (const auto& c : cases) {
    Curve curve("T.ISO");
    fill(curve, idealIsotherm());
    auto& entry = curve.axList.first();
    entry.point1X = c.xR, entry.point1Y = c.yR, entry.point2X = c.xL, entry.point2Y = c.yL;
    // Four different values, so that a result overwritten or put in the wrong field shows up.
    entry.result1 = 7, entry.result2 = 8, entry.result3 = 9, entry.result4 = 10;
    entry.holdsResult = true;
    analysis::recomputeAx(curve);
    EXPECT_EQ(entry.result1, 7) << c.what;
    EXPECT_EQ(entry.result2, 8) << c.what;
    EXPECT_EQ(entry.result3, 9) << c.what;
    EXPECT_EQ(entry.result4, 10) << c.what;
    // The old numbers stay, but the entry is no longer marked as shown.
    EXPECT_FALSE(entry.shown) << c.what;
  }
}

// A Volmer isotherm Π·(A − Am) = kT/n, compressed so that Π rises while it is recorded.
TEST(AmRecompute, VolmerIsothermGivesAmNAndACorrelationOfOne) {
  const float am = 20, n = 2.5f, temperature = 22;
  // At 22 degrees this is about 407.3, and divided by n about 162.9. Since Π·A = kT/n + Am·Π, a
  // line through Π·A over Π has the slope Am and meets the axis at kT/n, which is how both can be
  // recovered.
  const double kT = 1.38 * (temperature + 273.15);  // Π·A in mN/m·Å²
  Curve curve("V.ISO");
  std::vector<PointValues> points;
  for (int i = 0; i <= 200; ++i) {
    const float area = 200.0f - 0.75f * static_cast<float>(i);
    points.push_back(
        {area, static_cast<float>(kT / n / (area - am)), static_cast<float>(i), 0, temperature});
  }
  fill(curve, points);
  // The temperature of the curve goes into n, so it has to be set before the recompute.
  curve.subphaseTemperature = temperature;
  // Both ends are copied from recorded points, at areas 170 and 80, so the comparison with the
  // stored floats is exact.
  const PointValues low = points[40], high = points[160];
  auto& entry = curve.amList.first();
  entry.point1X = high.pressure, entry.point1Y = high.area;  // picked the other way round
  entry.point2X = low.pressure, entry.point2Y = low.area;
  entry.holdsResult = true;
  analysis::recomputeAm(curve);
  // Am entries are ordered with the lower pressure first, where Ax entries have the larger area
  // first.
  EXPECT_EQ(entry.point1X, low.pressure);
  EXPECT_EQ(entry.point1Y, low.area);
  EXPECT_EQ(entry.point2Y, high.area);
  EXPECT_NEAR(entry.result1, am, 1e-3);
  EXPECT_NEAR(entry.result2, n, 1e-4);
  EXPECT_NEAR(entry.result3, 1.0, 1e-6);
  EXPECT_TRUE(entry.shown);
}

TEST(AmRecompute, ZeroInterceptKeepsThePreviousValues) {
  // Π·A proportional to Π: the fitted line goes through 0, so n would divide by zero.
  Curve curve("V.ISO");
  std::vector<PointValues> points;
  // The area is 50 throughout, so the product is a fixed multiple of the pressure and the line has
  // no intercept.
  for (int i = 1; i <= 50; ++i) points.push_back({50, static_cast<float>(i), 0, 0, 20});
  fill(curve, points);
  auto& entry = curve.amList.first();
  entry.point1X = 10, entry.point1Y = 50, entry.point2X = 20, entry.point2Y = 50;
  entry.result1 = 3, entry.result2 = 4, entry.result3 = 5;
  entry.holdsResult = true;
  analysis::recomputeAm(curve);
  EXPECT_EQ(entry.result1, 3);
  EXPECT_EQ(entry.result2, 4);
  EXPECT_EQ(entry.result3, 5);
}

// The first three values go into the entry; the last two are the results expected from them.
struct StrokeCase {
  float first, second, substrate;
  float areaChange, transferRatio;
};

class DepositionRecompute : public testing::TestWithParam<StrokeCase> {};

// GoogleTest finds this through the argument's namespace and uses it to print the parameter. Only
// the first area is printed, so several cases look alike.
void PrintTo(const StrokeCase& c, std::ostream* os) {
  test_support::printCase(c.first, os);
}

// The entry is not marked with holdsResult here; the stored areas and times are enough for a
// stroke to be computed.
TEST_P(DepositionRecompute, AreaChangeAndKdepFromTheStoredAreas) {
  const StrokeCase c = GetParam();
  Curve curve("D.DPS");
  curve.depositionList = curve::makeDepositionList();
  auto& entry = curve.depositionList->first();
  entry.point1Y = c.first, entry.time1 = 10, entry.point2Y = c.second, entry.time2 = 20;
  entry.substrateArea = c.substrate;
  analysis::recomputeDeposition(curve);
  // The larger area becomes point 1 and takes its time along: for 97.5 at 10 and 100 at 20, point
  // 1 ends as 100 at 20.
  EXPECT_EQ(entry.point1Y, std::max(c.first, c.second));
  EXPECT_EQ(entry.time1, c.first >= c.second ? 10 : 20);
  EXPECT_FLOAT_EQ(entry.areaChange, c.areaChange);
  EXPECT_FLOAT_EQ(entry.transferRatio, c.transferRatio);
}

// An area change of 2.5 over a substrate of 2.5 gives 1, in both orders of the areas, and over 5
// gives 0.5. A substrate area of 0 must give 0, not a division by zero.
INSTANTIATE_TEST_SUITE_P(Strokes, DepositionRecompute,
                         testing::Values(StrokeCase{100.0f, 97.5f, 2.5f, 2.5f, 1.0f},
                                         StrokeCase{97.5f, 100.0f, 2.5f, 2.5f, 1.0f},
                                         StrokeCase{100.0f, 97.5f, 5.0f, 2.5f, 0.5f},
                                         StrokeCase{100.0f, 97.5f, 0.0f, 2.5f, 0.0f}));

TEST(DepositionRecompute, StrokeWithoutEndKeepsTypedValuesAndOtherKindsAreLeftAlone) {
  Curve curve("D.DPS");
  curve.depositionList = curve::makeDepositionList();
  auto& entry = curve.depositionList->first();
  // Only the start of the stroke is set. The typed 3 and 0.7 would be lost if the missing end were
  // taken as an area.
  entry.areaChange = 3, entry.transferRatio = 0.7f, entry.point1Y = 100;
  analysis::recomputeDeposition(curve);
  EXPECT_EQ(entry.areaChange, 3);
  EXPECT_EQ(entry.transferRatio, 0.7f);

  // The list is filled in completely, and 10 / 10 would give a ratio of 1, so the 0 expected below
  // shows that the curve's kind stopped the recompute.
  Curve isotherm("D.ISO");
  isotherm.depositionList = curve::makeDepositionList();
  isotherm.depositionList->first().point1Y = 100;
  isotherm.depositionList->first().point2Y = 90;
  isotherm.depositionList->first().substrateArea = 10;
  analysis::recomputeDeposition(isotherm);
  EXPECT_EQ(isotherm.depositionList->first().transferRatio, 0);
}

// The recompute as one walk per entry: each stretch from the first point on until a point at
// its far end. The lists must come out exactly as this gives them, however they are computed.
void walkEveryEntry(Curve& curve) {
  for (analysis::ResultEntry& entry : curve.axList) {
    if (entry.point1X < entry.point2X) entry.swapPoints();
    const float xR = entry.point1X, xL = entry.point2X;
    // The sums are double here and long double for Am below. The comparison is byte for byte, so
    // another precision could change the last digits and fail the test.
    analysis::LineSums<double> sums;
    curve::walkPoints(curve, [&](const curve::PointBlock& block, int i) {
      const float x = block.area[static_cast<std::size_t>(i)];
      // Written as a negation so that NaN is left out: its comparisons are false, whether it is
      // the point's value or an end of the stretch.
      if (!(x >= xL && x <= xR)) return false;
      sums.add(x, block.pressure[static_cast<std::size_t>(i)]);
      // Inside the stretch and not above xL means exactly at xL. That point is already in the
      // sums; the fit is stored and true ends the walk. If no point gets there, the entry keeps
      // its old results.
      if (x > xL) return false;
      analysis::storeAxFit(entry, sums, xR, entry.point1Y, xL, entry.point2Y);
      return true;
    });
  }
  for (analysis::ResultEntry& entry : curve.amList) {
    // The mirror image of Ax: pressure is the X value, and the stretch closes at its highest
    // pressure.
    if (entry.point1X > entry.point2X) entry.swapPoints();
    const float xL = entry.point1X, xH = entry.point2X;
    analysis::LineSums<long double> sums;
    curve::walkPoints(curve, [&](const curve::PointBlock& block, int i) {
      const auto k = static_cast<std::size_t>(i);
      const float x = block.pressure[k];
      if (!(x >= xL && x <= xH)) return false;
      sums.add(x, curve::pressureAreaProduct(x, block.area[k]));
      if (x < xH) return false;
      analysis::storeAmFit(entry, sums, xL, entry.point1Y, xH, entry.point2Y,
                           curve.subphaseTemperature);
      return true;
    });
  }
}

// The record the lists are recomputed on: a compression and expansion with noise (the columns
// turn at almost every point) or without (they fall, then rise), each also with points without
// a number, infinite pressures and a pressure far below the others.
enum class Record { noisy, noisyWithHoles, smooth, smoothWithHoles };

// A few entries are walked one by one and give exactly the walk's values; thousands are summed
// in one sweep and give them to one unit in the last place.
struct ListSize {
  int entries;
  int closedAtLeast;
  Record record;
  const char* name;
};
void PrintTo(const ListSize& size, std::ostream* os) {
  *os << size.name;
}
class RecomputeManyEntries : public testing::TestWithParam<ListSize> {};

TEST_P(RecomputeManyEntries, GivesWhatAWalkPerEntryGives) {
  // A compression and expansion with noise, over more than one block, and lists of stretches
  // between recorded values (closed), between values no point has (never closed), repeated,
  // reversed and with NaN ends, as a damaged count reads them.
  std::vector<PointValues> points;
  std::uint32_t seed = 12345;
  const auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 8; };
  const Record record = GetParam().record;
  const bool noisy = record == Record::noisy || record == Record::noisyWithHoles;
  const float noise = noisy ? 1e-3f : 0.0f;
  for (int i = 0; i < 20000; ++i) {
    const float phase = i < 12500 ? static_cast<float>(i) : static_cast<float>(25000 - i);
    const float area = 100.0f - phase * 0.003f + static_cast<float>(next() % 100) * noise;
    const float pressure = 0.002f * phase + static_cast<float>(next() % 50) * noise;
    points.push_back({area, pressure, static_cast<float>(i), 0, 20});
  }
  if (record == Record::noisyWithHoles || record == Record::smoothWithHoles) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    for (int i = 700; i < 20000; i += 1500)
      points[static_cast<std::size_t>(i)].area = std::nanf("");
    for (int i = 1100; i < 20000; i += 2500) {
      points[static_cast<std::size_t>(i)].pressure = std::nanf("");
    }
    points[4000].pressure = kInfinity;
    points[9000].pressure = -kInfinity;
    points[15000].pressure = 1e-30f;
  }
  const auto put = [](analysis::ResultEntry& e, float x1, float y1, float x2, float y2) {
    e.point1X = x1, e.point1Y = y1, e.point2X = x2, e.point2Y = y2;
    e.holdsResult = true;  // as read from a file
  };
  const auto fillLists = [&](Curve& curve) {
    std::uint32_t pick = 99;
    const auto any = [&] { return points[(pick = pick * 69069u + 1u) % points.size()]; };
    for (int i = 0; i < GetParam().entries; ++i) {
      analysis::ResultEntry& ax = i == 0 ? curve.axList.first() : curve.axList.appendEntry();
      analysis::ResultEntry& am = i == 0 ? curve.amList.first() : curve.amList.appendEntry();
      const PointValues a = any(), b = any();
      switch (i % 5) {
        case 0:  // recorded ends
        case 1:
          put(ax, a.area, a.pressure, b.area, b.pressure);
          put(am, a.pressure, a.area, b.pressure, b.area);
          break;
        case 2:  // ends no point has
          put(ax, a.area + 1e-5f, 1, b.area + 3e-5f, 2);
          put(am, a.pressure + 1e-6f, 1, b.pressure + 2e-6f, 2);
          break;
        case 3:  // the entry before again
          ax = *std::prev(curve.axList.end(), 2);
          am = *std::prev(curve.amList.end(), 2);
          break;
        default:
          put(ax, std::nanf(""), 1, a.area, 2);
          put(am, a.pressure, 1, std::nanf(""), 2);
          break;
      }
    }
  };
  Curve walked("W.ISO"), computed("C.ISO");
  for (Curve* curve : {&walked, &computed}) {
    fill(*curve, points);
    fillLists(*curve);
    curve->subphaseTemperature = 21.5f;
  }
  walkEveryEntry(walked);
  analysis::recomputeAx(computed);
  analysis::recomputeAm(computed);

  // The picked points come out as they are; the results as the walk gives them, to one unit in
  // the last place of a float (the sweep rounds each stretch's sums once, the walk at every
  // point).
  const bool swept = GetParam().entries > 16;
  const auto withinOneUnit = [&](float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b)) || (swept && std::nextafter(a, b) == b);
  };
  const auto same = [&](const analysis::ResultList& a, const analysis::ResultList& b) {
    auto i = a.begin();
    auto j = b.begin();
    int closed = 0;
    for (; i != a.end() && j != b.end(); ++i, ++j) {
      const float pointsA[] = {i->point1X, i->point1Y, i->point2X, i->point2Y};
      const float pointsB[] = {j->point1X, j->point1Y, j->point2X, j->point2Y};
      if (std::memcmp(pointsA, pointsB, sizeof pointsA) != 0) return -1;
      const float resultsA[] = {i->result1, i->result2, i->result3, i->result4};
      const float resultsB[] = {j->result1, j->result2, j->result3, j->result4};
      for (std::size_t k = 0; k < std::size(resultsA); ++k) {
        if (!withinOneUnit(resultsA[k], resultsB[k])) return -1;
      }
      if (i->result1 != 0) ++closed;
    }
    return closed;
  };
  EXPECT_GE(same(walked.axList, computed.axList), GetParam().closedAtLeast)
      << "-1: an entry differs";
  EXPECT_GE(same(walked.amList, computed.amList), GetParam().closedAtLeast)
      << "-1: an entry differs";
}

INSTANTIATE_TEST_SUITE_P(
    Lists, RecomputeManyEntries,
    testing::Values(ListSize{12, 3, Record::noisy, "Walked"},
                    ListSize{3000, 100, Record::noisy, "SweptNoisy"},
                    ListSize{3000, 100, Record::noisyWithHoles, "SweptNoisyWithHoles"},
                    ListSize{3000, 100, Record::smooth, "SweptSmooth"},
                    ListSize{3000, 100, Record::smoothWithHoles, "SweptSmoothWithHoles"}),
    [](const testing::TestParamInfo<ListSize>& info) { return std::string(info.param.name); });

}  // namespace
