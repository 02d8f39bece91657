// The graph window interaction of the whole program on the sample records, opened from the
// command line: the pressure–time record first, the isotherm shown.
#include <gtest/gtest.h>

#include "tests/app/menu_script.h"

namespace {

using menu_script::kEnterGraph;
using menu_script::pixel;
using test_support::runProgram;
using test_support::TempFolder;

class GraphRun : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.write("mofrel.cfg", "C:\\*.ISO\r\n");
    menu_script::copySample(folder, "RELAX.P_T", "RELAX.P_T");
    menu_script::copySample(folder, "STEARIC.ISO", "STEARIC.ISO");
  }
  test_support::ProgramRun run(const std::string& script) {
    return runProgram(folder, script, {"RELAX.P_T", "STEARIC.ISO"});
  }
  TempFolder folder;
};

// The isotherm's A 15 … 47 view: a grid line at column 134 and the curve at (143, 100);
// zoomed to A 23 … 33 and Π 20 … 50 the grid lies at column 108 and the curve is out of view.
const std::string kWholeView = pixel(134, 100, 8) + pixel(108, 100, 3) + pixel(143, 100, 14);
const std::string kZoomedView = pixel(108, 100, 8) + pixel(134, 100, 3) + pixel(143, 100, 3);
// From where kEnterGraph leaves the pointer.
const std::string kZoomDrag =
    "press left\nwait 50\nmove 201 101\nwait 50\nmove 350 300\nwait 50\nrelease left\n"
    "wait 1500\n";
const std::string kQuit = "move 300 479\nwait 800\nkey Ctrl+X\nwait 300\n";

TEST_F(GraphRun, ADraggedRectangleZoomsAndTheHeldRightButtonGoesBack) {
  const auto result = run(kEnterGraph + kWholeView + kZoomDrag + kZoomedView +
                          "press right\nwait 300\nrelease right\nwait 1500\n" + kWholeView + kQuit);
  EXPECT_EQ(result.status, 0) << result.errors;
}

TEST_F(GraphRun, TabShowsTheNextWindowAfterTheLastTheFirst) {
  // The pressure–time window has its grid at column 115 and none at 134.
  const auto result = run(kEnterGraph + "key Tab\nwait 1500\n" + pixel(115, 100, 8) +
                          pixel(134, 100, 3) + "key Tab\nwait 1500\n" + kWholeView + kQuit);
  EXPECT_EQ(result.status, 0) << result.errors;
}

TEST_F(GraphRun, ThePointerOnTheBottomRowGivesTheScreenBackToTheMainBar) {
  // While the graph has the pointer the bar is hidden; back on it, "File" is highlighted.
  const auto result = run(kEnterGraph + pixel(10, 462, 7) + "move 300 479\nwait 800\n" +
                          pixel(10, 462, 1) + "key Ctrl+X\nwait 300\n");
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_EQ(folder.read("mofrel.cfg"), "C:\\*.ISO\r\n") << "the program ended through the bar";
}

}  // namespace
