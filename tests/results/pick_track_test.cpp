/*
 * Checks how a PickTrack turns mouse targets into a cursor on a recorded curve. The track cases
 * fill a curve, build a track from a view and a plotting function, call start() to place the
 * cursor and, where movement matters, follow() to move it along the recording. The cursor is read
 * back through current(), which is empty for a curve without points. No window is drawn: views and
 * targets are plain axis values.
 */
#include <gtest/gtest.h>

#include "app/program.h"
#include "results/pick_track.h"
#include "tests/results/pick_fixture.h"

namespace {

using analysis::ResultKind;
using graph::AxisRange;
using results::PickTrack;
using namespace results_test;

// The members run yMax, xMax, yMin, xMin, so this shows 0 to 100 on both axes.
const AxisRange kWholeView{100, 100, 0, 0};

float cursorX(const PickTrack& track) {
  return track.current() ? track.current()->x : -1;
}

TEST(PickGeometry, MouseColumnsAreHeldToThePlotAndMappedOnTheView) {
  const app::Program program;  // the plot size of the running program
  EXPECT_EQ(results::pickColumn(10), 50);
  // The plot starts at column 50 and is 585 wide, so 634 is its last column.
  EXPECT_EQ(results::pickColumn(639), 634);
  EXPECT_EQ(results::pickColumn(300), 300);
  EXPECT_FLOAT_EQ(results::targetValue(50, kWholeView), 0);
  EXPECT_FLOAT_EQ(results::targetValue(50 + 585, kWholeView), 100);
}

TEST(PickTrack, StartsOnTheFirstVisiblePointAtOrLeftOfTheTarget) {
  curve::Curve curve("T.ISO");
  fill(curve, linearIsotherm());
  PickTrack track(curve, ResultKind::ax, kWholeView, areaPressure);
  ASSERT_TRUE(track.start(70.2f));
  EXPECT_EQ(cursorX(track), 70);
  // A zoom to A ≤ 80 starts the cursor on the first point in view.
  PickTrack zoomed(curve, ResultKind::collapse, AxisRange{100, 80, 0, 0}, areaPressure);
  ASSERT_TRUE(zoomed.start(95));
  EXPECT_EQ(cursorX(zoomed), 80);
}

TEST(PickTrack, WithoutAPointLeftOfTheMouseAxStartsOnTheLastPointAndCollapseEnds) {
  curve::Curve curve("T.ISO");
  fill(curve, linearIsotherm());
  PickTrack ax(curve, ResultKind::ax, kWholeView, areaPressure);
  ASSERT_TRUE(ax.start(10));
  EXPECT_EQ(cursorX(ax), 20);
  for (const ResultKind mode : {ResultKind::collapse, ResultKind::points}) {
    PickTrack track(curve, mode, kWholeView, areaPressure);
    EXPECT_FALSE(track.start(10));
  }
}

// On a compression isotherm the area falls while it is recorded: moving left follows the
// recording forward, moving right goes back; Am (Π rising) runs the other way round.
TEST(PickTrack, FollowsTheMouseInTheDirectionTheCurveRuns) {
  curve::Curve curve("T.ISO");
  fill(curve, linearIsotherm());
  PickTrack track(curve, ResultKind::points, kWholeView, areaPressure);
  ASSERT_TRUE(track.start(70));
  EXPECT_TRUE(track.follow(55.2f, true));
  EXPECT_EQ(cursorX(track), 55);
  // Going right, the cursor stops at the first point at or beyond the target: 80 falls short of
  // 80.1, so it lands on 80.5.
  EXPECT_TRUE(track.follow(80.1f, false));
  EXPECT_EQ(cursorX(track), 80.5f);
  EXPECT_FALSE(track.follow(120, false)) << "a target beyond the view moves nothing";
  EXPECT_EQ(cursorX(track), 80.5f);

  PickTrack am(curve, ResultKind::am, AxisRange{100, 100, 0, 0}, pressureProduct);
  ASSERT_TRUE(am.start(30.1f));
  // Π rises by 1.5 · 0.5 = 0.75 a point, which gives 30 and 30.75 around the target.
  EXPECT_FLOAT_EQ(cursorX(am), 30.75f) << "the first point at or right of Π 30.1";
  EXPECT_TRUE(am.follow(45, false));
  EXPECT_FLOAT_EQ(cursorX(am), 45);
  EXPECT_TRUE(am.follow(10, true));
  EXPECT_FLOAT_EQ(cursorX(am), 9.75f);
}

TEST(PickTrack, SearchesAcrossTheCurvesBlocks) {
  std::vector<PointValues> points;
  for (int i = 0; i < 40000; ++i) {
    const float area = 100.0f - 0.002f * static_cast<float>(i);
    points.push_back({area, 1, static_cast<float>(i), 0, 20});
  }
  curve::Curve curve("L.ISO");
  fill(curve, points);
  PickTrack track(curve, ResultKind::ax, kWholeView, areaPressure);
  ASSERT_TRUE(track.start(99.99f));
  EXPECT_TRUE(track.follow(points[39000].area, true));
  // A block holds 32000 points, so point 39000 is index 7000 of the second block.
  EXPECT_EQ(track.current()->at.index, 39000 - 32000);
  EXPECT_TRUE(track.follow(points[100].area, false));
  EXPECT_EQ(track.current()->at.block, curve.firstBlock);
  EXPECT_EQ(track.current()->at.index, 100);
  EXPECT_EQ(results::lastPoint(curve)->index, 39999 - 32000);
}

TEST(PickTrack, ACurveWithoutPointsGivesNoCursor) {
  curve::Curve curve("E.ISO");
  fill(curve, {});
  PickTrack track(curve, ResultKind::ax, kWholeView, areaPressure);
  // start() returns true here though there is no cursor, so its result alone does not mean that
  // current() holds a point.
  EXPECT_TRUE(track.start(50));
  EXPECT_FALSE(track.current());
  EXPECT_FALSE(track.follow(40, true));
}

}  // namespace
