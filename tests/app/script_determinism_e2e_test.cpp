/*
 * Runs the program headless on scripts and judges it from outside, by screenshot bytes, exit
 * status and error text.
 */
#include <gtest/gtest.h>

#include "tests/support/program_run.h"

namespace {

using test_support::runProgram;
using test_support::TempFolder;

TEST(HeadlessRun, TheSameScriptGivesTheSameScreenshotBytes) {
  const std::string script =
      "wait 150\nmove 150 468\nwait 40\nclick left\nwait 250\nmove 300 200\nkey Right\n"
      "type m\nwait 120\nshot shot.png\nkey Esc\nwait 100\nkey Ctrl+X\nwait 100\n";
  std::string first;
  for (int run = 0; run < 2; ++run) {
    // A new folder for each pass keeps the second run from finding anything the first one wrote,
    // so the script and configuration are the same both times.
    TempFolder folder;
    folder.write("mofrel.cfg", "*\r\n");
    const auto result = runProgram(folder, script);
    ASSERT_EQ(result.status, 0) << result.errors;
    const std::string shot = folder.read("shot.png");
    ASSERT_GT(shot.size(), 100u);
    if (run == 0) {
      first = shot;
    } else {
      EXPECT_TRUE(shot == first) << "the second run drew a different screen";
    }
  }
}

TEST(HeadlessRun, AMalformedScriptLineEndsWithStatusTwoNamingIt) {
  TempFolder folder;
  const auto result = runProgram(folder, "wait 10\nwiggle 3\n");
  EXPECT_EQ(result.status, 2);
  // "wiggle" stands on the second line, so lines are counted from one.
  EXPECT_NE(result.errors.find("line 2"), std::string::npos) << result.errors;
}

}  // namespace
