#include <gtest/gtest.h>

#include "tests/support/curve_files.h"
#include "tests/support/program_run.h"

namespace {

using test_support::runProgram;
using test_support::TempFolder;

TEST(CommandLineFiles, Explore) {
  TempFolder folder;
  folder.write("mofrel.cfg", "*\r\n");
  test_support::writeCurveFile(folder, "ISO1.ISO", curve::CurveKind::ISO,
                               test_support::isothermPoints());
  const auto run = runProgram(folder, "wait 500\nshot /tmp/plot_explore.png\n", {"ISO1.ISO"});
  EXPECT_EQ(run.status, 0) << run.errors;
}

}  // namespace
