// The file dialog's right-button file menu, used from the File pull-down of the whole program
// on a data folder mapped as D:.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/menu_script.h"
#include "tests/support/curve_files.h"

namespace {

using menu_script::dialogTitle;
using menu_script::kOpenFileMenu;
using test_support::runProgram;
using test_support::TempFolder;

// A right click on the file list's top row, then a click on item i of the menu that opens
// there (stacked upward from the row, 21 pixels apart).
std::string fileMenuItem(int item) {
  return "move 150 214\nwait 300\nclick right\nwait 300\nmove 170 " +
         std::to_string(214 - 22 - 21 * item + 9) + "\nwait 200\nclick left\nwait 400\n";
}

TEST(FileManagerRun, RenamesAndDeletesFilesThroughTheDialog) {
  TempFolder folder;
  folder.write("mofrel.cfg", "D:\\*.ISO\r\n");
  for (const char* name : {"data/A.ISO", "data/B.ISO", "data/C.ISO"}) {
    test_support::writeCurveFile(folder, name, curve::CurveKind::ISO,
                                 test_support::isothermPoints(20));
  }
  const std::string a = folder.read("data/A.ISO");
  const std::string c = folder.read("data/C.ISO");
  std::string script = kOpenFileMenu + "key Enter\nwait 800\n" + dialogTitle();
  // A.ISO becomes KEPT.ISO; the list then starts with B.ISO, which is deleted after "Ok".
  script += fileMenuItem(1);
  for (int i = 0; i < 5; ++i) script += "key Del\nwait 50\n";
  script += "type KEPT.ISO\nwait 200\nkey Enter\nwait 500\n";
  script += fileMenuItem(0) + "key Enter\nwait 500\n" + dialogTitle();
  script += "move 300 100\nwait 200\nkey Esc\nwait 300\nkey Esc\nwait 300\nkey Ctrl+X\nwait 300\n";
  const auto result = runProgram(folder, script, {"--drive", "D=" + (folder / "data").string()});

  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_FALSE(folder.exists("data/A.ISO"));
  EXPECT_EQ(folder.read("data/KEPT.ISO"), a);
  EXPECT_FALSE(folder.exists("data/B.ISO"));
  EXPECT_EQ(folder.read("data/C.ISO"), c);
  EXPECT_EQ(result.errors.find("tone 700 "), std::string::npos) << result.errors;
}

}  // namespace
