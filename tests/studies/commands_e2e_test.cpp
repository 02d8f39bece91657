// The analysis commands run as a user runs them: the program's binary on the sample records.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/program_run.h"

namespace {

using test_support::CommandRun;
using test_support::runCommand;

// The single quotes keep a samples directory with spaces in it one word of the command line.
// LBTROUGH_SAMPLES must be a string literal, as it is joined to its neighbours at compile time.
std::string sample(const std::string& name) {
  return "'" LBTROUGH_SAMPLES "/" + name + "'";
}

TEST(AnalysisCommands, RunOnTheSamplesFromTheCommandLine) {
  test_support::TempFolder folder;
  struct Case {
    std::string words;
    std::string startsWith;
  };
  const Case cases[] = {
      {"fit " + sample("STEARIC.ISO") + " --ax 24,21 --json", "{\"Ax\":24.689207,"},
      {"average " + sample("STEARIC.ISO") + " " + sample("ARACHID.TXT") + " --step 10",
       "pi\tA_mean\tA_sd\tA_sem\tn\n10\t"},
      {"mixing --x 1,0 " + sample("STEARIC.ISO") + " " + sample("ARACHID.TXT"),
       "x\tpi\tA\tA_ideal\tA_exc\tG_exc\n1\t5\t"},
      {"hysteresis " + sample("CYCLES.HYS") + " --figure cycles.pdf",
       "cycle\tpi_max\tA_min\tA_comp\tA_exp\tloop_area\tloop_energy\tloss\n1\t45.02\t48\t"},
      {"relax " + sample("RELAX.P_T") + " -o relax.tsv", "RELAX.P_T: S (S0 200 cm², t0 60 s)"},
  };
  for (const Case& c : cases) {
    const CommandRun run = runCommand(folder, c.words);
    EXPECT_EQ(run.status, 0) << c.words << "\n" << run.errors;
    // rfind from position 0 can match only at the start, so this is a prefix test; whatever the
    // command prints after it is left open.
    EXPECT_EQ(run.out.rfind(c.startsWith, 0), 0u) << c.words << "\n" << run.out;
  }
  // The commands were given bare file names, so finding the files here also shows that they ran
  // inside the temporary folder.
  EXPECT_EQ(folder.read("cycles.pdf").rfind("%PDF", 0), 0u);
  EXPECT_EQ(folder.read("relax.tsv").rfind("t\tS_rel\tpi_rel\n0\t1\t", 0), 0u);

  // fit's JSON carries the numbers info prints for the sample's stored pick at the same areas.
  const CommandRun info = runCommand(folder, "info " + sample("STEARIC.ISO"));
  const CommandRun fit = runCommand(folder, "fit " + sample("STEARIC.ISO") + " --ax 21,24 --json");
  for (const auto& [infoKey, fitKey] : {std::pair{"\"result1\": ", "\"Ax\":"},
                                        {"\"result2\": ", "\"compressibility\":"},
                                        {"\"result3\": ", "\"expansionModulus\":"},
                                        {"\"result4\": ", "\"dPidA\":"}}) {
    const std::size_t at = info.out.find(infoKey);
    // Without the key the slice below would start at a meaningless place, so the test stops here.
    ASSERT_NE(at, std::string::npos) << infoKey;
    const std::size_t from = at + std::string(infoKey).size();
    // Takes the text from the key to the next comma or line end, so the numbers are compared as
    // printed. A result1 of 24.689207 must turn up as Ax with the same digits and a comma, which
    // keeps a shorter number from matching the start of a longer one.
    const std::string value = info.out.substr(from, info.out.find_first_of(",\n", from) - from);
    EXPECT_NE(fit.out.find(std::string(fitKey) + value + ","), std::string::npos)
        << fitKey << value << "\n"
        << fit.out;
  }

  const CommandRun wrong = runCommand(folder, "relax " + sample("STEARIC.ISO"));
  EXPECT_EQ(wrong.status, 1);
  EXPECT_NE(wrong.errors.find("not a pressure-time record"), std::string::npos);
}

}  // namespace
