#include <gtest/gtest.h>

#include <cmath>

#include "results/pick_track.h"
#include "results/visible_fits.h"
#include "studies/pick_fit.h"
#include "tests/results/pick_fixture.h"

namespace {

using analysis::ResultKind;
using namespace results_test;

// An isotherm with a ripple on Π, so that Π is not monotonic: a pick by value must land on
// the point the cursor lands on, not on the nearest one.
std::vector<PointValues> rippledIsotherm() {
  std::vector<PointValues> points = linearIsotherm();
  for (std::size_t i = 0; i < points.size(); ++i)
    points[i].pressure += static_cast<float>(0.4 * std::sin(1.7 * static_cast<double>(i)));
  return points;
}

// `lbtrough fit` picks the points the cursor starts on for the same values on the unzoomed
// window, and gives the values the screen's fit of those points gives.
TEST(CommandLineFit, PicksAndFitsAsTheScreenDoes) {
  curve::Curve curve("T.ISO");
  fill(curve, rippledIsotherm());
  const graph::AxisRange whole{100, 100, -5, 0};
  struct Case {
    float a1, a2;
  };
  for (const Case c : {Case{70.2f, 41.1f}, Case{41.1f, 70.2f}, Case{58.3f, 57.9f}}) {
    results::PickTrack first(curve, ResultKind::ax, whole, areaPressure);
    results::PickTrack second(curve, ResultKind::ax, whole, areaPressure);
    ASSERT_TRUE(first.start(c.a1) && second.start(c.a2));
    analysis::ResultEntry screen;
    ASSERT_TRUE(
        results::fitAx(curve, screen, *first.current(), *second.current(), whole, areaPressure));
    studies::AxFit fit;
    ASSERT_FALSE(studies::fitAx(curve, c.a1, c.a2, fit));
    EXPECT_EQ(fit.entry.point1X, screen.point1X);
    EXPECT_EQ(fit.entry.point2X, screen.point2X);
    EXPECT_EQ(fit.entry.result1, screen.result1);
    EXPECT_EQ(fit.entry.result2, screen.result2);
    EXPECT_EQ(fit.entry.result4, screen.result4);
  }
  for (const Case c : {Case{10.5f, 30.2f}, Case{30.2f, 10.5f}}) {
    results::PickTrack first(curve, ResultKind::am, whole, pressureProduct);
    results::PickTrack second(curve, ResultKind::am, whole, pressureProduct);
    ASSERT_TRUE(first.start(c.a1) && second.start(c.a2));
    analysis::ResultEntry screen;
    ASSERT_TRUE(
        results::fitAm(curve, screen, *first.current(), *second.current(), whole, pressureProduct));
    studies::AmFit fit;
    ASSERT_FALSE(studies::fitAm(curve, c.a1, c.a2, curve.subphaseTemperature, fit));
    EXPECT_EQ(fit.entry.point1X, screen.point1X);
    EXPECT_EQ(fit.entry.point2Y, screen.point2Y);
    EXPECT_EQ(fit.entry.result1, screen.result1);
    EXPECT_EQ(fit.entry.result2, screen.result2);
    EXPECT_EQ(fit.entry.result3, screen.result3);
  }
}

}  // namespace
