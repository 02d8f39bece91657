// The axis quantity menu of the whole program on the sample isotherm: the press in the
// top-left corner opens the y menu and choosing "S" redraws the window over the trough area.
#include <gtest/gtest.h>

#include "tests/app/menu_script.h"

namespace {

using menu_script::pixel;
using test_support::runProgram;
using test_support::TempFolder;

// The isotherm's Π axis has grid rows 42, 80, …; the trough area axis (S 100 … 290) rows
// 50, 95, ….
const std::string kPressureAxis = pixel(302, 42, 8) + pixel(302, 50, 3);
const std::string kTroughAreaAxis = pixel(302, 42, 3) + pixel(302, 50, 8);
// The y menu's "A", highlighted, and "S" two items above it; the left margin without them.
const std::string kMenuOpen = pixel(10, 145, 1) + pixel(10, 103, 7) + pixel(25, 145, 7);
const std::string kMenuGone = pixel(10, 145, 7);

TEST(AxisMenuRun, TheTopLeftCornerOpensTheYMenuAndChoosingSRedrawsTheWindow) {
  TempFolder folder;
  folder.write("mofrel.cfg", "C:\\*.ISO\r\n");
  menu_script::copySample(folder, "STEARIC.ISO", "STEARIC.ISO");
  const std::string enterGraph = "wait 500\nmove 200 100\nwait 50\nclick left\nwait 300\n";
  const std::string openMenu = "move 20 10\nwait 50\nclick left\nwait 500\n";
  const std::string chooseS = "move 11 101\nwait 50\nclick left\nwait 1500\n";
  const std::string quit = "move 300 479\nwait 800\nkey Ctrl+X\nwait 300\n";
  const auto result = runProgram(folder,
                                 enterGraph + kPressureAxis + openMenu + kMenuOpen + chooseS +
                                     kMenuGone + kTroughAreaAxis + quit,
                                 {"STEARIC.ISO"});
  EXPECT_EQ(result.status, 0) << result.errors;
}

}  // namespace
