/*
 * Checks the fits made from two picked points against isotherms whose answer is known in advance,
 * so that the expected values come from the formula and not from an earlier run. Each test fills a
 * curve, turns recorded points into picks, calls fitAx or fitAm with a view range and then
 * inspects the result entry. The view matters because points outside it are left out of the fit,
 * unlike in the recompute.
 */
#include <gtest/gtest.h>

#include "analysis/recompute.h"
#include "results/visible_fits.h"
#include "tests/results/pick_fixture.h"

namespace {

using graph::AxisRange;
using namespace results_test;

// The order is y maximum, x maximum, y minimum, x minimum.
const AxisRange kWholeView{100, 100, 0, 0};

class AxPickOrder : public testing::TestWithParam<bool> {};

// Two picks on the straight part of Π = a·(A0 − A) give A0 and the secant values, with the
// larger A as point 1 and its marker, whichever point was picked first.
TEST_P(AxPickOrder, IdealLineGivesA0AndTheSecantValues) {
  curve::Curve curve("T.ISO");
  fill(curve, linearIsotherm());
  analysis::ResultEntry entry;
  // The two values only tell the markers apart: the first pick belongs to marker1, so picking the
  // left point first must swap them and leave 222 in marker1.
  entry.marker1.x = 111;
  entry.marker2.x = 222;
  results::PlottedPoint right = pointAtArea(curve, 50), left = pointAtArea(curve, 30);
  const bool rightFirst = GetParam();
  ASSERT_TRUE(rightFirst ? results::fitAx(curve, entry, right, left, kWholeView, areaPressure)
                         : results::fitAx(curve, entry, left, right, kWholeView, areaPressure));
  EXPECT_EQ(entry.point1X, 50);
  EXPECT_EQ(entry.point2X, 30);
  // At A 50 the pressure is slope * 10, which puts the zero of the line at A 60.
  EXPECT_EQ(entry.point1Y, kSlope * 10);
  EXPECT_EQ(entry.marker1.x, rightFirst ? 111 : 222) << "the marker of the larger A";
  EXPECT_NEAR(entry.result1, kA0, 1e-4);
  // The compressibility 1 / (slope * A) and its inverse below are taken at point 1, A 50, so they
  // would differ if the picks were not put in order.
  EXPECT_NEAR(entry.result2, 1 / (kSlope * 50), 1e-7);
  EXPECT_NEAR(entry.result3, kSlope * 50, 1e-4);
  EXPECT_NEAR(entry.result4, kSlope, 1e-6);
  EXPECT_TRUE(entry.shown);
  EXPECT_TRUE(entry.holdsResult);
}

INSTANTIATE_TEST_SUITE_P(Picks, AxPickOrder, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("RightFirst") : std::string("LeftFirst");
                         });

// A glitch far above the line inside the stretch: a zoom that leaves it out fits the line,
// while the recompute of a reload takes every point.
TEST(AxVisibleFit, PointsOutsideTheViewTakeNoPartButTheRecomputeUsesThem) {
  std::vector<PointValues> points = linearIsotherm();
  points[120].pressure = 90;  // A 40
  curve::Curve curve("T.ISO");
  fill(curve, points);
  // The entry has to be the one in the curve's own list, as recomputeAx is given only the curve
  // and must update this same entry.
  analysis::ResultEntry& entry = curve.axList.first();
  // The pressure axis ends at 50, which hides the glitch at 90; kWholeView reaches 100 and would
  // let it in.
  const AxisRange zoom{50, 100, 0, 0};
  ASSERT_TRUE(results::fitAx(curve, entry, pointAtArea(curve, 50), pointAtArea(curve, 30), zoom,
                             areaPressure));
  EXPECT_NEAR(entry.result1, kA0, 1e-4);
  analysis::recomputeAx(curve);
  EXPECT_GT(std::abs(entry.result1 - kA0), 0.1);
}

TEST(AxVisibleFit, StretchesThatCannotBeFittedKeepTheEntry) {
  curve::Curve curve("T.ISO");
  fill(curve, linearIsotherm());
  // Between A 90 and 70 the pressure stays 0, so the line has no slope and never crosses zero at a
  // definite A. One point taken twice has no secant.
  const struct {
    const char* what;
    float first, second;
  } cases[] = {
      {"the flat gas phase", 90, 70},
      {"one point twice", 50, 50},
  };
  for (const auto& c : cases) {
    analysis::ResultEntry entry;
    entry.result1 = 7;
    EXPECT_FALSE(results::fitAx(curve, entry, pointAtArea(curve, c.first),
                                pointAtArea(curve, c.second), kWholeView, areaPressure))
        << c.what;
    EXPECT_EQ(entry.result1, 7) << c.what;
    EXPECT_FALSE(entry.holdsResult) << c.what;
  }
}

// A Volmer isotherm Π·(A − Am) = kT/n, compressed so that Π rises while it is recorded.
TEST(AmVisibleFit, VolmerIsothermGivesAmNAndACorrelationOfOne) {
  const float am = 20, n = 2.5f, temperature = 22;
  // Boltzmann's constant is 1.38 when pressure is in mN/m and area in Å², so kT is about 407 here.
  const double kT = 1.38 * (temperature + 273.15);
  std::vector<PointValues> points;
  for (int i = 0; i <= 200; ++i) {
    const float area = 200.0f - 0.75f * static_cast<float>(i);
    points.push_back(
        {area, static_cast<float>(kT / n / (area - am)), static_cast<float>(i), 0, temperature});
  }
  curve::Curve curve("V.ISO");
  fill(curve, points);
  // This must equal the temperature behind the pressures. Rearranged, the isotherm is Π·A = Am·Π +
  // kT/n: the slope gives Am, but n needs kT and would scale with a wrong temperature.
  curve.subphaseTemperature = temperature;
  analysis::ResultEntry entry;
  const auto at = [&](int i) { return *pressureProduct(results::PointRef{curve.firstBlock, i}); };
  // Π·A reaches about 272 at A 50, more than the 100 of kWholeView.
  const AxisRange view{1000, 1000, 0, 0};
  // The picks are passed with the higher pressure first, so point 1 becoming index 40, at A 170,
  // shows that they are reordered.
  ASSERT_TRUE(results::fitAm(curve, entry, at(160), at(40), view, pressureProduct));
  EXPECT_EQ(entry.point1X, points[40].pressure);
  EXPECT_EQ(entry.point1Y, points[40].area) << "the picked point keeps its raw A";
  EXPECT_EQ(entry.point2Y, points[160].area);
  EXPECT_NEAR(entry.result1, am, 1e-3);
  EXPECT_NEAR(entry.result2, n, 1e-4);
  EXPECT_NEAR(entry.result3, 1.0, 1e-6);
}

}  // namespace
