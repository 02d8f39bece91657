/*
 * Checks the pooling of repeated isotherms into a mean curve with its spread, first on the library
 * call and then through the command. The inputs are computed straight lines, so the expected mean,
 * deviation and count at a pressure follow from the offsets alone. The command tests write the
 * same three curves to disk in SetUp, run on those paths and read the result back from standard
 * output or from the written record.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "figures/record_loading.h"
#include "studies/average_command.h"
#include "studies/replicate_average.h"
#include "tests/studies/command_fixture.h"
#include "tests/studies/study_records.h"

namespace studies {
namespace {

using studies_test::PointValues;

// A replicate A = 20 + offset − 0.1·Π recorded from Π = from to to in steps of step.
std::vector<PointValues> replicate(double offset, double from, double to, double step) {
  std::vector<PointValues> points;
  // Π is computed from the index, not summed, so rounding does not build up; the 1e-9 keeps an end
  // point that rounding puts just above to. From 2 to 25 in steps of 0.23 this gives 101 points, i
  // = 0 to 100.
  for (int i = 0; from + i * step <= to + 1e-9; ++i) {
    const double pi = from + i * step;
    // The time is the index and the trough area is 100 − Π, so both can be worked out again from a
    // pressure when the mean curve is checked.
    points.push_back({static_cast<float>(20 + offset - 0.1 * pi), static_cast<float>(pi),
                      static_cast<float>(i), static_cast<float>(100 - pi), 21});
  }
  return points;
}

// Three replicates 1 Å² apart, each on a pressure grid of its own and over a range of its own.
std::vector<std::vector<PointValues>> replicates() {
  return {replicate(-1, 0, 30, 0.37), replicate(0, 1, 40, 0.5), replicate(1, 2, 25, 0.23)};
}

TEST(ReplicateAverage, PoolsTheReplicatesWhereTwoOrMoreReachAPressure) {
  ReplicateAverage average;
  ASSERT_FALSE(averageReplicates(replicates(), 0.5, average));
  const ResultTable& t = average.table;
  EXPECT_EQ(t.titles, (std::vector<std::string>{"pi", "A_mean", "A_sd", "A_sem", "n"}));
  ASSERT_FALSE(t.rows.empty());
  // From 1 mN/m (the first two) up to 29.5 (the last multiple below the first one's 29.97).
  EXPECT_DOUBLE_EQ(*t.rows.front()[0], 1);
  EXPECT_DOUBLE_EQ(*t.rows.back()[0], 29.5);
  // (29.5 − 1) / 0.5 + 1 = 58, both ends counted.
  EXPECT_EQ(t.rows.size(), 58u);
  for (const auto& row : t.rows) {
    const double pi = *row[0];
    // Below 2 only the curves offset by −1 and 0 are there, and above 25 the same two again: mean
    // offset −0.5, deviation √0.5. From 2 to 25 all three count, with mean offset 0 and deviation
    // 1, the form that divides by n − 1.
    const int n = pi < 2 ? 2 : pi <= 25 ? 3 : 2;
    ASSERT_EQ(*row[4], n) << pi;
    const double meanOffset = n == 3 ? 0 : pi < 2 ? -0.5 : -0.5;
    const double sd = n == 3 ? 1 : std::sqrt(0.5);
    EXPECT_NEAR(*row[1], 20 + meanOffset - 0.1 * pi, 1e-5) << pi;
    EXPECT_NEAR(*row[2], sd, 1e-5) << pi;
    EXPECT_NEAR(*row[3], sd / std::sqrt(n), 1e-5) << pi;
  }
  // The mean curve takes t, S and T from the first replicate reaching the pressure.
  ASSERT_EQ(average.meanCurve.size(), t.rows.size());
  // Index 18 is Π = 1 + 18 · 0.5 = 10.
  const PointValues& at10 = average.meanCurve[18];
  EXPECT_EQ(at10.pressure, 10);
  EXPECT_NEAR(at10.area, 19, 1e-5);
  EXPECT_NEAR(at10.troughArea, 90, 1e-4);
  // The first replicate reaches Π 10 between its points 27 (9.99) and 28 (10.36), so the time is
  // interpolated to about 27.03.
  EXPECT_NEAR(at10.time, 10 / 0.37, 1e-4);
}

TEST(ReplicateAverage, RefusesWhatItCannotPool) {
  ReplicateAverage average;
  const std::vector<std::vector<PointValues>> one{replicate(0, 0, 10, 1)};
  EXPECT_EQ(*averageReplicates(one, 0.5, average), "two replicates or more are needed");
  const std::vector<std::vector<PointValues>> apart{replicate(0, 0, 10, 1),
                                                    replicate(0, 12, 20, 1)};
  EXPECT_NE(averageReplicates(apart, 0.5, average)->find("do not overlap"), std::string::npos);
  // The pooled range of about 29 mN/m in steps of 1e-6 would make some 29 million rows, far over
  // the limit.
  EXPECT_NE(averageReplicates(replicates(), 1e-6, average)->find("more than 1000000 pressures"),
            std::string::npos);
  const std::vector<std::vector<PointValues>> flat{replicate(0, 0, 10, 1), {}};
  EXPECT_EQ(*averageReplicates(flat, 0.5, average), "replicate 2 has no compression part");
}

class AverageCommand : public studies_test::CommandTest<runAverageCommand> {
 protected:
  void SetUp() override {
    const auto all = replicates();
    for (std::size_t r = 0; r < all.size(); ++r) {
      const std::string name = "R" + std::to_string(r + 1) + ".ISO";
      test_support::writeCurveFile(folder, name, curve::CurveKind::ISO, all[r],
                                   [&](curve::Curve& c) {
                                     // The headers differ from file to file so that a test can
                                     // tell which replicate's header the mean record takes over.
                                     c.header.molarMass = static_cast<float>(300 + r);
                                     c.texts[0] = "Replicate " + std::to_string(r + 1);
                                   });
      paths.push_back((folder / name).string());
    }
  }
  std::vector<std::string> with(std::vector<std::string> more) {
    std::vector<std::string> args = paths;
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }
  std::vector<std::string> paths;
};

TEST_F(AverageCommand, WritesTheTableAndTheMeanAsARecordTheProgramReads) {
  const std::string mean = (folder / "MEAN.ISO").string();
  ASSERT_EQ(run(with({"--step", "1", "--record", mean, "--decimal-comma"})), 0) << err.str();
  const auto rows = studies_test::rowsOf(out.str());
  // One title line and Π 1 to 29 in steps of 1. So rows[10] is Π 10, while the record, which has
  // no title line, holds it at points[9].
  ASSERT_EQ(rows.size(), 1u + 29u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"pi", "A_mean", "A_sd", "A_sem", "n"}));
  EXPECT_EQ(rows[10][0], "10");
  EXPECT_EQ(rows[10][4], "3");
  EXPECT_EQ(rows[10][2].substr(0, 4), "1,00");

  figures::LoadedRecord record;
  ASSERT_FALSE(figures::loadRecord(mean, record));
  ASSERT_TRUE(record.isIsotherm());
  ASSERT_EQ(record.points.size(), 29u);
  EXPECT_NEAR(record.points[9].area, 19, 1e-5);
  EXPECT_EQ(record.points[9].pressure, 10);
  EXPECT_EQ(record.curve->header.molarMass, 300);
  EXPECT_EQ(record.curve->texts[0], "Replicate 1");
  EXPECT_EQ(record.curve->texts[9], "mean of R1.ISO, R2.ISO, R3.ISO");
}

TEST_F(AverageCommand, RefusesWhatItCannotDoAndWritesNothing) {
  test_support::writeCurveFile(folder, "RUN.DPS", curve::CurveKind::DPS, replicate(0, 0, 10, 1));
  // R1 ends at 29.97 mN/m, so a curve from 50 to 60 shares no pressure with it.
  test_support::writeCurveFile(folder, "FAR.ISO", curve::CurveKind::ISO, replicate(0, 50, 60, 1));
  folder.write("OLD.ISO", "old");
  const std::string table = (folder / "t.tsv").string();
  const studies_test::Refusal cases[] = {
      {{paths[0]}, 2, "two replicates or more are needed"},
      {with({"--step", "0"}), 2, "--step wants a pressure step above 0"},
      {with({"--step", "1,5"}), 2, "--step wants"},
      {with({"--record", (folder / "MEAN.TXT").string()}), 2, "OUT.ISO"},
      {with({"--record", (folder / "OLD.ISO").string()}), 2, "only under a new name"},
      {with({"-o", paths[1]}), 1, "it is named as a record"},
      {{paths[0], (folder / "RUN.DPS").string(), "-o", table}, 1, "not an isotherm"},
      {{paths[0], (folder / "FAR.ISO").string(), "-o", table}, 1, "do not overlap"},
  };
  expectRefusals(cases);
  EXPECT_FALSE(folder.exists("t.tsv"));
  EXPECT_FALSE(folder.exists("MEAN.TXT"));
  EXPECT_EQ(folder.read("OLD.ISO"), "old");
}

}  // namespace
}  // namespace studies
