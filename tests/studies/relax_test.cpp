/*
 * Checks how the loss of trough area and pressure is measured on a record held after t0, first by
 * calling the analysis directly and then through the command. All the tests draw on one synthetic
 * record whose decay laws are known, so the expected times and rates follow from formulas. The
 * command tests write it as a curve file in a temporary folder, run the command in-process and
 * compare exit status, both output streams and the files left behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "studies/relax_command.h"
#include "studies/relaxation.h"
#include "tests/studies/command_fixture.h"
#include "tests/studies/study_records.h"

namespace studies {
namespace {

using studies_test::PointValues;

constexpr double kRate = 1e-4;          // S = S0·exp(−k·t), per second
constexpr double kPressureFall = 2e-6;  // Π = Π0·(1 − c·t): c·100·3600 = 0.72 %/h

// A record held for 3000 s after t0 = 10 s; before t0 the barriers still move.
std::vector<PointValues> relaxationPoints() {
  std::vector<PointValues> points;
  for (int i = 0; i <= 3010; ++i) {
    const double t = i - 10.0;
    PointValues p;
    p.time = static_cast<float>(i);
    // Before t0 S runs from 290 to 299 cm², then drops to 200 at t = 0, so earlier points wrongly
    // taken in would spoil the results visibly.
    p.troughArea = static_cast<float>(t < 0 ? 300 + t : 200 * std::exp(-kRate * t));
    p.pressure = static_cast<float>(t < 0 ? 20 : 30 * (1 - kPressureFall * t));
    p.area = p.troughArea / 8;
    points.push_back(p);
  }
  return points;
}

// The header values are set after the points are filled in, so they can disagree with them: 0
// leaves a reference missing, and t0 may lie past the end.
void writeRelaxation(const test_support::TempFolder& folder, const std::string& name, float s0,
                     float pi0, float t0) {
  test_support::writeCurveFile(folder, name, curve::CurveKind::P_T, relaxationPoints(),
                               [&](curve::Curve& c) {
                                 c.header.troughAreaRef = s0;
                                 c.header.pressureRef = pi0;
                                 c.header.timeZero = t0;
                               });
}

TEST(Relaxation, ExponentialLossGivesItsTimesAndALinearOneItsRate) {
  const std::vector<PointValues> points = relaxationPoints();
  curve::ExperimentHeader header;
  header.troughAreaRef = 200;
  header.pressureRef = 30;
  header.timeZero = 9.5f;  // moved to the first point at or after it, t = 10 s
  Relaxation r;
  ASSERT_FALSE(analyseRelaxation(points, header, 10, r));
  EXPECT_EQ(r.timeZero, 10);
  EXPECT_TRUE(r.notices.empty());
  EXPECT_EQ(r.table.titles, (std::vector<std::string>{"t", "S_rel", "pi_rel"}));
  // 3011 points less the 10 before t0; the table's time counts from t0.
  ASSERT_EQ(r.table.rows.size(), 3001u);
  EXPECT_EQ(*r.table.rows[0][0], 0);
  EXPECT_DOUBLE_EQ(*r.table.rows[0][1], 1);
  // Areas are stored as floats, which near 181 cm² round by up to 8e-6, or 4e-8 of S0.
  EXPECT_NEAR(*r.table.rows[1000][1], std::exp(-kRate * 1000), 1e-7);

  // The exact time is 512.93 s, between two points a second apart, so taking the next point, 513
  // s, would miss the tolerance.
  EXPECT_NEAR(*r.area.fivePercentTime, std::log(1 / 0.95) / kRate, 0.05);
  EXPECT_NEAR(*r.area.tenPercentTime, std::log(1 / 0.90) / kRate, 0.05);
  // The line through the last ten minutes has the slope of the curve at their middle.
  const double expectedRate = kRate * std::exp(-kRate * 2700) * 100 * 3600;
  EXPECT_NEAR(*r.area.percentPerHour, expectedRate, 1e-3 * expectedRate);
  EXPECT_NEAR(*r.pressure.percentPerHour, kPressureFall * 100 * 3600, 1e-3);
  // Π has lost just 0.6 % after 3000 s, so neither time exists and both stay empty.
  EXPECT_FALSE(r.pressure.fivePercentTime);
  EXPECT_FALSE(r.pressure.tenPercentTime);
}

class RelaxCommand : public studies_test::CommandTest<runRelaxCommand> {};

TEST_F(RelaxCommand, PrintsALineForSAndOneForPiAndWritesTheTable) {
  writeRelaxation(folder, "HOLD.P_T", 200, 30, 10);
  const std::string table = (folder / "hold.tsv").string();
  ASSERT_EQ(run({(folder / "HOLD.P_T").string(), "-o", table, "--window", "5"}), 0) << err.str();
  std::istringstream lines(out.str());
  std::string s, pi, more;
  std::getline(lines, s), std::getline(lines, pi);
  EXPECT_FALSE(std::getline(lines, more));
  // The start and end of the line are compared, leaving the rate between them unchecked; it
  // depends on the window, unlike that of the linear Π.
  EXPECT_EQ(s.rfind("HOLD.P_T: S (S0 200 cm², t0 10 s) loss ", 0), 0u) << s;
  EXPECT_NE(s.find(" over the last 5 min; 5 % lost at 513 s, 10 % lost at 1054 s"),
            std::string::npos)
      << s;
  EXPECT_EQ(pi,
            "HOLD.P_T: Π (Π0 30 mN/m, t0 10 s) loss 0.720 %/h over the last 5 min; 5 % lost "
            "at -, 10 % lost at -");
  const auto rows = studies_test::rowsOf(folder.read("hold.tsv"));
  // The title row and 3001 points.
  ASSERT_EQ(rows.size(), 3002u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"t", "S_rel", "pi_rel"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"0", "1", "1"}));
  // Its own table from before is replaced.
  ASSERT_EQ(run({(folder / "HOLD.P_T").string(), "-o", table}), 0) << err.str();
}

TEST_F(RelaxCommand, TakesAMissingReferenceFromThePointAtT0) {
  // Zero references count as missing; the point at t0 holds 200 and 30, the values the other tests
  // give.
  writeRelaxation(folder, "HOLD.P_T", 0, 0, 10);
  ASSERT_EQ(run({(folder / "HOLD.P_T").string(), "--decimal-comma"}), 0) << err.str();
  EXPECT_NE(err.str().find("the record holds no S0; S0 is S at t0, 200 cm²"), std::string::npos);
  EXPECT_NE(err.str().find("the record holds no Π0; Π0 is Π at t0, 30 mN/m"), std::string::npos);
  EXPECT_NE(out.str().find("loss 0,720 %/h"), std::string::npos) << out.str();
}

TEST_F(RelaxCommand, RefusesWhatItCannotDo) {
  writeRelaxation(folder, "HOLD.P_T", 200, 30, 10);
  writeRelaxation(folder, "LATE.P_T", 200, 30, 5000);
  // The same points under another kind, so the refusal rests on the kind alone.
  studies_test::writeIsotherm(folder, "ISO.ISO", relaxationPoints());
  folder.write("old.tsv", "kept");
  folder.write("old.tsv.png", "kept");
  const std::string hold = (folder / "HOLD.P_T").string();
  // Status 2 goes with unusable arguments, 1 with files that cannot be read from or written to as
  // asked.
  const studies_test::Refusal cases[] = {
      {{}, 2, "no record named"},
      {{hold, "--window", "0"}, 2, "--window wants a number of minutes above 0"},
      {{hold, "--window", "ten"}, 2, "--window wants"},
      {{hold, "-o", hold}, 1, "it is named as a record"},
      {{hold, "-o", (folder / "old.tsv").string()},
       1,
       "it exists and is not a table of this command"},
      {{hold, "--figure", (folder / "old.tsv.png").string()}, 1, "not a figure"},
      {{hold, "--figure", (folder / "f.jpg").string()}, 2, "must end in .svg, .pdf or .png"},
      {{(folder / "ISO.ISO").string(), "-o", (folder / "new.tsv").string()},
       1,
       "not a pressure-time record"},
      {{(folder / "LATE.P_T").string(), "-o", (folder / "new.tsv").string()},
       1,
       "no point at or after t0 = 5000 s"},
  };
  expectRefusals(cases);
  EXPECT_EQ(folder.read("old.tsv"), "kept");
  EXPECT_EQ(folder.read("old.tsv.png"), "kept");
  EXPECT_FALSE(folder.exists("f.jpg"));
  // Two refused records name this output, so nothing may be created before the record is accepted.
  EXPECT_FALSE(folder.exists("new.tsv"));
}

}  // namespace
}  // namespace studies
