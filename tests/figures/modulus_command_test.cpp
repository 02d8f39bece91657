/*
 * The tests call runModulusCommand in the test process with string streams in place of standard
 * output and standard error, then compare its exit code, its texts and the table it writes with
 * expected values. Where exact numbers matter, the same sample record is loaded with loadRecord
 * and put through compressionModulus, modulusMaximum and analyseModulus, so the command is held to
 * the library's own results. The exit codes checked are 0 for success, 1 when a record or the
 * table fails, and 2 for a refused command line. Tables go to a temporary folder owned by the
 * fixture.
 */
#include "figures/modulus_command.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "figures/compression_modulus.h"
#include "figures/modulus_table.h"
#include "figures/record_loading.h"
#include "tests/support/program_run.h"
#include "tests/support/tsv_rows.h"

namespace figures {
namespace {

const std::string kSamples = LBTROUGH_SAMPLES;

using test_support::rowsOf;

class ModulusCommand : public testing::Test {
 protected:
  // Both streams are emptied first, so after several runs in one test the assertions see the texts
  // of the last run only.
  int run(const std::vector<std::string>& args) {
    out.str(""), err.str("");
    return runModulusCommand(args, out, err);
  }
  test_support::TempFolder folder;
  std::ostringstream out, err;
};

TEST_F(ModulusCommand, WritesTheTableOfTheCompressionPartAndASummaryLine) {
  const std::string table = (folder / "s.tsv").string();
  ASSERT_EQ(run({kSamples + "/STEARIC.ISO", "-o", table}), 0) << err.str();
  LoadedRecord record;
  ASSERT_FALSE(loadRecord(kSamples + "/STEARIC.ISO", record));
  // kNoSmoothing matches the command line above, which has no --smooth. With any other setting the
  // values would differ from the table.
  const std::vector<ModulusPoint> expected = compressionModulus(record.points, kNoSmoothing);

  const auto rows = rowsOf(folder.read("s.tsv"));
  // One header row comes before the points. The check is fatal because the loop below indexes rows
  // by the number of expected points.
  ASSERT_EQ(rows.size(), expected.size() + 1);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"A, Å²", "Π, mN/m", "Cs⁻¹, mN/m"}));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(rows[i + 1].size(), 3u);
    // The cells are compared exactly as floats, so the table has to print enough digits for the
    // same float to come back.
    EXPECT_EQ(std::stof(rows[i + 1][0]), expected[i].point.area);
    EXPECT_EQ(std::stof(rows[i + 1][1]), static_cast<float>(expected[i].pressure));
    EXPECT_EQ(std::stof(rows[i + 1][2]), static_cast<float>(expected[i].modulus));
  }
  // The 1 is the lower pressure bound, the same one the summary line names as Π ≥ 1 mN/m when
  // --pi-min is not given.
  const ModulusPoint top = modulusMaximum(expected, 1)->point;
  EXPECT_EQ(top.point.area, 23.2f);
  const ModulusResult result = analyseModulus(record.points, ModulusRequest{});
  ASSERT_TRUE(result.liftOffArea);
  // The modulus and the lift-off area are formatted from computed values, with one and two
  // decimals, while Π 16.85 and A 23.20 are fixed texts for this sample. A change of a default
  // bound or of the wording fails here.
  EXPECT_EQ(out.str(), "STEARIC.ISO: Cs⁻¹ max " + fixedText(top.modulus, 1, DecimalMark::point) +
                           " mN/m at Π 16.85 mN/m, A 23.20 Å²: condensed (searched at Π ≥ 1 "
                           "mN/m); lift-off at A " +
                           fixedText(*result.liftOffArea, 2, DecimalMark::point) +
                           " Å² (Π > 0.5 mN/m)\n");
}

TEST_F(ModulusCommand, PutsRecordsSideBySideWithDecimalCommas) {
  const std::string table = (folder / "both.tsv").string();
  ASSERT_EQ(run({kSamples + "/STEARIC.ISO", kSamples + "/ARACHID.TXT", "--decimal-comma",
                 "--smooth", "7", "-o", table}),
            0)
      << err.str();
  const auto rows = rowsOf(folder.read("both.tsv"));
  ASSERT_GT(rows.size(), 2u);
  EXPECT_EQ(rows[0][0], "STEARIC.ISO A, Å²");
  EXPECT_EQ(rows[0][3], "ARACHID.TXT A, Å²");
  // Each record takes three columns and a short record is padded, so two records give six cells in
  // the header and in every data row.
  for (const auto& row : rows) ASSERT_EQ(row.size(), 6u);
  // A whole number is written without decimals, so there is no comma to find in this cell. The
  // next row is used to look for one.
  EXPECT_EQ(rows[1][0], "46");
  EXPECT_NE(rows[2][0].find(','), std::string::npos);
  // The shorter record leaves its cells empty.
  EXPECT_EQ(rows.back()[3], "");
  EXPECT_NE(out.str().find("ARACHID.TXT: Cs⁻¹ max "), std::string::npos);
  EXPECT_NE(out.str().find(" mN/m at Π "), std::string::npos);
}

