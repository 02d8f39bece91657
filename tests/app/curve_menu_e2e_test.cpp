// The curve menu of the whole program on the sample isotherm opened from the command line: a
// short right click in the plot opens the Ax menu over the graph.
#include <gtest/gtest.h>

#include "tests/app/menu_script.h"

namespace {

using menu_script::kEnterGraph;
using menu_script::pixel;
using test_support::runProgram;
using test_support::TempFolder;

class CurveMenuRun : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.write("mofrel.cfg", "C:\\*.ISO\r\n");
    menu_script::copySample(folder, "STEARIC.ISO", "STEARIC.ISO");
  }
  test_support::ProgramRun run(const std::string& script) {
    return runProgram(folder, script, {"STEARIC.ISO"});
  }
  TempFolder folder;
};

// A short right click at (300, 400): the Ax menu hangs up from there, "Parameters" at the
// bottom, its items 21 rows apart, "Close Win" the seventh and "Line" the eighth.
const std::string kOpenMenu =
    "move 300 400\nwait 50\npress right\nwait 50\nrelease right\n"
    "wait 500\n";
const std::string kCloseWin = "move 306 258\nwait 100\nclick left\nwait 1500\n";
const std::string kLine = "move 306 237\nwait 100\nclick left\nwait 1500\n";
const std::string kQuit = "move 300 479\nwait 800\nkey Ctrl+X\nwait 300\n";
// The isotherm is drawn as a line through (143, 100).
const std::string kCurveShown = pixel(143, 100, 14);

TEST_F(CurveMenuRun, CloseWinClosesTheOnlyWindowAndGivesTheScreenBackToTheBar) {
  // The splash comes back in place of the graph. The menu's "Line" item lies over the plot at (306,
  // 237), blue when the pointer is on it.
  const auto result = run(kEnterGraph + kCurveShown + pixel(10, 462, 7) + kOpenMenu +
                          "move 306 237\nwait 100\n" + pixel(340, 237, 1) + kCloseWin +
                          pixel(143, 100, 0) + pixel(10, 462, 1) + "key Ctrl+X\nwait 300\n");
  EXPECT_EQ(result.status, 0) << result.errors;
}

TEST_F(CurveMenuRun, LineRedrawsTheCurveAsDots) {
  const auto result = run(kEnterGraph + kCurveShown + kOpenMenu + kLine + pixel(143, 100, 3) +
                          kOpenMenu + kLine + kCurveShown + kQuit);
  EXPECT_EQ(result.status, 0) << result.errors;
}

}  // namespace
