/*
 * Checks how a stroke's end points are picked on a deposition curve and what is stored from them.
 * A StrokeTrack reduces the curve to one point per pixel column of the view and keeps a current
 * point, which follow() moves to a requested time. storeStroke() then turns two track points into
 * a result entry with an area change and a transfer ratio. The stroke tests build their track
 * points by hand, so they do not depend on the track.
 */
#include <gtest/gtest.h>

#include "app/program.h"
#include "results/stroke_track.h"
#include "tests/results/pick_fixture.h"

namespace {

using graph::AxisRange;
using results::StrokeTrack;
using namespace results_test;

// Two points a second, 300 s long; on a time axis of 0 … 585 s a second takes a pixel column.
std::vector<PointValues> slowRun() {
  // At t seconds the trough area is 100 - 0.02t, so the run falls from 100 to 94 over 601 points.
  std::vector<PointValues> points;
  for (int i = 0; i <= 600; ++i) {
    points.push_back({0, 0, 0.5f * static_cast<float>(i), 100 - 0.01f * static_cast<float>(i), 20});
  }
  return points;
}

const AxisRange kView{200, 585, 0, 0};

TEST(StrokeTrack, KeepsTheFirstPointOfEachPixelColumnInWholeSeconds) {
  const app::Program program;  // the plot size of the running program
  curve::Curve curve("D.DPS");
  fill(curve, slowRun());
  StrokeTrack track(curve, kView, timeTroughArea, 100);
  ASSERT_FALSE(track.empty());
  EXPECT_EQ(track.points().size(), 301u) << "the seconds 0 … 300, the first point of each";
  EXPECT_EQ(track.points()[1].time, 1);
  EXPECT_EQ(track.points()[1].column, 51);
  // The point at 1 s has i = 2, which gives 100 - 0.02 = 99.98.
  EXPECT_FLOAT_EQ(track.points()[1].area, 99.98f);
  EXPECT_EQ(track.current().time, 100) << "the last point at or before 100 s";
  // Ten columns a second: the plotted time is truncated, so 0.5 s stands at 0 s.
  StrokeTrack fine(curve, AxisRange{200, 58.5f, 0, 0}, timeTroughArea, -5);
  EXPECT_EQ(fine.points()[0].time, 0);
  EXPECT_EQ(fine.points()[1].time, 1);
  EXPECT_EQ(fine.currentIndex(), 0u) << "no point before the target: the first";
}

TEST(StrokeTrack, FollowsTheMouseWithinTheCurvesTimes) {
  const app::Program program;  // the plot size of the running program
  curve::Curve curve("D.DPS");
  fill(curve, slowRun());
  StrokeTrack track(curve, kView, timeTroughArea, 100);
  const float timeMax = curve.ranges.timeMax;
  // With false the track takes the first point at or after the time, 156 for 155.5; with true it
  // takes the last at or before, 155.
  EXPECT_TRUE(track.follow(155.5f, false, timeMax));
  EXPECT_EQ(track.current().time, 156);
  EXPECT_TRUE(track.follow(155.5f, true, timeMax));
  EXPECT_EQ(track.current().time, 155);
  EXPECT_FALSE(track.follow(-1, true, timeMax)) << "before time 0";
  EXPECT_FALSE(track.follow(301, false, timeMax)) << "after the curve's last time";
  // A refused move leaves the current point where it was.
  EXPECT_EQ(track.current().time, 155);
  // The view ends at 292.5 s, so 295 s lies within the curve's times but has no track point after
  // it.
  StrokeTrack zoomed(curve, AxisRange{200, 292.5f, 0, 0}, timeTroughArea, 100);
  EXPECT_FALSE(zoomed.follow(295, false, timeMax)) << "nothing at or after it in view";
  EXPECT_EQ(zoomed.current().time, 100);
}

// The parameter tells whether the stroke's start is passed first.
class StrokeOrder : public testing::TestWithParam<bool> {};

TEST_P(StrokeOrder, DownstrokeGivesDsAndKdepInEitherOrder) {
  const app::Program program;  // the plot size of the running program
  const results::TrackPoint start{100, 100.0f, 100.0f, 60};
  const results::TrackPoint end{130, 97.5f, 97.5f, 63};
  analysis::ResultEntry entry;
  entry.substrateArea = 2.5f;
  if (GetParam())
    results::storeStroke(entry, start, end, 9);
  else
    results::storeStroke(entry, end, start, 9);
  // The drop is 100 - 97.5 = 2.5 in both orders, and over the entry's own substrate area of 2.5 it
  // gives a ratio of 1. The 9 passed in is not used.
  EXPECT_FLOAT_EQ(entry.areaChange, 2.5f);
  EXPECT_FLOAT_EQ(entry.transferRatio, 1.0f);
  // The points are stored in the order passed, not sorted by time.
  EXPECT_EQ(entry.time1, GetParam() ? 100 : 130);
  EXPECT_TRUE(entry.shown);
  EXPECT_TRUE(entry.holdsResult);
}

INSTANTIATE_TEST_SUITE_P(Picks, StrokeOrder, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("StartFirst") : std::string("EndFirst");
                         });

TEST(StoreStroke, TakesTheSubstrateSizeWhenTheEntryHasNoneAndNeverDividesByZero) {
  const app::Program program;  // the plot size of the running program
  const results::TrackPoint start{0, 100, 100, 50}, end{10, 95, 95, 51};
  analysis::ResultEntry entry;
  results::storeStroke(entry, start, end, 2.5f);
  EXPECT_EQ(entry.substrateArea, 2.5f);
  // The area falls by 5, and 5 / 2.5 = 2.
  EXPECT_FLOAT_EQ(entry.transferRatio, 2.0f);
  analysis::ResultEntry bare;
  // With no substrate area from either source the ratio stays 0, but the area change is still
  // stored.
  results::storeStroke(bare, start, end, 0);
  EXPECT_EQ(bare.transferRatio, 0);
  EXPECT_FLOAT_EQ(bare.areaChange, 5);
}

}  // namespace
