// The curve menu run in process on scripted input: the line style, closing a curve and a
// window, and the ways of leaving it without a command.
#include "app/curve_menu.h"

#include <gtest/gtest.h>

#include "app/program.h"

#include "app/shell_state.h"
#include "platform/machine.h"

#include <optional>
#include <string>
#include <vector>

#include "app/graph_interaction.h"
#include "documents/curve_panels.h"
#include "graph/curve_screen.h"
#include "graph/curve_setup.h"
#include "graph/graph_session.h"
#include "graph/window_redraw.h"
#include "graph/window_switching.h"
#include "tests/support/curve_builder.h"
#include "tests/support/script_machine.h"
#include "ui/input.h"

namespace graph {
namespace {

using app::runCurveMenu;

// A plot pixel painted over by any redraw.
constexpr int kMarkX = 101;
constexpr int kMarkY = 51;
constexpr int kMarkColour = 9;

// The Ax menu opened by a click at (300, 400) hangs up from there; its items, from "Parameters"
// at the bottom, are 21 rows apart.
enum Item { kParameters = 0, kCloseCurve = 5, kCloseWin = 6, kLine = 7 };
std::string clickItem(int index) {
  return "move 306 " + std::to_string(400 - 22 - 21 * index + 6) +
         "\nwait 50\nclick left\nwait 100\n";
}

class CurveMenu : public ::testing::Test {
 protected:
  // Every shared part of the screens, fresh for each test.
  std::optional<app::Program> program_;
  void SetUp() override {
    program_.emplace();
    test_support::installScript("wait 1\n");
  }
  void TearDown() override { disposeWindowList(); }

  static curve::Curve& add(const std::string& path, bool newWindow) {
    graph::session().currentPath = path;
    curve::Curve& curve =
        newWindow ? (session().windowList == nullptr ? newWindowWithCurve()
                                                     : appendWindowWithCurve(*session().windowList))
                  : appendCurve(*currentWindow());
    curve.fileName = path;
    curve.header.troughAreaRef = 200;
    test_support::fillPoints(curve, test_support::threePointIsotherm(), currentWindow()->xQuantity,
                             currentWindow()->yQuantity);
    documents::buildCurvePanels(curve);
    return curve;
  }

  // Opens the menu with the pointer at (300, 400) and runs the script in it.
  void runMenu(const std::string& script) {
    test_support::installScript("move 300 400\nwait 50\n" + script);
    redrawCurrentWindow();
    test_support::screen().putPixel(kMarkX, kMarkY, kMarkColour);
    ui::delayMs(20);
    runCurveMenu();
  }
  static int at(int x, int y) { return test_support::screen().page(0)[y * 640 + x]; }
  static bool redrawn() { return at(kMarkX, kMarkY) != kMarkColour; }
  static int curveCount() {
    int count = 0;
    for (curve::Curve* c = currentWindow()->firstCurve.get(); c != nullptr;
         c = c->nextCurve.get()) {
      ++count;
    }
    return count;
  }
};

TEST_F(CurveMenu, LineSwitchesTheCurveBetweenDotsAndLinesAndRedraws) {
  curve::Curve& curve = add("C:\\T\\ONE.ISO", true);
  const bool before = curve.pointsOnly;
  runMenu(clickItem(kLine));
  EXPECT_EQ(curve.pointsOnly, !before);
  EXPECT_TRUE(redrawn());
  runMenu(clickItem(kLine));
  EXPECT_EQ(curve.pointsOnly, before);
}

TEST_F(CurveMenu, ParametersOpensTheParamPanelOnceAndASecondChoiceChangesNothing) {
  curve::Curve& curve = add("C:\\T\\ONE.ISO", true);
  ChildWindowList& list = *childWindowsOf(curve);
  runMenu(clickItem(kParameters));
  ASSERT_TRUE(list.isOpen('P'));
  EXPECT_EQ(list.count, 1);
  EXPECT_EQ(list.lastNode().window->caption, "Param");
  EXPECT_EQ(at(397, 147), platform::kBlue) << "drawn as the front window";
  runMenu(clickItem(kParameters));
  EXPECT_EQ(list.count, 1);
}

TEST_F(CurveMenu, CloseCurveLeavesTheOtherCurveAndCloseWinTheOtherWindow) {
  add("C:\\T\\ONE.ISO", true);
  add("C:\\T\\TWO.ISO", false);
  runMenu(clickItem(kCloseCurve));
  ASSERT_FALSE(session().noGraphWindows);
  EXPECT_EQ(curveCount(), 1);
  EXPECT_EQ(currentCurve()->fileName, "C:\\T\\ONE.ISO");
  EXPECT_TRUE(redrawn());

  add("C:\\T\\THREE.ISO", true);
  runMenu(clickItem(kCloseWin));
  ASSERT_FALSE(session().noGraphWindows);
  EXPECT_EQ(currentCurve()->fileName, "C:\\T\\ONE.ISO");
  EXPECT_TRUE(redrawn());
}

TEST_F(CurveMenu, ClosingTheOnlyCurveOrWindowReleasesTheWindowListWithoutARedraw) {
  for (const int item : {kCloseCurve, kCloseWin}) {
    add("C:\\T\\ONE.ISO", true);
    runMenu(clickItem(item));
    EXPECT_TRUE(session().noGraphWindows) << item;
    EXPECT_EQ(session().windowList, nullptr) << item;
    EXPECT_FALSE(redrawn()) << item;
  }
}

TEST_F(CurveMenu, LoadTakesTheMemoryBaselineAndOpensTheLoadDialog) {
  add("C:\\T\\ONE.ISO", true);
  app::shell().memoryBaseline = 0;
  // The dialog's blue title bar is up until Esc closes it.
  runMenu(clickItem(1) + "wait 800\n" + "pixel 430 135 1\nkey Esc\nwait 300\n");
  EXPECT_NE(app::shell().memoryBaseline, 0u) << "the load took the baseline";
}

TEST_F(CurveMenu, EnterRunsTheItemTheArrowKeysReach) {
  curve::Curve& curve = add("C:\\T\\ONE.ISO", true);
  const bool before = curve.pointsOnly;
  // From "Parameters", Up seven times reaches "Line"; the pointer stays off the menu.
  std::string keys = "move 100 440\nwait 50\n";
  for (int i = 0; i < kLine; ++i) keys += "key Up\nwait 50\n";
  runMenu(keys + "key Enter\nwait 100\n");
  EXPECT_EQ(curve.pointsOnly, !before);
}

TEST_F(CurveMenu, AClickBesideTheItemsOrEscClosesTheMenuAndRunsNothing) {
  for (const std::string script :
       {"move 100 100\nwait 50\nclick left\nwait 100\n", "key Esc\nwait 100\n"}) {
    add("C:\\T\\ONE.ISO", true);
    add("C:\\T\\TWO.ISO", false);
    curve::Curve& curve = *currentCurve();
    const bool before = curve.pointsOnly;
    runMenu(script);
    EXPECT_EQ(curve.pointsOnly, before) << script;
    EXPECT_EQ(curveCount(), 2) << script;
    EXPECT_FALSE(redrawn()) << script;
    // The menu's background went back: the plot under it is cyan again.
    EXPECT_EQ(at(320, 390), 3) << script;
    disposeWindowList();
    disposeWindowList();
  }
}

}  // namespace
}  // namespace graph
