// Leaving the program once a curve has a results table: the table's screen parts go with the
// program's windows, before the machine they draw on.
#include <gtest/gtest.h>

#include "tests/app/menu_script.h"

namespace {

using test_support::runProgram;
using test_support::TempFolder;

struct Exit {
  const char* name;
  std::string keys;  // from the main bar, the Calc Ax table open
};

void PrintTo(const Exit& e, std::ostream* os) {
  *os << e.name;
}

class ExitWithTable : public ::testing::TestWithParam<Exit> {};

TEST_P(ExitWithTable, EndsWithStatusZeroAndWritesTheConfiguration) {
  TempFolder folder;
  menu_script::copySample(folder, "STEARIC.ISO", "STEARIC.ISO");
  folder.write("mofrel.cfg", "*\r\n");
  // Calc Ax from the curve menu, one pair picked, the picks ended, back to the main bar.
  const std::string table =
      "wait 1500\nmove 300 250\nwait 200\nclick left\nwait 400\nclick right\nwait 600\n"
      "key Up\nwait 120\nkey Up\nwait 120\nkey Enter\nwait 800\nmove 200 250\nwait 300\n"
      "click right\nwait 600\nmove 300 479\nwait 400\nkey Esc\nwait 300\n";
  const auto run =
      runProgram(folder, table + GetParam().keys + "wait 3000\nshot never.png\n", {"STEARIC.ISO"});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_FALSE(folder.exists("never.png")) << "still running";
  EXPECT_EQ(folder.read("mofrel.cfg"), "*\r\n");
}

INSTANTIATE_TEST_SUITE_P(Ways, ExitWithTable,
                         ::testing::Values(Exit{"CtrlX", "key Ctrl+X\n"},
                                           Exit{"Close", "close\n"}));

}  // namespace