TEST_F(ModulusCommand, ReportsRecordsItCannotDoAndStillDoesTheOthers) {
  // The good record stands last, so its summary shows that the two failures before it did not end
  // the run. The exit code is still 1.
  ASSERT_EQ(
      run({kSamples + "/DIPS.DPS", (folder / "NONE.ISO").string(), kSamples + "/STEARIC.ISO"}), 1);
  EXPECT_NE(err.str().find("DIPS.DPS: not an isotherm"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("NONE.ISO: "), std::string::npos) << err.str();
  // Searching backwards from position 0 can only match at the very start, so this also shows that
  // the failed records put nothing on standard output.
  EXPECT_EQ(out.str().rfind("STEARIC.ISO: Cs⁻¹ max", 0), 0u) << out.str();
}

TEST_F(ModulusCommand, SaysSoWhenTheTableCannotBeWritten) {
  // The subfolder is never created, so the file cannot be opened for writing.
  ASSERT_EQ(run({kSamples + "/STEARIC.ISO", "-o", (folder / "missing" / "t.tsv").string()}), 1);
  EXPECT_NE(err.str().find("cannot write"), std::string::npos);
  EXPECT_NE(out.str().find("STEARIC.ISO: Cs⁻¹ max"), std::string::npos);
}

// The bound keeps the search off the noise at low pressure and is named; a maximum at its edge
// is warned about on standard error.
TEST_F(ModulusCommand, NamesTheBoundsAndWarnsOfAMaximumAtTheEdge) {
  ASSERT_EQ(
      run({kSamples + "/STEARIC.ISO", "--pi-min", "20", "--lift-off", "2", "--decimal-comma"}), 0)
      << err.str();
  EXPECT_NE(out.str().find("(searched at Π ≥ 20 mN/m); lift-off at A "), std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find(" Å² (Π > 2 mN/m)"), std::string::npos);
  // A bound of 56 leaves only the top of the curve to search, and the largest modulus found there
  // sits at the bound. That is a warning, so the exit code stays 0.
  ASSERT_EQ(run({kSamples + "/STEARIC.ISO", "--pi-min", "56"}), 0);
  EXPECT_NE(err.str().find("warning: the maximum lies at the edge"), std::string::npos);
  // A bound above every pressure of the record leaves nothing to search. This counts as a result,
  // told on standard output with exit code 0.
  ASSERT_EQ(run({kSamples + "/STEARIC.ISO", "--pi-min", "100"}), 0);
  EXPECT_NE(out.str().find("no point of the compression part at Π ≥ 100 mN/m"), std::string::npos);
}

struct BadLine {
  // Used as the suffix of the test's name, so it must be unique in the suite and hold only
  // letters, digits and underscores.
  std::string name;
  std::vector<std::string> args;
};

void PrintTo(const BadLine& c, std::ostream* os) {
  *os << c.name;
}

class ModulusCommandLine : public testing::TestWithParam<BadLine> {};

TEST_P(ModulusCommandLine, IsRefusedWithTheUsage) {
  std::ostringstream out, err;
  // The tests create no A.ISO, and a record that cannot be loaded gives 1. A 2 therefore shows
  // that the line was refused for its options.
  EXPECT_EQ(runModulusCommand(GetParam().args, out, err), 2);
  EXPECT_NE(err.str().find("usage: lbtrough modulus"), std::string::npos);
  EXPECT_EQ(out.str(), "");
}

// Each line breaks one rule. A window of 7 with order 5 fails on the order alone, since 7 is odd
// and above 5, while 3 with order 3 fails because the window must be larger than the order.
INSTANTIATE_TEST_SUITE_P(
    Lines, ModulusCommandLine,
    testing::Values(BadLine{"no_file", {}}, BadLine{"even_window", {"A.ISO", "--smooth", "4"}},
                    BadLine{"window_of_one", {"A.ISO", "--smooth", "1"}},
                    BadLine{"window_not_a_number", {"A.ISO", "--smooth", "5x"}},
                    BadLine{"window_missing", {"A.ISO", "--smooth"}},
                    BadLine{"output_missing", {"A.ISO", "-o"}},
                    BadLine{"unknown_option", {"A.ISO", "--fast"}},
                    BadLine{"order_of_five", {"A.ISO", "--smooth", "7", "--order", "5"}},
                    BadLine{"order_without_smoothing", {"A.ISO", "--order", "3"}},
                    BadLine{"window_not_above_order", {"A.ISO", "--smooth", "3", "--order", "3"}},
                    BadLine{"bound_not_a_number", {"A.ISO", "--pi-min", "one"}},
                    BadLine{"lift_off_missing", {"A.ISO", "--lift-off"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace figures
