/*
 * Checks how a run of compressions and expansions is split into cycles and what is computed for
 * them: areas at a reference pressure, loop area and energy, and loss. The runs are built from
 * straight branches, so the loops have areas that can be worked out by hand. The command tests
 * write the same three cycles to a file and check the printed table, the figure and the refusals.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "studies/hysteresis_command.h"
#include "studies/hysteresis_loops.h"
#include "tests/studies/command_fixture.h"
#include "tests/studies/study_records.h"

namespace studies {
namespace {

using studies_test::PointValues;

// Compression Π = 0.8·(a0 − A) (0 above a0) from A 100 down to 50 in steps of 0.5 Å², then,
// unless it is the last, the drop to 90 % of that pressure with the barriers standing and the
// expansion back to 100 at 90 % of it: a loop of area 0.1 · 0.8 · (a0 − 50)² / 2.
void addCycle(std::vector<PointValues>& points, double a0, bool expansion) {
  const auto pressure = [&](double area) { return std::max(0.0, 0.8 * (a0 - area)); };
  // A following cycle starts at i = 1, since the expansion before it already ended at A 100; the
  // first compression gives 101 points, later ones 100. This holds only after a cycle with an
  // expansion.
  for (int i = points.empty() ? 0 : 1; i <= 100; ++i) {
    const double area = 100 - 0.5 * i;
    points.push_back({static_cast<float>(area), static_cast<float>(pressure(area)),
                      static_cast<float>(points.size()), 0, 22});
  }
  if (!expansion) return;
  for (int i = 0; i <= 100; ++i) {
    const double area = 50 + 0.5 * i;
    points.push_back({static_cast<float>(area), static_cast<float>(0.9 * pressure(area)),
                      static_cast<float>(points.size()), 0, 22});
  }
}

std::vector<PointValues> threeCycles() {
  std::vector<PointValues> points;
  addCycle(points, 100, true);
  addCycle(points, 98, true);
  addCycle(points, 98, false);
  return points;
}

TEST(HysteresisLoops, GivesEachCycleItsLoopAndItsLoss) {
  HysteresisLoops loops;
  ASSERT_FALSE(analyseHysteresis(threeCycles(), std::nullopt, loops));
  EXPECT_EQ(loops.table.titles,
            (std::vector<std::string>{"cycle", "pi_max", "A_min", "A_comp", "A_exp", "loop_area",
                                      "loop_energy", "loss"}));
  // Half the lowest maximum, 0.8 · 48 = 38.4.
  EXPECT_NEAR(loops.referencePressure, 19.2, 1e-5);
  ASSERT_EQ(loops.table.rows.size(), 3u);
  const auto& one = loops.table.rows[0];
  const auto& two = loops.table.rows[1];
  const auto& last = loops.table.rows[2];
  EXPECT_EQ(*one[0], 1);
  EXPECT_NEAR(*one[1], 40, 1e-5);
  EXPECT_EQ(*one[2], 50);
  // On compression 100 − 19.2 / 0.8 = 76. The expansion's slope is 0.9 · 0.8 = 0.72, so it is at
  // 19.2 when A is 73.33.
  EXPECT_NEAR(*one[3], 100 - 19.2 / 0.8, 1e-4);
  EXPECT_NEAR(*one[4], 100 - 19.2 / 0.72, 1e-4);
  EXPECT_NEAR(*one[5], 0.1 * 0.8 * 50 * 50 / 2, 1e-3);
  // 1 Å²·mN/m is 10⁻²³ J per molecule, or 6.02214076 J/mol, so a loop of 100 gives about 602
  // J/mol.
  EXPECT_NEAR(*one[6], 6.02214076 * 100, 1e-2);
  EXPECT_EQ(*one[7], 0);
  EXPECT_NEAR(*two[5], 0.1 * 0.8 * 48 * 48 / 2, 1e-3);
  EXPECT_NEAR(*two[7], 100 * (76 - 74) / 76.0, 1e-4);
  // The last compression has no expansion: its loop cells are empty, its loss is there.
  EXPECT_TRUE(last[3] && !last[4] && !last[5] && !last[6]);
  // Loss is counted from the first cycle's 76, not from the cycle before: the third has the same
  // 74 as the second and still shows 2.63 %.
  EXPECT_NEAR(*last[7], 100 * 2 / 76.0, 1e-4);
}

// Noise far below 1 % of the area span makes no turn; an expansion that runs above the
// compression gives a negative loop.
TEST(HysteresisLoops, NoiseMakesNoTurnAndTheSignFollowsTheBranches) {
  std::vector<PointValues> points;
  addCycle(points, 100, true);
  // The ripple swings over 0.2 Å² in all, under 1 % of the 50 Å² span (0.5 Å²), so the run must
  // still count as one cycle.
  for (std::size_t i = 0; i < points.size(); ++i)
    points[i].area += static_cast<float>(0.1 * std::sin(3.0 * static_cast<double>(i)));
  HysteresisLoops loops;
  ASSERT_FALSE(analyseHysteresis(points, 10, loops));
  ASSERT_EQ(loops.table.rows.size(), 1u);
  EXPECT_NEAR(*loops.table.rows[0][5], 100, 1.5);

  std::vector<PointValues> above;
  addCycle(above, 100, true);
  // Points 0 to 100 are the compression. From 101 on, 0.9 of its pressure becomes 1.1, so the loop
  // keeps its size and changes sign: −0.1 · 0.8 · 50² / 2 = −100.
  for (std::size_t i = 101; i < above.size(); ++i) above[i].pressure *= 1.1f / 0.9f;
  ASSERT_FALSE(analyseHysteresis(above, 10, loops));
  EXPECT_NEAR(*loops.table.rows[0][5], -100, 1e-3);
}

class HysteresisCommand : public studies_test::CommandTest<runHysteresisCommand> {};

TEST_F(HysteresisCommand, PrintsTheTableAndDrawsTheCycles) {
  studies_test::writeIsotherm(folder, "LOOP.HYS", threeCycles());
  const std::string path = (folder / "LOOP.HYS").string();
  ASSERT_EQ(
      run({path, "--at", "20", "--figure", (folder / "loop.svg").string(), "--decimal-comma"}), 0)
      << err.str();
  EXPECT_NE(err.str().find("LOOP.HYS: 3 cycles, areas read at Π 20 mN/m"), std::string::npos);
  const auto rows = studies_test::rowsOf(out.str());
  ASSERT_EQ(rows.size(), 4u);
  // 100 − 20 / 0.8 = 75 is a whole number, so the decimal comma is looked for in the second
  // cycle's loss, 2 / 75 or 2.67 %.
  EXPECT_EQ(rows[1][3], "75");
  EXPECT_EQ(rows[3][4], "");
  EXPECT_EQ(rows[3][5], "");
  EXPECT_NE(rows[2][7].find(','), std::string::npos);
  EXPECT_NE(folder.read("loop.svg").find("<svg"), std::string::npos);
}

TEST_F(HysteresisCommand, RefusesWhatItCannotDo) {
  studies_test::writeIsotherm(folder, "LOOP.HYS", threeCycles());
  // The same points under another ending: the file name alone decides here that this is no
  // hysteresis run.
  studies_test::writeIsotherm(folder, "LOOP.ISO", threeCycles());
  const std::string path = (folder / "LOOP.HYS").string();
  const std::string table = (folder / "t.tsv").string();
  // The highest pressure in the run is 40 mN/m, so no cycle gets to 90.
  const studies_test::Refusal cases[] = {
      {{}, 2, "no record named"},
      {{path, "--at", "-3"}, 2, "--at wants a pressure above 0"},
      {{path, "--at"}, 2, "--at wants"},
      {{path, "--figure", (folder / "x.HYS").string()}, 2, "must end in .svg"},
      {{path, "-o", path}, 1, "it is named as a record"},
      {{(folder / "LOOP.ISO").string(), "-o", table}, 1, "not a hysteresis run"},
      {{path, "--at", "90", "-o", table}, 1, "no cycle reaches Π 90 mN/m"},
  };
  expectRefusals(cases);
  EXPECT_FALSE(folder.exists("t.tsv"));
}

}  // namespace
}  // namespace studies
