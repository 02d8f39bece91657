// The graph window interaction run in process on scripted input: zoom, zoom back, panning,
// curve switching, Tab, the return conditions and the child windows.
#include "app/graph_interaction.h"

#include <gtest/gtest.h>

#include "app/program.h"

#include <functional>
#include <optional>

#include "curve/axis_step.h"
#include "documents/curve_panels.h"
#include "graph/child_window_list.h"
#include "graph/curve_screen.h"
#include "graph/graph_session.h"
#include "graph/window_redraw.h"
#include "graph/window_switching.h"
#include "graph/zoom_range.h"
#include "tests/support/plot_fixture.h"
#include "tests/support/script_machine.h"
#include "ui/drawing.h"
#include "ui/field_group.h"
#include "ui/toolkit_state.h"

namespace graph {
namespace {

// Drops the leading blanks that pad a readout, "  49.91" giving "49.91". For a text of blanks only
// the search gives npos; the min turns that into the length, so substr returns an empty string
// instead of throwing.
std::string trimmed(const std::string& text) {
  return text.substr(std::min(text.size(), text.find_first_not_of(' ')));
}

// Leaves the interaction for the main bar.
const std::string kLeave = "move 300 479\nwait 100\n";

// Two isotherm curves in one window over A 0 … 100 (step 10) and Π 0 … 50 (step 5), the
// second current, each with its quantityBar; the automatic range is wider than the view.
class GraphInteraction : public ::testing::Test {
 protected:
  // Every shared part of the screens, fresh for each test.
  std::optional<app::Program> program_;
  void SetUp() override { program_.emplace(); }
  // The windows go while the Program still exists; program_ itself is destroyed later, with the
  // fixture.
  void TearDown() override { disposeWindowList(); }

  // The pointer starts at (300, 200) with the window drawn; the script goes on once the loop
  // runs.
  void run(const std::string& script) {
    // Each run installs a new script, so backend, and the tones read from it, belong to the latest
    // run only.
    backend = &test_support::installScript("move 300 200\nwait 1000\n" + script);
    // The brush is a one-pixel image, so a pixel of colour 9 is put on the screen and read back
    // before the window is drawn.
    test_support::screen().putPixel(0, 0, 9);
    ui::xorBrush() = test_support::screen().getImage(0, 0, 1, 1);
    // An existing window list is kept, so a second run in the same test goes on with the zoom,
    // current curve and panels the first one left. Call disposeWindowList() first for a fresh
    // start.
    if (session().windowList == nullptr) makeWindow("C:\\T\\ONE.ISO");
    redrawCurrentWindow();
    if (onScreen) {
      onScreen();
      // Cleared after its one call, so a later run of the same test does not open the panel a
      // second time.
      onScreen = nullptr;
    }
    ui::showPointer(ui::mouseState());
    // Blocks until the script meets a return condition, which is why every script ends with kLeave
    // or holds Ctrl.
    app::runGraphInteraction();
  }

  // Starts the window list or appends to it, and leaves the new window current. The session's path
  // is set before each curve is filled because fill() takes the file name from it. Ranges and
  // steps are then given fixed values, so the expected views and pixels do not depend on fitting
  // the points.
  GraphWindow& makeWindow(const std::string& firstPath) {
    graph::session().currentPath = firstPath;
    curve::Curve& first = session().windowList == nullptr
                              ? newWindowWithCurve()
                              : appendWindowWithCurve(*session().windowList);
    fill(first, {ap(90, 0), ap(50, 10), ap(20, 45)});
    graph::session().currentPath = "C:\\T\\TWO.ISO";
    curve::Curve& second = appendCurve(*currentWindow());
    fill(second, {ap(80, 0), ap(40, 20), ap(10, 40)});
    GraphWindow& window = *currentWindow();
    session().viewRange = kView;
    window.shownRange = kView;
    window.autoRange = kAuto;
    window.zoomSaved = false;
    window.xStep = 10;
    window.yStep = 5;
    return window;
  }

  // The curve must belong to the current window, whose quantities decide how the points are filled
  // in. The panels are built after the points are there.
  static void fill(curve::Curve& curve, const std::vector<curve::PointValues>& points) {
    curve.fileName = graph::session().currentPath;
    test_support::fillPoints(curve, points, currentWindow()->xQuantity, currentWindow()->yQuantity);
    documents::buildCurvePanels(curve);
  }

