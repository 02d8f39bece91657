// Closing the window wherever the program is: the loops open at the time unwind and the
// program ends as Ctrl+X ends it at the main bar, writing its configuration.
#include <gtest/gtest.h>

#include "tests/app/menu_script.h"

namespace {

using test_support::runProgram;
using test_support::TempFolder;

struct Place {
  const char* name;
  std::string reach;              // from the main bar, after the start notice
  bool withRecord;                // the isotherm sample is named on the command line
  std::string written = "*\r\n";  // the configuration written at the end
};

void PrintTo(const Place& p, std::ostream* os) {
  *os << p.name;
}

class CloseRequest : public ::testing::TestWithParam<Place> {};

TEST_P(CloseRequest, EndsTheProgramFromWhereverItIs) {
  TempFolder folder;
  std::vector<std::string> arguments;
  if (GetParam().withRecord) {
    menu_script::copySample(folder, "STEARIC.ISO", "STEARIC.ISO");
    arguments.push_back("STEARIC.ISO");
  }
  // No configuration: the notice is dismissed, and a line is written at the end.
  const auto run = runProgram(
      folder,
      "wait 300\nkey Esc\nwait 300\n" + GetParam().reach + "close\nwait 3000\nshot never.png\n",
      arguments);
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_FALSE(folder.exists("never.png")) << "still running after the close";
  EXPECT_EQ(folder.read("mofrel.cfg"), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Places, CloseRequest,
    ::testing::Values(
        Place{"MainBar", "", false},
        Place{"FilePullDown", "move 300 100\nwait 100\nkey Enter\nwait 300\n", false},
        // The dialog, left as Esc leaves it, set the directory it showed.
        Place{"FileDialog", "move 300 100\nwait 100\nkey Enter\nwait 300\nkey Enter\nwait 800\n",
              false, "C:\\*\r\n"},
        Place{"QuitQuestion", "move 150 468\nclick left\nwait 300\n", false},
        Place{"MemoryNotice", "move 300 100\npress left\npress right\nwait 300\n", false},
        Place{"Graph", "move 300 200\nclick left\nwait 300\n", true},
        Place{"ZoomDrag",
              "move 300 200\nclick left\nwait 300\npress left\nmove 250 250\nwait 300\n", true},
        Place{"CurveMenu", "move 300 200\nclick left\nwait 300\nclick right\nwait 500\n", true}));

}  // namespace
