/*
 * Checks the lists of windows and curves: how members are numbered, which one becomes current
 * after an append, a removal or a switch, and how ranges are refitted. Both lists are linked in
 * two directions, with smart pointers leading forward and plain pointers leading back and to the
 * last member. The session holds the window list, the view range and the flags newWindowNeeded and
 * noGraphWindows, which have to follow each change. Tests of those flags clear them first, so that
 * a true value can only come from the call under test.
 */
#include "graph/auto_range.h"
#include "graph/quantity_functions.h"
#include "graph/window_switching.h"
#include "tests/graph/graph_fixture.h"

namespace {

using graph::GraphWindow;

class Windows : public graph_test::GraphTest {
 protected:
  // Walks the forward links and checks each back link and the last pointer on the way, so a test
  // that compares numbers also proves the links intact. An empty window gives an empty list and
  // expects lastCurve to be null.
  static std::vector<int> curveNumbers(const GraphWindow& window) {
    std::vector<int> numbers;
    const curve::Curve* previous = nullptr;
    for (const curve::Curve* c = window.firstCurve.get(); c != nullptr; c = c->nextCurve.get()) {
      EXPECT_EQ(c->prevCurve, previous);
      previous = c;
      numbers.push_back(c->curveNumber);
    }
    EXPECT_EQ(window.lastCurve, previous);
    return numbers;
  }
  // Does the same for the windows. It reads through windowList, so it must not be called once the
  // list is disposed of.
  static std::vector<int> windowNumbers() {
    std::vector<int> numbers;
    const GraphWindow* previous = nullptr;
    for (const GraphWindow* w = graph::session().windowList->firstWindow.get(); w != nullptr;
         w = w->nextWindow.get()) {
      EXPECT_EQ(w->previousWindow, previous);
      previous = w;
      numbers.push_back(w->windowNumber);
    }
    EXPECT_EQ(graph::session().windowList->lastWindow, previous);
    return numbers;
  }
  // A window holding curves numbered 1 … count, the last one current.
  static GraphWindow& windowWithCurves(int count) {
    // The first curve is an ISO file and the others are DPS files, which lets a test see whether a
    // later curve changes the window's quantities.
    openWindow("C:\\DATA\\A1.ISO");
    GraphWindow& window = *graph::currentWindow();
    for (int i = 2; i <= count; ++i) loadInto(window, "C:\\DATA\\B.DPS");
    return window;
  }
};

TEST_F(Windows, FirstWindowAndCurveAreNumberedOne) {
  curve::Curve& curve = openWindow("C:\\DATA\\TEST01.ISO");
  GraphWindow& window = *graph::currentWindow();
  EXPECT_EQ(window.windowNumber, 1);
  EXPECT_TRUE(window.zoomSaved);
  EXPECT_EQ(window.currentCurve, &curve);
  EXPECT_EQ(curve.curveNumber, 1);
  EXPECT_EQ(window.currentCurveNumber, 1);
  // Only the last part of the path is kept as the file name.
  EXPECT_EQ(curve.fileName, "TEST01.ISO");
}

TEST_F(Windows, LoadingIntoAWindowKeepsItsQuantitiesAndNumbersAreNotReused) {
  GraphWindow& window = windowWithCurves(2);
  EXPECT_EQ(window.xQuantity, curve::QuantityCode::area) << "a DPS curve joined an ISO window";
  EXPECT_EQ(window.currentCurve->curveNumber, 2);
  graph::removeCurrentCurve();
  loadInto(window, "C.ISO");
  // Curve 2 is gone, and the new one still gets 3. Counting the curves, or adding one to the last
  // number left, would give 2 again.
  EXPECT_EQ(curveNumbers(window), (std::vector<int>{1, 3}));
  EXPECT_EQ(window.currentCurveNumber, 3);
}

TEST_F(Windows, AppendedWindowsAreNumberedAfterTheLastAndBecomeCurrent) {
  openWindow("A.ISO");
  openWindow("B.DPS");
  openWindow("C.P_T");
  EXPECT_EQ(windowNumbers(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(graph::currentWindow(), graph::session().windowList->lastWindow);
  EXPECT_EQ(graph::currentWindow()->xQuantity, curve::QuantityCode::time);
  // Unlike the first window of a list, an appended one starts with zoomSaved off.
  EXPECT_FALSE(graph::currentWindow()->zoomSaved);
}

TEST_F(Windows, RemovingCurvesMakesTheFollowingOrPrecedingOneCurrent) {
  GraphWindow& window = windowWithCurves(3);
  graph::session().newWindowNeeded = false;
  window.currentCurve = window.firstCurve->nextCurve.get();  // the middle one
  graph::removeCurrentCurve();
  EXPECT_EQ(curveNumbers(window), (std::vector<int>{1, 3}));
  // Removing curve 2 passes the role to the one after it, 3. When 3 goes there is none after it,
  // so the choice falls back to 1.
  EXPECT_EQ(window.currentCurve->curveNumber, 3);
  EXPECT_EQ(window.currentCurveNumber, 3);
  graph::removeCurrentCurve();  // the last one
  EXPECT_EQ(curveNumbers(window), (std::vector<int>{1}));
  EXPECT_EQ(window.currentCurveNumber, 1);
  EXPECT_FALSE(graph::session().newWindowNeeded);
}

TEST_F(Windows, RemovingTheOnlyCurveLeavesAnEmptyWindowToClose) {
  GraphWindow& window = windowWithCurves(2);
  graph::session().newWindowNeeded = false;
  window.currentCurve = window.firstCurve.get();
  graph::removeCurrentCurve();
  EXPECT_EQ(window.currentCurveNumber, 2);
  graph::removeCurrentCurve();
  EXPECT_TRUE(graph::session().newWindowNeeded);
  // The window outlives its last curve, which is why the reference can still be read here.
  EXPECT_EQ(window.currentCurve, nullptr);
  EXPECT_EQ(window.firstCurve, nullptr);
  EXPECT_EQ(window.lastCurve, nullptr);
  EXPECT_EQ(window.currentCurveNumber, 2) << "left unchanged";
}

TEST_F(Windows, RemovingAWindowMakesThePrecedingOneCurrentAndLoadsItsRange) {
  openWindow("A.ISO");
  // The four values differ, so the later comparison with viewRange also shows that none of them is
  // swapped.
  graph::currentWindow()->shownRange = {1, 2, 3, 4};
  openWindow("B.ISO");
  openWindow("C.ISO");
  graph::session().noGraphWindows = false;
  graph::session().windowList->currentWindow =
      graph::session().windowList->firstWindow->nextWindow.get();
  // Windows prefer the preceding neighbour, whereas curves prefer the following one: removing
  // window 2 makes 1 current, not 3.
  graph::removeCurrentWindow();
  EXPECT_EQ(windowNumbers(), (std::vector<int>{1, 3}));
  EXPECT_EQ(graph::currentWindow()->windowNumber, 1);
  EXPECT_EQ(graph::session().viewRange, (graph::AxisRange{1, 2, 3, 4}));

  graph::removeCurrentWindow();  // the first: the next one becomes current
  EXPECT_EQ(graph::currentWindow()->windowNumber, 3);
  EXPECT_FALSE(graph::session().noGraphWindows);
  // Removing the last window also drops the list itself, so windowList has to be tested for null
  // before it is used.
  graph::removeCurrentWindow();
  EXPECT_EQ(graph::session().windowList, nullptr);
  EXPECT_TRUE(graph::session().noGraphWindows);
  EXPECT_TRUE(graph::session().newWindowNeeded);
}

TEST_F(Windows, DisposingTheListRemovesEveryWindow) {
  windowWithCurves(3);
  openWindow("B.ISO");
  graph::disposeWindowList();
  EXPECT_EQ(graph::session().windowList, nullptr);
  EXPECT_TRUE(graph::session().noGraphWindows);
}

TEST_F(Windows, NewWindowListReplacesAnOpenOne) {
  windowWithCurves(2);
  openWindow("B.ISO");
  graph::session().currentPath = "C.DPS";
  // Called directly, because openWindow() would append to the open list. The old windows go and
  // the numbering starts again at 1.
  graph::newWindowWithCurve();
  EXPECT_EQ(windowNumbers(), (std::vector<int>{1}));
  EXPECT_EQ(graph::currentWindow()->xQuantity, curve::QuantityCode::time);
}

TEST_F(Windows, NextWindowAndNextCurveWrapAround) {
  openWindow("A.ISO");
  graph::currentWindow()->shownRange = {5, 6, 7, 8};
  openWindow("B.ISO");
  // The second window is current, so the next one is the first, and its shownRange has to arrive
  // in the session's viewRange.
  graph::activateNextWindow();
  EXPECT_EQ(graph::currentWindow()->windowNumber, 1);
  EXPECT_EQ(graph::session().viewRange, (graph::AxisRange{5, 6, 7, 8}));
  graph::activateNextWindow();
  EXPECT_EQ(graph::currentWindow()->windowNumber, 2);

  GraphWindow& window = *graph::currentWindow();
  loadInto(window, "C.ISO");
  // The curve just loaded is current and last, so the step wraps to curve 1 and the one after it
  // returns to 2.
  graph::activateNextCurve();
  EXPECT_EQ(window.currentCurve, window.firstCurve.get());
  EXPECT_EQ(window.currentCurveNumber, 1);
  graph::activateNextCurve();
  EXPECT_EQ(window.currentCurveNumber, 2);
}

TEST_F(Windows, RefitAutoRangeIncludesZeroInTheXLimits) {
  curve::Curve& curve = openWindow("A.ISO");
  fill(curve, *graph::currentWindow(), {{80, 1, 0, 0, 20}, {20, 30, 1, 0, 20}});
  graph::refitAutoRange();
  const graph::AxisRange range = graph::currentWindow()->autoRange;
  // The areas run from 20 to 80, and the lower limit is pulled down to 0. The pressures keep their
  // own limits of 1 and 30.
  EXPECT_EQ(range.xMin, 0);
  EXPECT_EQ(range.xMax, 80);
  EXPECT_EQ(range.yMin, 1);
  EXPECT_EQ(range.yMax, 30);
}

TEST_F(Windows, RefitAutoRangeWidensTheWindowsAfterTheCurrentOne) {
  curve::Curve& first = openWindow("A.ISO");
  fill(first, *graph::currentWindow(), {{80, 1, 0, 0, 20}});
  curve::Curve& second = openWindow("B.ISO");
  fill(second, *graph::currentWindow(), {{-5, 2, 0, 0, 20}});
  // Kept in a pointer, because the first window becomes the current one before the refit.
  GraphWindow* const last = graph::currentWindow();
  last->autoRange = {0, 0, 0, 0};
  graph::session().windowList->currentWindow = graph::session().windowList->firstWindow.get();
  graph::refitAutoRange();
  EXPECT_EQ(graph::currentWindow(), graph::session().windowList->firstWindow.get());
  // The order is yMax, xMax, yMin, xMin. Starting from zeros, the point (-5, 2) raises yMax to 2
  // and lowers xMin to -5, while xMax and yMin stay at 0.
  EXPECT_EQ(last->autoRange, (graph::AxisRange{2, 0, 0, -5}));
  // The current window holds only the point (80, 1): both y limits are 1, and x runs from the
  // included 0 to 80.
  EXPECT_EQ(graph::session().windowList->firstWindow->autoRange, (graph::AxisRange{1, 80, 1, 0}));
}

}  // namespace
