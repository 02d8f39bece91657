// Opening text exports from the command line: an instrument export opens straight into its
// window, and a file with a line that holds no point says so in a notice first.
#include <gtest/gtest.h>

#include "tests/support/program_run.h"
#include "tests/support/text_exports.h"

namespace {

using test_support::runProgram;
using test_support::TempFolder;

std::string pixel(int x, int y, int colour) {
  return "pixel " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(colour) +
         "\n";
}

const test_support::ExportRun kRun = test_support::volmerRun(20, 2, 25, 40);

TEST(TextExportRun, AnInstrumentExportOpensWithoutANotice) {
  TempFolder folder;
  folder.write("EXPORT.TXT", test_support::instrumentExport(kRun));
  // Enter answers "Isoterm"; the window is drawn at once.
  const auto run =
      runProgram(folder, "wait 500\nkey Enter\nwait 800\n" + pixel(100, 30, 3), {"EXPORT.TXT"});
  EXPECT_EQ(run.status, 0) << run.errors;
}

TEST(TextExportRun, TheLinesPassedOverAreToldBeforeTheWindowIsDrawn) {
  TempFolder folder;
  folder.write("TRAILER.TXT", test_support::titledWithTrailer(kRun));
  // "1 line without a point was passed over": 38 characters, a notice box from (161, 230) to
  // (487, 268), its white text area ending at x 484.
  const std::string script = "wait 500\nkey Enter\nwait 800\n" + pixel(481, 250, 15) +
                             pixel(400, 236, 7) + pixel(100, 30, 0) + "key Enter\nwait 800\n" +
                             pixel(100, 30, 3);
  const auto run = runProgram(folder, script, {"TRAILER.TXT"});
  EXPECT_EQ(run.status, 0) << run.errors;
}

}  // namespace
