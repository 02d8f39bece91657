// The File and Calibrate pull-downs of the main bar and their commands.
#include <gtest/gtest.h>

#include "tests/app/menu_script.h"
#include "tests/support/print_case.h"

namespace {

using menu_script::dialogTitle;
using menu_script::kLeaveGraph;
using menu_script::kOpenFileMenu;
using menu_script::pixel;
using menu_script::runFileItem;
using test_support::runProgram;
using test_support::TempFolder;

class MenuRun : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.write("mofrel.cfg", "D:\\*.*\r\n");
    menu_script::copySample(folder, "STEARIC.ISO", "data/STEARIC.ISO");
    menu_script::copySample(folder, "RELAX.P_T", "data/RELAX.P_T");
  }
  test_support::ProgramRun run(const std::string& script) {
    return runProgram(folder, script, {"--drive", "D=" + (folder / "data").string()});
  }
  TempFolder folder;
};

// The rows of the dialog's file list: RELAX.P_T, then STEARIC.ISO.
// Each leaves the graph window that Open runs for the File pull-down.
const std::string kOpenIsotherm =
    kOpenFileMenu + "key Enter\nwait 800\nkey Down\nwait 200\nkey Enter\nwait 1500\n" + kLeaveGraph;
const std::string kOpenTimeRecord =
    kOpenFileMenu + "key Enter\nwait 800\nkey Enter\nwait 1500\n" + kLeaveGraph;
const std::string kEnd = "key Esc\nwait 300\nkey Ctrl+X\nwait 300\n";

// Calibrate opened from the main bar with the keyboard after File was closed.
const std::string kOpenCalibrate = "key Esc\nwait 300\nkey Right\nwait 100\nkey Enter\nwait 300\n";

struct ItemCase {
  const char* item;
  int index;
  bool opensTheDialog;
};

class WithoutAWindow : public MenuRun, public ::testing::WithParamInterface<ItemCase> {};

void PrintTo(const ItemCase& c, std::ostream* os) {
  test_support::printCase(c.item, os);
}

TEST_P(WithoutAWindow, OnlyOpenAndTableOfOpenTheDialog) {
  const auto result = run(kOpenFileMenu + runFileItem(GetParam().index) +
                          dialogTitle(GetParam().opensTheDialog ? 1 : 0) + kEnd);
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_EQ(folder.read("mofrel.cfg"), "D:\\*.*\r\n");
}

INSTANTIATE_TEST_SUITE_P(Items, WithoutAWindow,
                         ::testing::Values(ItemCase{"Open", 0, true}, ItemCase{"Save", 1, false},
                                           ItemCase{"SaveAs", 2, false},
                                           ItemCase{"CloseAll", 3, false},
                                           ItemCase{"TableOf", 4, true}),
                         [](const auto& info) { return std::string(info.param.item); });

TEST_F(MenuRun, CloseAllDisposesEveryWindowAndShowsTheSplash) {
  // Two windows, Close all, then Open makes a window again.
  const auto result =
      run(kOpenIsotherm + "key Enter\nwait 800\nkey Enter\nwait 1500\n" + pixel(100, 30, 3) +
          kLeaveGraph + runFileItem(3) + pixel(100, 30, 0) +
          pixel(10, 382, 1) +  // the pull-down is back, "Close all" highlighted
          "key Down\nwait 100\nkey Down\nwait 100\nkey Down\nwait 100\n"
          "key Enter\nwait 800\n" +
          dialogTitle() + "key Enter\nwait 1500\n" + pixel(100, 30, 3) + kLeaveGraph + kEnd);
  EXPECT_EQ(result.status, 0) << result.errors;
}

TEST_F(MenuRun, RightInTheFilePullDownMovesToCalibrateWithoutOpeningIt) {
  const auto result = run(kOpenFileMenu + pixel(10, 445, 1) + "key Right\nwait 1000\n" +
                          pixel(10, 445, 0) +   // the pull-down is gone
                          pixel(125, 462, 1) +  // "Calibrate" highlighted
                          pixel(40, 462, 7) +   // "File" raised again
                          pixel(100, 445, 0) +  // and Calibrate's pull-down not open
                          "key Ctrl+X\nwait 300\n");
  EXPECT_EQ(result.status, 0) << result.errors;
}

TEST_F(MenuRun, ThePointerOnCalibrateClosesTheFilePullDownAndOpensCalibrate) {
  const auto result =
      run(kOpenFileMenu + pixel(10, 445, 1) + "move 80 468\nwait 800\n" + pixel(10, 445, 0) +
          pixel(100, 445, 1) + "move 300 100\nwait 200\n" + kEnd);
  EXPECT_EQ(result.status, 0) << result.errors;
}

// "Time Scale" lies at (47, 437); the unit bar right of it starts with "second" at x = 140.
TEST_F(MenuRun, WithAnAreaPressureWindowTimeScaleAnswersEnterOnly) {
  const auto result = run(kOpenIsotherm + kOpenCalibrate + "move 90 446\nwait 600\n" +
                          pixel(145, 445, 3) + "click left\nwait 500\n" + pixel(145, 445, 3) +
                          "move 300 100\nwait 200\nkey Enter\nwait 400\n" + pixel(145, 445, 1) +
                          "key Esc\nwait 300\n" + kEnd);
  EXPECT_EQ(result.status, 0) << result.errors;
}

TEST_F(MenuRun, WithATimeWindowTheTimeScaleBarSetsTheUnit) {
  const auto result = run(kOpenTimeRecord + kOpenCalibrate + "move 90 446\nwait 600\n" +
                          pixel(145, 445, 1) +  // rested on: the bar is open
                          "move 300 100\nwait 200\nkey Right\nwait 100\nkey Enter\nwait 1000\n" +
                          pixel(206, 445, 1) + pixel(145, 445, 7) + pixel(100, 30, 3) +
                          "key Esc\nwait 300\n" + kEnd);
  EXPECT_EQ(result.status, 0) << result.errors;
}

}  // namespace
