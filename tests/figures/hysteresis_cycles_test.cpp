// The strokes and cycles of a cycled record, split where its area turns.
#include "figures/hysteresis_cycles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "figures/record_loading.h"
#include "figures/series_style.h"

namespace figures {
namespace {

// Area from `from` to `to` in n steps (both ends), with a wobble of `noise` on every other point.
void ramp(std::vector<double>& area, double from, double to, int n, double noise = 0) {
  for (int i = area.empty() ? 0 : 1; i <= n; ++i)
    area.push_back(from + (to - from) * i / n + (i % 2 == 1 ? noise : 0));
}

TEST(SplitStrokes, TurnsAtTheExtremesOnceTheAreaMovesBackByMoreThanOnePercent) {
  std::vector<double> area;
  ramp(area, 100, 50, 50, 0.4);  // noise of 0.8 % of the span: no turn
  ramp(area, 50, 100, 50, 0.4);
  ramp(area, 100, 50, 50);
  ramp(area, 50, 100, 25);
  const std::vector<Stroke> strokes = splitStrokes(area);
  ASSERT_EQ(strokes.size(), 4u);
  EXPECT_EQ(strokes[0], (Stroke{0, 50, true, 0}));
  EXPECT_EQ(strokes[1], (Stroke{50, 100, false, 0}));
  EXPECT_EQ(strokes[2].compression, true);
  EXPECT_EQ(strokes[2].cycle, 1u);
  EXPECT_EQ(strokes[3], (Stroke{150, 175, false, 1}));
  EXPECT_EQ(cycleCount(strokes), 2u);

  // A move back of 1.5 % of the span is a turn.
  std::vector<double> jolt;
  ramp(jolt, 100, 60, 40);
  jolt.push_back(60.75);
  ramp(jolt, 60.75, 50, 10);
  EXPECT_EQ(splitStrokes(jolt).size(), 3u);
}

TEST(SplitStrokes, ARecordThatStartsByExpandingOrNeverMovesIsHandled) {
  std::vector<double> area;
  ramp(area, 50, 100, 10);
  ramp(area, 100, 50, 10);
  const std::vector<Stroke> strokes = splitStrokes(area);
  ASSERT_EQ(strokes.size(), 2u);
  EXPECT_FALSE(strokes[0].compression);
  EXPECT_EQ(strokes[1], (Stroke{10, 20, true, 1}));

  const std::vector<double> still(30, 80.0);
  EXPECT_EQ(splitStrokes(still), (std::vector<Stroke>{{0, 29, true, 0}}));
  EXPECT_TRUE(splitStrokes({}).empty());
}

TEST(CycleSeries, ShadeTheCyclesAndDashTheExpansions) {
  LoadedRecord record;
  ASSERT_FALSE(loadRecord(LBTROUGH_SAMPLES "/CYCLES.HYS", record));
  std::vector<PlotPoint> points;
  std::vector<double> area;
  for (const curve::PointValues& p : record.points) {
    points.push_back({p.area, p.pressure});
    area.push_back(p.troughArea);
  }
  const SeriesStyle base = seriesStyle(1, false, DrawStyle::lines);
  const std::vector<Series> series = cycleSeries("CYCLES.HYS", points, area, base);
  ASSERT_EQ(series.size(), 6u);
  std::size_t drawn = 0;
  for (std::size_t i = 0; i < series.size(); ++i) {
    const bool compression = i % 2 == 0;
    EXPECT_EQ(series[i].style.dash, compression ? LineDash::solid : LineDash::dashed) << i;
    EXPECT_EQ(series[i].inLegend, compression) << i;
    EXPECT_EQ(series[i].style.colour, shadeOf(base.colour, i / 2, 3)) << i;
    drawn += series[i].points.size();
    // A compression runs to smaller areas, an expansion to larger ones.
    ASSERT_GE(series[i].points.size(), 2u);
    EXPECT_EQ(series[i].points.back().x < series[i].points.front().x, compression) << i;
  }
  EXPECT_EQ(series[2].name, "CYCLES.HYS, cycle 2");
  EXPECT_NE(series[0].style.colour, series[4].style.colour);
  // Every point is drawn; the turn points belong to both of their strokes.
  EXPECT_EQ(drawn, points.size() + series.size() - 1);
}

}  // namespace
}  // namespace figures
