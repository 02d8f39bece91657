// The figure commands read imports (.TXT, .CSV, .XLSX) as the program does: as isotherms, or
// as deposition runs when told so, with the import's notices on standard error.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "figures/modulus_command.h"
#include "figures/plot_command.h"
#include "figures/record_loading.h"
#include "tests/support/program_run.h"
#include "tests/support/text_exports.h"

namespace figures {
namespace {

// Holds the tail of the line on standard error: the separator after the file's path, the notice
// itself and the newline. The tests put the command and path in front, or cut the notice out.
const std::string kNoTemperature =
    ": no temperature in the file: n uses 0 \u00B0C until one is entered in Edit\n";

class ImportLoading : public testing::Test {
 protected:
  // Runs before each test, giving each its own three files. All come from one run, so the forms
  // can be held to the same expectations.
  void SetUp() override {
    const test_support::ExportRun run = test_support::volmerRun(20, 2, 25, 12);
    folder.write("NOTEMP.CSV", test_support::withoutTemperature(run));
    folder.write("RUN.TXT", test_support::handMadeFile(run));
    folder.write("BOOK.XLSX", test_support::workbookExport(run));
  }
  std::string path(const std::string& name) const { return (folder / name).string(); }

  test_support::TempFolder folder;
  std::ostringstream out, err;
};

TEST_F(ImportLoading, EachFormReadsAsAnIsothermOrAsADepositionRunWhenToldSo) {
  for (const char* name : {"NOTEMP.CSV", "RUN.TXT", "BOOK.XLSX"}) {
    LoadedRecord isotherm;
    ASSERT_FALSE(loadRecord(path(name), isotherm)) << name;
    EXPECT_TRUE(isotherm.isIsotherm()) << name;
    EXPECT_EQ(isotherm.points.size(), 12u) << name;
    LoadedRecord run;
    // The third argument asks for a deposition run; the same file without it was read as an
    // isotherm just above.
    ASSERT_FALSE(loadRecord(path(name), run, true)) << name;
    EXPECT_FALSE(run.isIsotherm()) << name;
    EXPECT_TRUE(run.curve->isDeposition) << name;
    EXPECT_TRUE(run.notices.empty()) << name << ": a deposition run needs no temperature";
    // The choice changes the kind of record and its notices, not the points read.
    EXPECT_EQ(run.points, isotherm.points) << name;
  }
  LoadedRecord record;
  ASSERT_FALSE(loadRecord(path("NOTEMP.CSV"), record));
  // Drops the leading colon and space and the final newline, three characters in all, which leaves
  // the bare notice as the record stores it.
  EXPECT_EQ(record.notices,
            (std::vector<std::string>{kNoTemperature.substr(2, kNoTemperature.size() - 3)}))
      << "in UTF-8";
}

TEST_F(ImportLoading, PlotAndModulusTellTheNoticesAsInfoDoes) {
  // A notice does not make the command fail: the exit code stays 0 and the text goes to `err`.
  EXPECT_EQ(runPlotCommand({path("NOTEMP.CSV"), "-o", path("a.svg")}, err), 0);
  EXPECT_EQ(err.str(), "lbtrough plot: " + path("NOTEMP.CSV") + kNoTemperature);
  // The stream gathers the output of successive commands, so it is emptied before the next one is
  // checked.
  err.str("");
  EXPECT_EQ(runModulusCommand({path("NOTEMP.CSV")}, out, err), 0);
  // Only the beginning is compared, so further text from this command would not fail the test.
  EXPECT_TRUE(err.str().starts_with("lbtrough modulus: " + path("NOTEMP.CSV") + kNoTemperature))
      << err.str();
  err.str("");
  EXPECT_EQ(runPlotCommand({path("RUN.TXT"), "--deposition", "-o", path("b.svg")}, err), 0);
  EXPECT_EQ(err.str(), "");
  EXPECT_TRUE(folder.exists("b.svg"));
  // `err` needs no clearing here, as the check above found it empty.
  EXPECT_EQ(runModulusCommand({path("RUN.TXT"), "--deposition"}, out, err), 1)
      << "a deposition run has no modulus";
  EXPECT_NE(err.str().find("not an isotherm"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace figures
