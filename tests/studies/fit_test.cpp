/*
 * Checks the line fits made between two areas (--ax) or two pressures (--am), their standard
 * errors and the command around them. Synthetic curves with a fixed ripple give residuals that
 * repeat from run to run, and the sample record ties the results to the pick stored in it. Curves
 * are written to a temporary folder and read back before they are fitted, so the values are those
 * that survive the file's number format. The saving test compares files byte by byte.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "figures/modulus_table.h"
#include "figures/record_loading.h"
#include "studies/fit_command.h"
#include "studies/pick_fit.h"
#include "tests/studies/command_fixture.h"
#include "tests/studies/study_records.h"

namespace studies {
namespace {

using studies_test::PointValues;

const std::string kSamples = LBTROUGH_SAMPLES;

// A straight stretch Π = 3·(42 − A) with a fixed ripple, from A 40 down to 30 Å².
std::vector<PointValues> noisyLine() {
  std::vector<PointValues> points;
  // Areas in steps of 0.5 are exact in single precision, so picks such as 39 or 38 land on a
  // point. The sine gives the same scatter in each run; without it the residuals would be close to
  // zero and the standard errors would test little.
  for (int i = 0; i <= 20; ++i) {
    const float area = static_cast<float>(40 - 0.5 * i);
    const auto pressure =
        static_cast<float>(3 * (42 - static_cast<double>(area)) + 0.3 * std::sin(7 * i));
    points.push_back({area, pressure, static_cast<float>(i), 100, 20});
  }
  return points;
}

// A Volmer-like rise A = 20 + 400/Π with a ripple, Π from 5 to 30 mN/m.
std::vector<PointValues> noisyVolmer() {
  std::vector<PointValues> points;
  for (int i = 0; i <= 20; ++i) {
    // Steps of 1.25 are exact in single precision too. The ripple goes on the area, which without
    // it is linear in 1/Π.
    const auto pressure = static_cast<float>(5 + 1.25 * i);
    const auto area =
        static_cast<float>(20 + 400 / static_cast<double>(pressure) + 0.05 * std::cos(5 * i));
    points.push_back({area, pressure, static_cast<float>(i), 100, 20});
  }
  return points;
}

class Fit : public studies_test::CommandTest<runFitCommand> {
 protected:
  figures::LoadedRecord load(const std::string& path) {
    figures::LoadedRecord record;
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function returns a
    // record. After a failed load the test goes on with the record as it then is.
    EXPECT_FALSE(figures::loadRecord(path, record));
    return record;
  }
};

// The expected values are numpy's polyfit(x, y, 1, cov=True) on the same singles.
TEST_F(Fit, StandardErrorsAreThoseOfTheScaledCovariance) {
  studies_test::writeIsotherm(folder, "LINE.ISO", noisyLine());
  figures::LoadedRecord line = load((folder / "LINE.ISO").string());
  AxFit ax;
  ASSERT_FALSE(fitAx(*line.curve, 30, 40, ax));
  // Both limits belong to the range: 40 down to 30 in steps of 0.5 is 21 points.
  EXPECT_EQ(ax.points, 21u);
  EXPECT_NEAR(ax.slope, -2.9970273599996147, 1e-12);
  EXPECT_NEAR(*ax.slopeStdErr, 0.01597030587878432, 1e-12);
  // The line meets Π = 0 near 42, the value the curve was made with; 2e-5 is about five steps of
  // single precision there.
  EXPECT_NEAR(ax.entry.result1, 42.01690038029042, 2e-5);
  EXPECT_NEAR(*ax.axStdErr, 0.04072322632151841, 1e-10);

  studies_test::writeIsotherm(folder, "VOLMER.ISO", noisyVolmer());
  figures::LoadedRecord volmer = load((folder / "VOLMER.ISO").string());
  AmFit am;
  ASSERT_FALSE(fitAm(*volmer.curve, 5, 30, 20, am));
  EXPECT_EQ(am.points, 21u);
  EXPECT_NEAR(am.entry.result1, 20.012272723309408, 2e-5);
  EXPECT_NEAR(*am.amStdErr, 0.020628024845247592, 1e-9);
  // The slope of A against 1/Π is about 400 and kT at 20 °C about 404.7 mN/m·Å², so n, which is kT
  // over the slope, comes out near 1.012.
  EXPECT_NEAR(am.entry.result2, 1.0117572815318212, 1e-6);
  EXPECT_NEAR(*am.nStdErr, 0.0009952184878437595, 1e-10);
}

TEST_F(Fit, TwoPointsGiveTheFitWithoutStandardErrors) {
  studies_test::writeIsotherm(folder, "LINE.ISO", noisyLine());
  // 40 and 39.5 are neighbouring points. A line through two points leaves no degrees of freedom (2
  // − 2 = 0), so the scatter cannot be estimated and the JSON says null, not 0.
  ASSERT_EQ(run({(folder / "LINE.ISO").string(), "--ax", "40,39.5", "--json"}), 0) << err.str();
  EXPECT_NE(out.str().find("\"AxStdErr\":null"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("\"slopeStdErr\":null"), std::string::npos);
  EXPECT_NE(out.str().find("\"points\":2"), std::string::npos);
}

// The sample's stored pick, recomputed as the record is read, is what fit gives for the same
// two areas, in either order; the JSON carries the same numbers as lbtrough info.
TEST_F(Fit, EqualsTheStoredPickOfTheSample) {
  figures::LoadedRecord record = load(kSamples + "/STEARIC.ISO");
  const analysis::ResultEntry stored = record.curve->axList.first();
  // Exact equality is asked for in both orders, point1X included, so the result must not depend on
  // which area is named first.
  for (const auto& [a1, a2] : {std::pair{24.0, 21.0}, {21.0, 24.0}}) {
    AxFit fit;
    ASSERT_FALSE(fitAx(*record.curve, a1, a2, fit));
    EXPECT_EQ(fit.entry.point1X, stored.point1X);
    EXPECT_EQ(fit.entry.point2Y, stored.point2Y);
    EXPECT_EQ(fit.entry.result1, stored.result1);
    EXPECT_EQ(fit.entry.result2, stored.result2);
    EXPECT_EQ(fit.entry.result3, stored.result3);
    EXPECT_EQ(fit.entry.result4, stored.result4);
  }
  ASSERT_EQ(run({kSamples + "/STEARIC.ISO", "--ax", "24,21", "--json"}), 0) << err.str();
  EXPECT_EQ(out.str().rfind("{\"Ax\":24.689207,\"AxStdErr\":", 0), 0u) << out.str();
  EXPECT_NE(out.str().find("\"compressibility\":0.0036905818,\"expansionModulus\":270.96,"
                           "\"dPidA\":11.29,\"points\":61}"),
            std::string::npos);
}

TEST_F(Fit, AmTakesTheTemperatureAskedFor) {
  studies_test::writeIsotherm(folder, "VOLMER.ISO", noisyVolmer(), "20");
  const std::string path = (folder / "VOLMER.ISO").string();
  ASSERT_EQ(run({path, "--am", "5,30"}), 0) << err.str();
  EXPECT_NE(out.str().find(" at 20 °C"), std::string::npos) << out.str();
  figures::LoadedRecord record = load(path);
  AmFit at20, at40;
  ASSERT_FALSE(fitAm(*record.curve, 5, 30, 20, at20));
  ASSERT_FALSE(fitAm(*record.curve, 5, 30, 40, at40));
  // n grows with the absolute temperature: 313.15 / 293.15 is about 1.0682.
  EXPECT_NEAR(at40.entry.result2 / at20.entry.result2, (40 + 273.15) / (20 + 273.15), 1e-6);
  ASSERT_EQ(run({path, "--am", "5,30", "--temperature", "40", "--json"}), 0) << err.str();
  EXPECT_NE(out.str().find("\"n\":" +
                           figures::shortestText(at40.entry.result2, figures::DecimalMark::point)),
            std::string::npos)
      << out.str();
}

// --save adds the pair to the list and changes nothing else in the file: every other byte,
// even a point record's filler that this program would write as zeros, stays as it was.
TEST_F(Fit, SaveAddsThePickAndKeepsEveryOtherByte) {
  studies_test::writeIsotherm(folder, "LINE.ISO", noisyLine());
  std::string before = folder.read("LINE.ISO");
  // 21 points: three full records of six and a tail of three; a byte in the third's filler.
  before[before.size() - 3 * 20 - 100] = 'x';
  folder.write("LINE.ISO", before);
  const std::string path = (folder / "LINE.ISO").string();
  ASSERT_EQ(run({path, "--ax", "39,31", "--save"}), 0) << err.str();
  ASSERT_EQ(run({path, "--ax", "38,32", "--save"}), 0) << err.str();
  const std::string after = folder.read("LINE.ISO");
  // Two picks were saved and the file grew by 32 bytes, 16 for each.
  ASSERT_EQ(after.size(), before.size() + 32);
  constexpr std::size_t kList = 84;  // the Ax list's count follows the ISO header
  EXPECT_EQ(after.substr(0, kList), before.substr(0, kList));
  EXPECT_EQ(static_cast<unsigned char>(after[kList]), 2);
  // Past the two-byte count and the 32 new bytes, at 118, the file must go on as the old one did
  // at 86.
  EXPECT_EQ(after.substr(kList + 2 + 32), before.substr(kList + 2));

  figures::LoadedRecord record = load(path);
  // The list grows at its end, so the pick saved second, 38 to 32, is the last.
  ASSERT_EQ(record.curve->axList.count, 2);
  AxFit fit;
  ASSERT_FALSE(fitAx(*record.curve, 38, 32, fit));
  const analysis::ResultEntry& saved = record.curve->axList.last();
  EXPECT_EQ(saved.point1X, 38);
  EXPECT_EQ(saved.point2X, 32);
  EXPECT_EQ(saved.result1, fit.entry.result1);
  EXPECT_EQ(saved.result4, fit.entry.result4);
}

TEST_F(Fit, RefusesWhatItCannotFit) {
  studies_test::writeIsotherm(folder, "LINE.ISO", noisyLine());
  const std::string line = (folder / "LINE.ISO").string();
  test_support::writeCurveFile(folder, "HOLD.P_T", curve::CurveKind::P_T, noisyLine());
  // Both imports hold areas 40, 39 and 38, so the range asked for below exists in them and it is
  // --save that is refused.
  folder.write("LINE.TXT", "0\t100\t40\t6\t20\n1\t99\t39\t9\t20\n2\t98\t38\t12\t20\n");
  folder.write("LINE.CSV", "t,S,A,Pi,T\n0,100,40,6,20\n1,99,39,9,20\n2,98,38,12,20\n");
  // Here status 2 goes with a wrong command line and status 1 with a record that cannot be read or
  // does not allow the fit or the save. On the 0.5 Å² grid 35.2 and 35.1 both lie nearest to the
  // point at 35, so the pick has the same area twice.
  const studies_test::Refusal cases[] = {
      {{line}, 2, "--ax A1,A2 or --am PI1,PI2 is needed"},
      {{line, "--ax", "40"}, 2, "--ax wants two areas"},
      {{line, "--ax", "40,abc"}, 2, "--ax wants two areas"},
      {{line, "--ax", "40,30", "--am", "5,10"}, 2, "give one of --ax and --am"},
      {{line, "--ax", "40,30", "--temperature", "20"}, 2, "--temperature goes with --am"},
      {{line, "--am", "5,10", "--temperature", "-300"}, 2, "above absolute zero"},
      {{line, line, "--ax", "40,30"}, 2, "one record at a time"},
      {{line, "--ax", "40,20"}, 1, "area 20 lies outside the record's areas, 30 to 40 Å²"},
      {{line, "--ax", "35.2,35.1"}, 1, "pick points of the same area"},
      {{(folder / "HOLD.P_T").string(), "--ax", "40,30"}, 1, "not an isotherm"},
      {{(folder / "NONE.ISO").string(), "--ax", "40,30"}, 1, "NONE.ISO"},
      {{(folder / "LINE.TXT").string(), "--ax", "40,38", "--save"},
       1,
       "an import has no result lists"},
      {{(folder / "LINE.CSV").string(), "--ax", "40,38", "--save"},
       1,
       "an import has no result lists"},
  };
  const std::string before = folder.read("LINE.ISO");
  expectRefusals(cases);
  EXPECT_EQ(folder.read("LINE.ISO"), before);
  EXPECT_EQ(folder.read("LINE.CSV"), "t,S,A,Pi,T\n0,100,40,6,20\n1,99,39,9,20\n2,98,38,12,20\n")
      << "nothing lands on an import";
}

}  // namespace
}  // namespace studies
