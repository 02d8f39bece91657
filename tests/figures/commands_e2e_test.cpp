// The two commands run as a user runs them: the program's binary with the words on its line.
#include <gtest/gtest.h>

#include <string>

#include "tests/figures/png_image.h"
#include "tests/support/program_run.h"

namespace {

using test_support::CommandRun;
using test_support::runCommand;

// The literals around the macro join at compile time, and the single quotes keep a samples path
// with spaces together as one word.
const std::string kStearic = "'" LBTROUGH_SAMPLES "/STEARIC.ISO'";

TEST(FigureCommands, PlotAndModulusRunFromTheCommandLine) {
  test_support::TempFolder folder;
  // The output name is relative, and the picture is then read from the temporary folder, so the
  // command has to run there.
  const CommandRun plot = runCommand(folder, "plot " + kStearic + " -o fig.png --dpi 72");
  ASSERT_EQ(plot.status, 0) << plot.errors;
  const auto image = figures_test::readPng((folder / "fig.png").string());
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 340);

  const CommandRun modulus = runCommand(folder, "modulus " + kStearic + " -o mod.tsv");
  ASSERT_EQ(modulus.status, 0) << modulus.errors;
  // Calling rfind with position 0 tries only the start of the text, so a result of 0 means that
  // the output begins with these words.
  EXPECT_EQ(modulus.out.rfind("STEARIC.ISO: Cs⁻¹ max ", 0), 0u) << modulus.out;
  EXPECT_EQ(folder.read("mod.tsv").rfind("A, Å²\tΠ, mN/m\tCs⁻¹, mN/m\n", 0), 0u);

  // Without -o the command fails with status 2 and prints its usage as an error, whereas usage
  // asked for with --help goes to normal output with status 0.
  const CommandRun bad = runCommand(folder, "plot " + kStearic);
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.errors.find("usage: lbtrough plot"), std::string::npos);

  const CommandRun help = runCommand(folder, "plot --help");
  EXPECT_EQ(help.status, 0) << help.errors;
  EXPECT_EQ(help.out.rfind("usage: lbtrough plot FILE...", 0), 0u) << help.out;
}

TEST(FigureCommands, AreDescribedInTheHelp) {
  test_support::TempFolder folder;
  const CommandRun help = runCommand(folder, "--help");
  ASSERT_EQ(help.status, 0);
  for (const char* text :
       {"lbtrough plot FILE...", "lbtrough modulus FILE...", "--y Pi|S|A|modulus|PiA", "--dpi N",
        "--size WxH", "--smooth N", "--decimal-comma"})
    EXPECT_NE(help.out.find(text), std::string::npos) << text;
}

}  // namespace
