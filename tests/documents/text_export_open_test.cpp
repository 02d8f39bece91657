// Opening text exports in the program: header values and the temperature column reach the
// curve's parameters, the Am fit gets its temperature, and notices tell what was passed over
// or refused.
#include "analysis/recompute.h"
#include "documents/curve_saving.h"
#include "tests/documents/files_fixture.h"
#include "tests/support/text_exports.h"

namespace {

// The run is made with 20, 2 and 25, which the tests expect back as Am, n and the temperature in
// °C.
class TextExportOpen : public files_test::FilesTest {
 protected:
  test_support::ExportRun run_ = test_support::volmerRun(20, 2, 25, 60);
};

TEST_F(TextExportOpen, AnInstrumentExportBringsItsHeaderValues) {
  putText("C:\\D\\EXPORT.TXT", test_support::instrumentExport(run_));
  curve::Curve* curve = open("C:\\D\\EXPORT.TXT");
  ASSERT_NE(curve, nullptr);
  EXPECT_TRUE(notices_->messages.empty());
  EXPECT_EQ(curve->texts[0], "Stearic acid");
  EXPECT_EQ(curve->texts[1], "Milli-Q water");
  EXPECT_EQ(curve->texts[3], "25.0");
  EXPECT_EQ(curve->texts[curve::kSubphaseTemperatureText], "25.0");
  EXPECT_EQ(curve->texts[5], "chloroform");
  EXPECT_EQ(curve->subphaseTemperature, 25);
  const curve::ExperimentHeader& h = curve->header;
  EXPECT_EQ(h.molarMass, 284.48f);
  EXPECT_EQ(h.concentration, 0.5f);
  EXPECT_EQ(h.spreadVolume, 20);
  // The time is held as seconds since midnight: 09:41:05 is 32400 + 2460 + 5 = 34865.
  EXPECT_EQ(h.startTime, 9 * 3600 + 41 * 60 + 5);
  // The date is packed with the year above the low 16 bits, the month in the second byte and the
  // day in the lowest: 14 March 2025 gives 132711182.
  EXPECT_EQ(h.dateCode, 2025 * 65536 + 3 * 256 + 14);
  EXPECT_EQ(h.reserved2, 1000) << "the other defaults of a text import stay";
  EXPECT_EQ(curve::pointCount(*curve), run_.points.size());
  EXPECT_EQ(curve->ranges.pressureMax, 40);
}

TEST_F(TextExportOpen, TheAmFitOfAVolmerIsothermGivesItsAggregationNumber) {
  putText("C:\\D\\VOLMER.TXT", test_support::instrumentExport(run_));
  curve::Curve* curve = open("C:\\D\\VOLMER.TXT");
  ASSERT_NE(curve, nullptr);
  // A stretch picked on two of the points, as the pick mode leaves it.
  const test_support::ExportPoint& low = run_.points[6];
  // The run needs at least 51 points for this index to be valid.
  const test_support::ExportPoint& high = run_.points[50];
  analysis::ResultEntry& entry = curve->amList.first();
  // Pressure goes into X and area into Y, the reverse of the area and pressure axes that an
  // isotherm window shows.
  entry.point1X = static_cast<float>(low.pressure);
  entry.point1Y = static_cast<float>(low.area);
  entry.point2X = static_cast<float>(high.pressure);
  entry.point2Y = static_cast<float>(high.area);
  // Set by hand, since the test calls recomputeAm directly and no pick has filled the entry.
  entry.holdsResult = true;
  analysis::recomputeAm(*curve);
  EXPECT_NEAR(entry.result1, 20, 0.01) << "Am";
  EXPECT_NEAR(entry.result2, 2, 2e-4) << "n at the column's 25 °C";
  EXPECT_NEAR(entry.result3, 1, 1e-6) << "r";

  // Saved and opened again, the record keeps the temperature, and n with it.
  ASSERT_TRUE(documents::writeCurveFile("C:\\D\\VOLMER.ISO"));
  // This opens a second window with a curve of its own. The test does not call recomputeAm again,
  // so loading the record must by itself bring back both the temperature and n.
  curve::Curve* again = open("C:\\D\\VOLMER.ISO");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->subphaseTemperature, 25);
  EXPECT_NEAR(again->amList.first().result2, 2, 2e-4);
}

TEST_F(TextExportOpen, TheLinesPassedOverAreCountedInANotice) {
  // An empty line and a lone # are added after the trailer. Two lines are counted in the notice,
  // and the number of points stays that of the run.
  putText("C:\\D\\TRAILER.TXT", test_support::titledWithTrailer(run_) + "\r\n\r\n#\r\n");
  curve::Curve* curve = open("C:\\D\\TRAILER.TXT");
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(notices_->messages,
            (std::vector<std::string>{"2 lines without points were passed over"}));
  EXPECT_EQ(curve::pointCount(*curve), run_.points.size());
  // The last point has the smallest area. Had a passed-over line been stored as a point of zeros,
  // the minimum would be 0 instead.
  EXPECT_EQ(curve->ranges.areaMin, static_cast<float>(run_.points.back().area))
      << "no point at the origin";
}

TEST_F(TextExportOpen, AFileOfUnknownColumnsIsRefusedWithTheColumnsFound) {
  // The semicolon separates the columns here, which leaves the comma as the decimal sign. The
  // numbers are readable, so the refusal rests on the column names.
  putText("C:\\D\\VOLTS.TXT", "Voltage;Current\n1,5;2\n");
  EXPECT_EQ(open("C:\\D\\VOLTS.TXT"), nullptr);
  EXPECT_EQ(notices_->messages,
            (std::vector<std::string>{"Can't open file \"VOLTS.TXT\": no known columns: Voltage, "
                                      "Current"}));
  // The window that open made before loading must be gone again after the refusal, and the list
  // with it.
  EXPECT_EQ(graph::session().windowList, nullptr);
}

}  // namespace
