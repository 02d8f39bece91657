// Fitting one axis to all curves of a window after a quantity choice.
#include <gtest/gtest.h>

#include "curve/axis_step.h"
#include "graph/auto_range.h"
#include "tests/support/plot_fixture.h"

namespace graph {
namespace {

// The order of the calls matters: the curve added last is the current one, and the view is set
// after both, so that any limit a test finds changed was set by the fit under test.
class AxisAutoRange : public PlotTest {
 protected:
  // The first curve over A 20 … 80 and Π 5 … 30, the second (current) over A 10 … 60 and
  // Π 0 … 40, with the view elsewhere.
  void SetUp() override {
    PlotTest::SetUp();
    openWindow("C:\\T\\ONE.ISO", {ap(80, 5), ap(20, 30)});
    addCurve("C:\\T\\TWO.ISO", {ap(60, 0), ap(10, 40)});
    view(-500, 500, 100, -500, 500, 100);
  }
  // Takes the maximum first, like the fit it calls, and uses the session's plot width so that the
  // expectation follows the same plot size as the code. The result is dereferenced unchecked, so
  // the limits must be ones that can be fitted.
  static curve::AxisFit xFit(float maximum, float minimum) {
    return *curve::fitXRange(maximum, minimum, curve::QuantityCode::area, 's', session().plotWidth);
  }
  static curve::AxisFit yFit(float maximum, float minimum) {
    return *curve::fitYRange(maximum, minimum, curve::QuantityCode::pressure, 's',
                             session().plotHeight);
  }
};

// The union of 20 … 80 and 10 … 60 is 10 … 80: only the lower end moves beyond the first curve's
// range.
TEST_F(AxisAutoRange, XIsDrawnOverTheUnionWhileShownAndZoomBackKeepTheFirstCurvesFit) {
  GraphWindow& window = *currentWindow();
  curve::Curve* current = window.currentCurve;
  autoRangeX();
  const curve::AxisFit first = xFit(80, 20);
  EXPECT_EQ(session().viewRange.xMin, 10);
  EXPECT_EQ(session().viewRange.xMax, 80);
  EXPECT_EQ(window.autoRange.xMin, 10);
  EXPECT_EQ(window.autoRange.xMax, 80);
  EXPECT_EQ(window.shownRange.xMin, first.minimum);
  EXPECT_EQ(window.shownRange.xMax, first.maximum);
  EXPECT_EQ(window.zoomBackRange.xMin, first.minimum);
  EXPECT_EQ(window.zoomBackRange.xMax, first.maximum);
  // The step belongs to the range drawn, the union, and not to the first curve's.
  EXPECT_EQ(window.xStep, xFit(80, 10).step);
  EXPECT_EQ(session().viewRange.yMax, 500) << "the other axis is left alone";
  EXPECT_EQ(window.shownRange.yMin, -500);
  // The fit covers all curves, yet the current one must be the same afterwards.
  EXPECT_EQ(window.currentCurve, current);
}

// Here 5 … 30 joined with 0 … 40 moves both ends.
TEST_F(AxisAutoRange, YWidensTheFirstCurvesFitAtTheTopAndTheBottom) {
  GraphWindow& window = *currentWindow();
  autoRangeY();
  const curve::AxisFit first = yFit(30, 5);
  EXPECT_EQ(window.shownRange.yMin, first.minimum);
  EXPECT_EQ(window.shownRange.yMax, first.maximum);
  EXPECT_EQ(session().viewRange.yMin, 0);
  EXPECT_EQ(session().viewRange.yMax, 40);
  EXPECT_EQ(window.autoRange.yMin, session().viewRange.yMin);
  EXPECT_EQ(window.autoRange.yMax, session().viewRange.yMax);
  EXPECT_EQ(session().viewRange.xMin, -500);
}

}  // namespace
}  // namespace graph
