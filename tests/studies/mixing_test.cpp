/*
 * Checks the excess area and excess energy of mixtures against the two pure components. The curves
 * are made from closed formulas with a chosen excess, so the analysis has to give back what was
 * put in. Records and mole fractions are matched by position, x = 1 being component 1 and x = 0
 * component 2, and the result rows run through the pressures of one record before the next. The
 * command tests run curves of the same kind from files.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "studies/mixing_command.h"
#include "studies/mixing_series.h"
#include "tests/studies/command_fixture.h"
#include "tests/studies/study_records.h"

namespace studies {
namespace {

using studies_test::PointValues;

// The pure components' areas, curved in Π.
double pureOne(double pi) {
  return 20 + 30 * std::exp(-pi / 5);
}
double pureTwo(double pi) {
  return 40 + 20 * std::exp(-pi / 8);
}

// A mixture of mole fraction x with the excess area c·x·(1 − x) at every pressure, on the
// pressure grid 0, 0.25, 0.5 … 35 that the pure components share, from Π = start on.
std::vector<PointValues> mixture(double x, double c, double start = 0) {
  std::vector<PointValues> points;
  for (int i = 0; i <= 140; ++i) {
    const double pi = 0.25 * i;
    // Skipping the point but still counting i keeps the remaining times and pressures on the
    // shared grid.
    if (pi < start) continue;
    // With x = 0.5 and c = 4 the last term is 1 Å²; for the pure components it is 0, whatever c
    // is.
    const double area = x * pureOne(pi) + (1 - x) * pureTwo(pi) + c * x * (1 - x);
    points.push_back(
        {static_cast<float>(area), static_cast<float>(pi), static_cast<float>(i), 0, 20});
  }
  return points;
}

const std::vector<double> kFractions{1, 0.75, 0.5, 0.25, 0};

struct ExcessCase {
  const char* name;
  double c;
};

// GoogleTest finds this function through the argument's namespace and prints the case by its name;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const ExcessCase& c, std::ostream* os) {
  *os << c.name;
}

class MixingExcess : public testing::TestWithParam<ExcessCase> {};

// An ideal mixture gives no excess; a constant excess c·x(1 − x) gives A_exc = c·x(1 − x) and
// G_exc = N_A·10⁻²³·c·x(1 − x)·(Π − Π_low), here from Π_low = 0.5 where one mixture starts.
TEST_P(MixingExcess, IsTheExcessTheMixturesWereMadeWith) {
  const double c = GetParam().c;
  std::vector<std::vector<PointValues>> records;
  // Only the x = 0.5 curve starts at Π 0.5, the others at 0. The integral needs all curves, so its
  // lower limit must come out as 0.5.
  for (const double x : kFractions) records.push_back(mixture(x, c, x == 0.5 ? 0.5 : 0));
  MixingSeries series;
  ASSERT_FALSE(analyseMixing(records, {kFractions, {}, std::nullopt}, series));
  EXPECT_EQ(series.from, 0.5);
  EXPECT_EQ(series.table.titles,
            (std::vector<std::string>{"x", "pi", "A", "A_ideal", "A_exc", "G_exc"}));
  // With no pressures asked for, six are used for each record: 5 to 30 in steps of 5.
  ASSERT_EQ(series.table.rows.size(), kFractions.size() * 6);
  for (const auto& row : series.table.rows) {
    const double x = *row[0], pi = *row[1];
    const double excess = c * x * (1 - x);
    EXPECT_NEAR(*row[2], x * pureOne(pi) + (1 - x) * pureTwo(pi) + excess, 1e-4) << x << " " << pi;
    EXPECT_NEAR(*row[4], excess, 1e-4) << x << " " << pi;
    // For c = 4, x = 0.5 and Π 10 this is 6.02214076 · 1 · 9.5, about 57.2 J/mol.
    EXPECT_NEAR(*row[5], 6.02214076 * excess * (pi - 0.5), 2e-3) << x << " " << pi;
  }
}

// The last argument turns the case's name into the end of the test's name, so the names must be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Mixtures, MixingExcess,
                         testing::Values(ExcessCase{"Ideal", 0}, ExcessCase{"Expanded", 4},
                                         ExcessCase{"Condensed", -6}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where Π is not monotonic the area is read at the last crossing: a mixture with a noise spike
// in Π gives the area of the same mixture without it, even at a pressure the spike passes
// through (7 mN/m).
TEST(MixingSeries, ReadsANoisyCurveAtItsLastCrossing) {
  std::vector<PointValues> spiked = mixture(0.5, 2);
  // The spike makes the curve pass 7 three times: up between points 19 and 20, down between 20 and
  // 21, and at point 28, the crossing that counts.
  spiked[20].pressure = 9;  // at Π 5 a spike up to 9 mN/m, then back to 5.25
  MixingSeries plain, noisy;
  const std::vector<std::vector<PointValues>> clean{mixture(1, 0), mixture(0.5, 2), mixture(0, 0)};
  const std::vector<std::vector<PointValues>> spikedSet{mixture(1, 0), spiked, mixture(0, 0)};
  const MixingRequest request{{1, 0.5, 0}, {3, 7, 20}, std::nullopt};
  ASSERT_FALSE(analyseMixing(clean, request, plain));
  ASSERT_FALSE(analyseMixing(spikedSet, request, noisy));
  // Rows 3 to 5 are the middle record at Π 3, 7 and 20.
  for (std::size_t row = 3; row < 6; ++row)
    EXPECT_DOUBLE_EQ(*noisy.table.rows[row][2], *plain.table.rows[row][2]) << row;
  // G_exc is compared at Π 3 only, below the spike; the integrals up to 7 and 20 run across it.
  EXPECT_DOUBLE_EQ(*noisy.table.rows[3][5], *plain.table.rows[3][5]);
}

TEST(MixingSeries, LeavesOutPressuresNotEveryCurveReachesAndNamesThem) {
  std::vector<std::vector<PointValues>> records{mixture(1, 0), mixture(0.5, 1), mixture(0, 0)};
  // 89 points are indices 0 to 88, and 88 · 0.25 = 22.
  records[1].resize(89);  // up to 22 mN/m
  MixingSeries series;
  ASSERT_FALSE(analyseMixing(records, {{1, 0.5, 0}, {}, std::nullopt}, series));
  EXPECT_EQ(series.pressures, (std::vector<double>{5, 10, 15, 20}));
  ASSERT_EQ(series.notices.size(), 2u);
  EXPECT_EQ(series.notices[0],
            "G_exc is integrated from Π 0 mN/m, the highest of the curves' "
            "lowest pressures");
  EXPECT_EQ(series.notices[1], "left out above 22 mN/m, where not every curve reaches: 25, 30");
  // While some pressures are in range the others are only named in a notice; when none is, the
  // analysis refuses.
  EXPECT_NE(analyseMixing(records, {{1, 0.5, 0}, {25, 30}, std::nullopt}, series)
                ->find("no pressure asked for lies between 0 and 22 mN/m"),
            std::string::npos);
  EXPECT_NE(
      analyseMixing(records, {{1, 0.5, 0}, {}, -1.0}, series)->find("--from -1 mN/m lies below"),
      std::string::npos);
}

class MixingCommand : public studies_test::CommandTest<runMixingCommand> {
 protected:
  void SetUp() override {
    // The files follow the order of kFractions, so paths[0] is x = 1, paths[2] is x = 0.5 and
    // paths[4] is x = 0; the command lines below rely on this.
    for (std::size_t i = 0; i < kFractions.size(); ++i) {
      const std::string name = "M" + std::to_string(i) + ".ISO";
      studies_test::writeIsotherm(folder, name, mixture(kFractions[i], 3));
      paths.push_back((folder / name).string());
    }
  }
  std::vector<std::string> paths;
};

TEST_F(MixingCommand, WritesTheTableAndTheFigure) {
  std::vector<std::string> args{"--x",         "1,0.75,0.5,0.25,0",
                                "--pressures", "10,20",
                                "--from",      "2",
                                "-o",          (folder / "mix.tsv").string(),
                                "--figure",    (folder / "mix.svg").string()};
  args.insert(args.end(), paths.begin(), paths.end());
  ASSERT_EQ(run(args), 0) << err.str();
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str().find("G_exc is integrated from Π 2 mN/m\n"), std::string::npos) << err.str();
  const auto rows = studies_test::rowsOf(folder.read("mix.tsv"));
  // One title line and 5 records at 2 pressures. x = 0.5 is the third record, so it has rows 5 and
  // 6, and row 6 is Π 20.
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"x", "pi", "A", "A_ideal", "A_exc", "G_exc"}));
  EXPECT_EQ(rows[6][0], "0.5");
  EXPECT_EQ(rows[6][1], "20");
  EXPECT_NEAR(std::stod(rows[6][4]), 0.75, 1e-4);
  // The excess is 3 · 0.5 · 0.5 = 0.75 at all pressures, integrated from the 2 given with --from
  // up to 20, hence the 18.
  EXPECT_NEAR(std::stod(rows[6][5]), 6.02214076 * 0.75 * 18, 2e-3);
  EXPECT_NE(folder.read("mix.svg").find("<svg"), std::string::npos);
}

TEST_F(MixingCommand, RefusesWhatItCannotDoAndWritesNothing) {
  test_support::writeCurveFile(folder, "RUN.P_T", curve::CurveKind::P_T, mixture(0.5, 0));
  const std::string table = (folder / "t.tsv").string();
  // The curves end at 35 mN/m, so 50 is out of reach, and the table named with -o must not appear.
  const studies_test::Refusal cases[] = {
      {{paths[0], paths[4]}, 2, "--x X1,X2,... is needed"},
      {{"--x", "1,0,0.5", paths[0], paths[4]}, 2, "3 mole fractions for 2 records"},
      {{"--x", "1,0.5", paths[0], paths[2]}, 2, "the pure component 2 (x = 0) is missing"},
      {{"--x", "0.5,0", paths[2], paths[4]}, 2, "the pure component 1 (x = 1) is missing"},
      {{"--x", "1,1.5,0", paths[0], paths[2], paths[4]}, 2, "outside 0 to 1"},
      {{"--x", "1,a,0", paths[0], paths[2], paths[4]}, 2, "--x wants"},
      {{"--x", "1,0", paths[0], paths[4], "--pressures", "5,x"}, 2, "--pressures wants"},
      {{"--x", "1,0", paths[0], paths[4], "-o", paths[0]}, 1, "it is named as a record"},
      {{"--x", "1,0.5,0", paths[0], (folder / "RUN.P_T").string(), paths[4], "-o", table},
       1,
       "not an isotherm"},
      {{"--x", "1,0", paths[0], paths[4], "--pressures", "50", "-o", table},
       1,
       "no pressure asked for"},
  };
  expectRefusals(cases);
  EXPECT_FALSE(folder.exists("t.tsv"));
}

}  // namespace
}  // namespace studies
