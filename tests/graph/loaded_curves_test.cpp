/*
 * Reads two small curve files through the document loading calls and checks by pixel colour which
 * curve of a window is highlighted. The path travels through the session, not as an argument, so
 * currentPath is set before each load. After SetUp both curves are in the window with first()
 * current, and the tests then redraw or switch curves and probe one point of each.
 */
#include <gtest/gtest.h>

#include "documents/curve_loading.h"
#include "documents/curve_saving.h"
#include "documents/text_import.h"
#include "files/curve_reader.h"
#include "graph/curve_screen.h"
#include "graph/graph_session.h"
#include "graph/pixel_mapping.h"
#include "graph/window_redraw.h"
#include "tests/support/curve_files.h"
#include "tests/support/plot_fixture.h"

namespace graph {
namespace {

// Two isotherm files read by the curve reader into one window, the second by Curve Load.
class LoadedCurves : public PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    test_support::writeCurveFile(folder, "FIRST.ISO", curve::CurveKind::ISO,
                                 {ap(100, 0), ap(60, 20), ap(20, 40)});
    test_support::writeCurveFile(folder, "SECOND.ISO", curve::CurveKind::ISO,
                                 {ap(100, 10), ap(60, 30), ap(20, 50)});
    graph::session().currentPath = (folder / "FIRST.ISO").string();
    newWindowWithCurve();
    // A fatal failure here ends SetUp, and googletest then skips the test body, so the tests don't
    // run on a curve that failed to load.
    ASSERT_TRUE(documents::loadCurve());
    redrawWindow(*currentWindow());
    graph::session().currentPath = (folder / "SECOND.ISO").string();
    documents::loadIntoWindow();
  }
  int col(float x) const {
    return toPixelX(x, session().viewRange.xMax - session().viewRange.xMin,
                    session().viewRange.xMin, session().plotWidth);
  }
  int row(float y) const {
    return toPixelY(y, session().viewRange.yMax - session().viewRange.yMin,
                    session().viewRange.yMin, session().plotHeight);
  }
  curve::Curve& first() { return *currentWindow()->firstCurve; }
  curve::Curve& second() { return *currentWindow()->lastCurve; }

  test_support::TempFolder folder;
};

TEST_F(LoadedCurves, TheLoadedCurveIsDrawnBlackAndTheFirstStaysCurrentInYellow) {
  EXPECT_EQ(currentWindow()->currentCurve, &first());
  // Both files have a middle point at x = 60, with y = 20 in the first and 30 in the second, so
  // one column and two rows tell the curves apart.
  EXPECT_EQ(at(col(60), row(20)), platform::kYellow);
  EXPECT_EQ(at(col(60), row(30)), platform::kBlack);
  // A full redraw has to give the same colours as the load did.
  redrawWindow(*currentWindow());
  EXPECT_EQ(at(col(60), row(20)), platform::kYellow);
  EXPECT_EQ(at(col(60), row(30)), platform::kBlack);
  EXPECT_EQ(at(100, 30), platform::kCyan);
}

TEST_F(LoadedCurves, TheNextCurveTakesOverTheHighlightAndTheChildWindows) {
  activateNextCurve();
  EXPECT_EQ(currentWindow()->currentCurve, &second());
  EXPECT_EQ(at(col(60), row(20)), platform::kBlack);
  EXPECT_EQ(at(col(60), row(30)), platform::kYellow);
  EXPECT_FALSE(childWindowsOf(first())->childrenShown);
  EXPECT_TRUE(childWindowsOf(second())->childrenShown);
  EXPECT_EQ(childWindowsOf(second())->quantityBar().caption, "SECOND.ISO2(0)");
}

}  // namespace
}  // namespace graph
