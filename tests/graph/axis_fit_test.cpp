/*
 * Checks that fitting an axis writes the rounded range to the session's view and the step to the
 * current window, and that an unknown time unit changes neither.
 */
#include "graph/axis_fit.h"

#include <gtest/gtest.h>

#include "tests/support/plot_fixture.h"

namespace graph {
namespace {

class AxisFitTest : public PlotTest {};

TEST_F(AxisFitTest, SetsTheViewAndTheWindowsStepsInSecondsWhateverTheTimeUnit) {
  openWindow("C:\\T\\RUN.DPS", {});
  session().timeUnit = 'm';
  fitXAxis(600, 0);
  fitYAxis(7.2f, -3.5f);
  // The range lists y maximum, x maximum, y minimum, x minimum: with step 1, 7.2 goes up to 8 and
  // -3.5 down to -4.
  EXPECT_EQ(session().viewRange, (AxisRange{8, 600, -4, 0}));
  EXPECT_EQ(currentWindow()->xStep, 60);
  EXPECT_EQ(currentWindow()->yStep, 1);
}

TEST_F(AxisFitTest, AnUnknownTimeUnitLeavesATimeAxisAsItWas) {
  openWindow("C:\\T\\RUN.DPS", {});
  session().viewRange = {1, 2, 3, 4};
  currentWindow()->xStep = 5;
  session().timeUnit = '?';
  fitXAxis(600, 0);
  EXPECT_EQ(session().viewRange, (AxisRange{1, 2, 3, 4}));
  EXPECT_EQ(currentWindow()->xStep, 5);
}

}  // namespace
}  // namespace graph