  // The page is stored row by row, 640 pixels to a row: (342, 370) is element 370 * 640 + 342 =
  // 237142.
  int at(int x, int y) const { return test_support::screen().page(0)[y * 640 + x]; }

  // The range the program shows when r is asked for, since axes are fitted to the plot size. Using
  // the same fitting functions lets the tests check which range was chosen and not how it was
  // rounded.
  static AxisRange fitted(const AxisRange& r) {
    const auto x = curve::fitXRange(r.xMax, r.xMin, curve::QuantityCode::area, session().timeUnit,
                                    session().plotWidth);
    const auto y = curve::fitYRange(r.yMax, r.yMin, curve::QuantityCode::pressure,
                                    session().timeUnit, session().plotHeight);
    return {y->maximum, x->maximum, y->minimum, x->minimum};
  }

  // The order is Π maximum, A maximum, Π minimum, A minimum; kAuto is thus Π -10 … 60 and A -20 …
  // 120.
  static constexpr AxisRange kView{50, 100, 0, 0};
  static constexpr AxisRange kAuto{60, 120, -10, -20};
  platform::ScriptBackend* backend = nullptr;
  // Runs once the window is drawn, before the loop.
  std::function<void()> onScreen;
};

TEST_F(GraphInteraction, TheBottomRowAndCtrlReturnWithoutAChangeLeaving33) {
  for (const std::string& leave : {kLeave, std::string("hold ctrl\nwait 100\n")}) {
    disposeWindowList();
    run("move 200 150\nwait 100\n" + leave);
    EXPECT_EQ(ui::toolkit().lastKey, 33) << leave;
    EXPECT_EQ(session().viewRange, kView);
    EXPECT_EQ(currentCurve()->fileName, "C:\\T\\TWO.ISO");
  }
}

TEST_F(GraphInteraction, ADraggedRectangleZoomsAndTheHeldRightButtonGoesBackThenShowsAll) {
  // Dragged to the left, from column 100 to column 60, so the start corner is not the top left one
  // and the zoom has to cope with that order.
  run("move 100 100\nwait 20\npress left\nwait 20\nmove 80 200\nwait 20\nmove 60 300\n"
      "wait 20\nrelease left\nwait 300\n" +
      kLeave);
  const AxisRange zoomed = fitted(zoomedRange({100, 100, 60, 300}, kView));
  EXPECT_EQ(session().viewRange, zoomed);
  GraphWindow& window = *currentWindow();
  EXPECT_EQ(window.shownRange, zoomed);
  EXPECT_EQ(window.zoomBackRange, kView);
  EXPECT_TRUE(window.zoomSaved);
  EXPECT_EQ(at(300, 100), platform::kCyan) << "the outline went with the redraw";

  // A right button still held when it is looked at again, 200 ms (four ticks) after the
  // press, goes back once.
  run("press right\nwait 300\nrelease right\nwait 300\n" + kLeave);
  // zoomBackRange held kView exactly as it was, but going back fits it again, hence fitted(kView).
  EXPECT_EQ(session().viewRange, fitted(kView));
  EXPECT_FALSE(window.zoomSaved);
  EXPECT_EQ(window.shownRange, session().viewRange);

  // The same window again, now with zoomSaved false: there is no zoom to undo, so the held button
  // shows the automatic range.
  run("press right\nwait 600\nrelease right\nwait 300\n" + kLeave);
  EXPECT_EQ(session().viewRange, fitted(kAuto));
  EXPECT_EQ(window.shownRange, session().viewRange);
}

// The pointer moves 60 columns but stays on row 150, so the rectangle has no height and counts as
// a click. The second of two curves was current, so the next one is number 1 again.
TEST_F(GraphInteraction, ARectangleWithoutAreaIsAClickThatMakesTheNextCurveCurrent) {
  run("move 200 150\nwait 20\npress left\nwait 20\nmove 260 150\nwait 20\nrelease left\n"
      "wait 200\n" +
      kLeave);
  EXPECT_EQ(session().viewRange, kView);
  EXPECT_FALSE(currentWindow()->zoomSaved);
  EXPECT_EQ(currentCurve()->fileName, "C:\\T\\ONE.ISO") << "after the last curve the first";
  EXPECT_EQ(currentWindow()->currentCurveNumber, 1);
  EXPECT_EQ(at(342, 370), platform::kYellow) << "its point at A 50, Π 10 is drawn highlighted";
  for (int x = 201; x < 260; ++x) EXPECT_NE(at(x, 150), 9) << "no outline left at " << x;
}

// A click moves the view by one grid step towards its margin: at the right A 0 … 100 becomes 10 …
// 110 (xStep 10), at the top Π 0 … 50 becomes 5 … 55 (yStep 5). Row 470 is in the bottom margin
// but still above row 479, where the loop would be left.
TEST_F(GraphInteraction, ClicksInTheMarginsPanTheViewButNotTheShownRange) {
  const struct {
    int x, y;
    AxisRange view;
  } cases[] = {
      {637, 200, {50, 110, 0, 10}},
      {20, 200, {50, 90, 0, -10}},
      {300, 2, {55, 100, 5, 0}},
      {300, 470, {45, 100, -5, 0}},
  };
  for (const auto& c : cases) {
    // Without a new window the pans would add up: after the first case the left margin would lead
    // from 10 … 110 back to 0 … 100 instead of -10 … 90.
    disposeWindowList();
    run("move " + std::to_string(c.x) + " " + std::to_string(c.y) +
        "\nwait 20\nclick left\nwait 200\n" + kLeave);
    EXPECT_EQ(session().viewRange, c.view) << c.x << ", " << c.y;
    EXPECT_EQ(currentWindow()->shownRange, kView);
  }
}

TEST_F(GraphInteraction, TabShowsTheNextWindowAndAfterTheLastTheFirst) {
  GraphWindow& first = makeWindow("C:\\T\\ONE.ISO");
  GraphWindow& second = makeWindow("C:\\T\\THREE.ISO");
  // A range unlike kView makes the two windows distinguishable. The session's view is set too,
  // because the second window is the current one.
  second.shownRange = session().viewRange = {40, 80, 10, 20};
  run("key Tab\nwait 200\n" + kLeave);
  EXPECT_EQ(currentWindow(), &first);
  EXPECT_EQ(session().viewRange, kView);
  run("key Tab\nwait 200\n" + kLeave);
  EXPECT_EQ(currentWindow(), &second);
  EXPECT_EQ(session().viewRange, (AxisRange{40, 80, 10, 20}));
  // From the second window three Tabs go first, second, first; with one of them lost the run would
  // end on the second.
  run("key Tab\nwait 200\nkey Tab\nwait 200\nkey Tab\nwait 200\n" + kLeave);
  EXPECT_EQ(currentWindow(), &first) << "every Tab counts";
}

// Left with Ctrl and not through the bottom row, so the pointer is still at (342, 233) when the
// loop ends. The readouts are 49.91 and 24.95, not 50 and 25, because a whole pixel seldom falls
// on a round value.
TEST_F(GraphInteraction, ThePointerValuesGoIntoTheCurrentCurvesReadouts) {
  run("move 342 233\nwait 100\nhold ctrl\nwait 100\n");
  const ui::FieldGroup& bar = childWindowsOf(*currentCurve())->quantityBar();
  // Column 342 and row 233 of the view A 0 … 100, Π 0 … 50.
  EXPECT_EQ(trimmed(bar.first().valueText), "49.91");
  EXPECT_EQ(trimmed(bar.last().valueText), "24.95");
}

class ChildWindowPointer : public GraphInteraction {
 protected:
  // A closable panel of kind "P" at (200, 100) over the plot, the front window, counting the
  // calls of its pointer handler; opened when the next run has drawn the window.
  void openPanelOnRun() {
    // Put off until the window is drawn, since the panel is registered with the current curve's
    // child windows, which exist only once run() has made the curve. The list owns the panel, so
    // the pointer must not be used after the panel is closed.
    onScreen = [this] { panel = &openPanel(); };
  }
  ui::FieldGroup& openPanel() {
    auto panel = std::make_unique<ui::FieldGroup>("Panel", 200, 100, "a", 1.0, 1, 4, 6, 2, 'P');
    panel->onPointer = [this] { ++handled; };
    ChildWindowList& list = *childWindowsOf(*currentCurve());
    // The window that has been in front is marked for redrawing before the panel takes its place.
    list.frontNode->redraw = true;
    // Taken before the move: the unique_ptr is empty afterwards, while the object stays where it
    // is.
    ui::FieldGroup& ref = *panel;
    registerChildWindow(list, std::move(panel));
    return ref;
  }
  ChildWindowList& list() { return *childWindowsOf(*currentCurve()); }
  int handled = 0;
  ui::FieldGroup* panel = nullptr;
};

TEST_F(ChildWindowPointer, DraggingTheTitleBarMovesTheWindowAndTheLeftEdgeStopsIt) {
  openPanelOnRun();
  run("move 210 105\nwait 20\npress left\nwait 20\nmove 211 106\nwait 20\nmove 400 300\n"
      "wait 20\nrelease left\nwait 100\n" +
      kLeave);
  // Taken 12 and 7 pixels from its outline corner.
  EXPECT_EQ(panel->x, 400 - 12 + 1);
  EXPECT_EQ(panel->y, 300 - 7 + 1);
  EXPECT_TRUE(panel->drawn);
  EXPECT_EQ(session().viewRange, kView) << "a drag is no zoom";

  // This time the hold is 7 pixels from the corner, so with the pointer at column 0 the corner
  // would be at -7. It is stopped at 0, and the panel lies one pixel inside it.
  run("move " + std::to_string(panel->x + 5) + " " + std::to_string(panel->y + 5) +
      "\nwait 20\npress left\nwait 20\nmove " + std::to_string(panel->x + 6) + " " +
      std::to_string(panel->y + 6) + "\nwait 20\nmove 0 200\nwait 20\nrelease left\nwait 100\n" +
      kLeave);
  EXPECT_EQ(panel->x, 1) << "the outline stopped at column 0";
}

TEST_F(ChildWindowPointer, TheRightButtonOnTheTitleBarClosesTheFrontWindowButTheBarBeeps) {
  openPanelOnRun();
  run("wait 1\n" + kLeave);
  EXPECT_TRUE(list().isOpen('P'));
  run("move 210 105\nwait 20\nclick right\nwait 100\n" + kLeave);
  EXPECT_FALSE(list().isOpen('P'));
  ASSERT_EQ(list().nodes().size(), 1u);
  // The quantity bar stays as a node but is not included in count, so one node goes with a count
  // of 0.
  EXPECT_EQ(list().count, 0);
  EXPECT_EQ(list().frontNode, &list().firstNode());
  EXPECT_TRUE(list().frontNode->front);
  EXPECT_EQ(at(210, 105), platform::kCyan) << "the plot is back under it";

  const ui::Button& bar = list().quantityBar();
  // The bar is now the front window, yet a right click on it gives a tone and leaves it open.
  run("move " + std::to_string(bar.x + 5) + " 5\nwait 20\nclick right\nwait 30\n" + kLeave);
  ASSERT_FALSE(backend->tones().empty());
  EXPECT_EQ(backend->tones().front().first, 600);
  EXPECT_EQ(list().nodes().size(), 1u);
}

TEST_F(ChildWindowPointer, ThePointerInTheFrontWindowsBodyGoesToItsHandler) {
  openPanelOnRun();
  run("move 220 130\nwait 50\nclick left\nwait 50\n" + kLeave);
  // More than one call: the handler is also called while the pointer merely rests in the body, not
  // just for the click.
  EXPECT_GT(handled, 1);
  EXPECT_EQ(session().viewRange, kView) << "a click in the window is no zoom";
  EXPECT_EQ(currentCurve()->fileName, "C:\\T\\TWO.ISO") << "nor a curve switch";
}

TEST_F(ChildWindowPointer, ALeftPressOnAWindowBehindRaisesIt) {
  openPanelOnRun();
  run("move 500 5\nwait 20\nclick left\nwait 100\n" + kLeave);
  ChildWindowList& windows = list();
  const ui::Button& bar = windows.quantityBar();
  EXPECT_EQ(windows.frontNode->window.get(), &bar);
  // Raising moves the node to the end of the list, so the front window is also the last node.
  EXPECT_EQ(&windows.lastNode(), windows.frontNode);
}

}  // namespace
}  // namespace graph
