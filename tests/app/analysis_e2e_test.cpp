// The analyses of the whole program, run from the curve menu on records made here: picks on
// the curve, the results saved and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "tests/app/menu_script.h"
#include "tests/support/curve_files.h"
#include "tests/support/record_run.h"

namespace {

using curve::PointValues;
using menu_script::chooseCurveMenuItem;
using menu_script::kEndPicks;
using menu_script::kEnterGraph;
using menu_script::kSaveFromBar;
using menu_script::pixel;
using nlohmann::json;

// An isotherm on the line Π = a·(A0 − A), compressed from A 100 to 20 in steps of 0.5.
constexpr float kA0 = 110;
constexpr float kSlope = 0.5f;
std::vector<PointValues> linearIsotherm() {
  return test_support::linearIsotherm(kA0, kSlope);
}

class AnalysisRun : public test_support::RecordRun {
 protected:
  AnalysisRun() : RecordRun("C:\\*.ISO") {}
};

// A Volmer isotherm Π·(A − Am) = kT/n at 22 °C, compressed from A 200 to 50.
constexpr float kAm = 20;
constexpr float kN = 2.5f;
std::vector<PointValues> volmerIsotherm() {
  const double kT = 1.38 * (22 + 273.15);
  std::vector<PointValues> points;
  for (int i = 0; i <= 200; ++i) {
    const float area = 200.0f - 0.75f * static_cast<float>(i);
    points.push_back(
        {area, static_cast<float>(kT / kN / (area - kAm)), static_cast<float>(i), 0, 22});
  }
  return points;
}

// A deposition run of 300 s: the trough area falls by 2.5 cm² in each stroke, the first
// from 100 to 130 s, the others (when there are three) from 150 and from 200 s.
std::vector<PointValues> depositionRun(int strokes = 1) {
  std::vector<PointValues> points;
  for (int i = 0; i <= 300; ++i) {
    const float t = static_cast<float>(i);
    float s = 100;
    for (int k = 0; k < strokes; ++k) {
      s -= 2.5f * std::clamp((t - 100 - 50 * static_cast<float>(k)) / 30, 0.0f, 1.0f);
    }
    points.push_back({0, 30, t, s, 20});
  }
  return points;
}

// The items the runs choose with chooseCurveMenuItem: the analysis ("Calc Ax", "Calc Am",
// "K dep") is the third, "Collapse" the fourth and "Points" the fifth.

// A pick at the column.
std::string clickAtColumn(int column) {
  return "move " + std::to_string(column) + " 300\nwait 100\nclick left\nwait 800\n";
}
// The y axis to ΠA (the top-left corner's menu), then the x axis to Π (the bottom-right one's).
const std::string kAmWindow =
    "move 20 10\nwait 50\nclick left\nwait 500\nmove 15 64\nwait 50\nclick left\nwait 1500\n"
    "move 620 470\nwait 50\nclick left\nwait 500\nmove 598 425\nwait 50\nclick left\nwait 1500\n";
// File → Save from the main bar, and the end.
const std::string kSaveAndQuit = kSaveFromBar + "key Ctrl+X\nwait 300\n";

// The linear isotherm's window shows A 20 … 100 over columns 50 … 635 and Π 5 … 45: columns
// 284 and 167 stand exactly on the points at A 52 (Π 29, row 187) and A 36 (Π 37, row 95).
// A marker's arrow runs right of its point.
const std::string kMarkersOnThePicks = pixel(289, 187, 0) + pixel(172, 95, 0);

class AxPickRun : public AnalysisRun, public ::testing::WithParamInterface<bool> {};

// Right-to-left or left-to-right, the stored entry has the larger A as point 1, and the fit
// gives A0 with the secant values of the two picks, in the saved file and when it is read
// again.
TEST_P(AxPickRun, TwoPicksOnALineGiveA0AndTheSecantValues) {
  test_support::writeCurveFile(folder, "LINE.ISO", curve::CurveKind::ISO, linearIsotherm());
  const bool rightFirst = GetParam();
  const std::string picks = rightFirst ? clickAtColumn(284) + clickAtColumn(167)
                                       : clickAtColumn(167) + clickAtColumn(284);
  auto result = run(
      kEnterGraph + chooseCurveMenuItem(3) + picks + kEndPicks + kMarkersOnThePicks + kSaveAndQuit,
      "LINE.ISO");
  ASSERT_EQ(result.status, 0) << result.errors;
  const json saved = info("LINE.ISO")["results"]["axList"];
  ASSERT_EQ(saved.size(), 1u) << saved;
  EXPECT_EQ(saved[0]["point1X"], 52);
  EXPECT_EQ(saved[0]["point1Y"], 29);
  EXPECT_EQ(saved[0]["point2X"], 36);
  EXPECT_NEAR(saved[0]["result1"].get<double>(), kA0, 1e-3);
  EXPECT_NEAR(saved[0]["result2"].get<double>(), 1 / (kSlope * 52), 1e-6);
  EXPECT_NEAR(saved[0]["result3"].get<double>(), kSlope * 52, 1e-4);
  EXPECT_NEAR(saved[0]["result4"].get<double>(), kSlope, 1e-6);

  // Opened again, the table shows the row with its markers, and a new pair goes in row 2.
  result = run(kEnterGraph + chooseCurveMenuItem(3) + kMarkersOnThePicks + clickAtColumn(401) +
                   clickAtColumn(518) + kEndPicks + kSaveAndQuit,
               "LINE.ISO");
  ASSERT_EQ(result.status, 0) << result.errors;
  const json again = info("LINE.ISO")["results"]["axList"];
  ASSERT_EQ(again.size(), 2u) << again;
  EXPECT_EQ(again[0], saved[0]);
  EXPECT_EQ(again[1]["point1X"], 84);
  EXPECT_EQ(again[1]["point2X"], 68);
}

INSTANTIATE_TEST_SUITE_P(Picks, AxPickRun, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("RightToLeft")
                                             : std::string("LeftToRight");
                         });

TEST_F(AnalysisRun, AnAmPickOnAVolmerIsothermGivesAmNAndACorrelationOfOne) {
  test_support::writeCurveFile(
      folder, "VOLMER.ISO", curve::CurveKind::ISO, volmerIsotherm(),
      [](curve::Curve& c) { c.texts[curve::kSubphaseTemperatureText] = "22"; });
  const auto result = run(kEnterGraph + kAmWindow + chooseCurveMenuItem(3) + clickAtColumn(167) +
                              clickAtColumn(518) + kEndPicks + kSaveAndQuit,
                          "VOLMER.ISO");
  ASSERT_EQ(result.status, 0) << result.errors;
  const json saved = info("VOLMER.ISO")["results"]["amList"];
  ASSERT_EQ(saved.size(), 1u) << saved;
  EXPECT_LT(saved[0]["point1X"].get<double>(), saved[0]["point2X"].get<double>());
  EXPECT_NEAR(saved[0]["result1"].get<double>(), kAm, 1e-2);
  EXPECT_NEAR(saved[0]["result2"].get<double>(), kN, 1e-3);
  EXPECT_NEAR(saved[0]["result3"].get<double>(), 1, 1e-5);
}

// "Add" in the Calc Am table (its menu opens upward from row 1, "Add" at the top) appends a
// row and starts the Am pick mode, as it does in the tables of the other kinds.
TEST_F(AnalysisRun, AddInTheAmTableStartsTheAmPickMode) {
  test_support::writeCurveFile(
      folder, "VOLMER.ISO", curve::CurveKind::ISO, volmerIsotherm(),
      [](curve::Curve& c) { c.texts[curve::kSubphaseTemperatureText] = "22"; });
  const std::string addFromTheTable =
      "move 360 197\nwait 300\nclick right\nwait 300\nmove 376 163\nwait 100\nclick left\n"
      "wait 800\n";
  const auto result = run(kEnterGraph + kAmWindow + chooseCurveMenuItem(3) + clickAtColumn(167) +
                              clickAtColumn(518) + kEndPicks + addFromTheTable +
                              clickAtColumn(250) + clickAtColumn(400) + kEndPicks + kSaveAndQuit,
                          "VOLMER.ISO");
  ASSERT_EQ(result.status, 0) << result.errors;
  const json saved = info("VOLMER.ISO")["results"]["amList"];
  ASSERT_EQ(saved.size(), 2u) << saved;
  EXPECT_LT(saved[1]["point1X"].get<double>(), saved[1]["point2X"].get<double>());
  EXPECT_GT(saved[1]["point1X"].get<double>(), saved[0]["point1X"].get<double>());
  EXPECT_NEAR(saved[1]["result1"].get<double>(), kAm, 1e-2);
  EXPECT_NEAR(saved[1]["result2"].get<double>(), kN, 1e-3);
}

class StrokePickRun : public AnalysisRun, public ::testing::WithParamInterface<bool> {};

// The run's window shows 0 … 300 s over the plot, 1.95 columns a second: column 206 stands
// at 80 s (S 100) and column 440 at 200 s (S 97.5).
TEST_P(StrokePickRun, ADownstrokeGivesDsAndKdepInEitherPickOrder) {
  test_support::writeCurveFile(folder, "DIP.DPS", curve::CurveKind::DPS, depositionRun(),
                               [](curve::Curve& c) { c.header.substrateSize = 2.5f; });
  const std::string picks = GetParam() ? clickAtColumn(206) + clickAtColumn(440)
                                       : clickAtColumn(440) + clickAtColumn(206);
  const auto result =
      run(kEnterGraph + chooseCurveMenuItem(3) + picks + kEndPicks + kSaveAndQuit, "DIP.DPS");
  ASSERT_EQ(result.status, 0) << result.errors;
  const json saved = info("DIP.DPS")["results"]["depositionList"];
  ASSERT_EQ(saved.size(), 1u) << saved;
  EXPECT_EQ(saved[0]["point1Y"], 100);
  EXPECT_EQ(saved[0]["time1"], 80);
  EXPECT_EQ(saved[0]["point2Y"], 97.5);
  EXPECT_EQ(saved[0]["substrateArea"], 2.5);
  EXPECT_EQ(saved[0]["areaChange"], 2.5);
  EXPECT_EQ(saved[0]["transferRatio"], 1);
}

INSTANTIATE_TEST_SUITE_P(Picks, StrokePickRun, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("StartFirst") : std::string("EndFirst");
                         });

// A point marked where the pressure is still 0.000 (the lift-off) is a result like any other:
// both rows are saved, read back, and kept when a third point is added after reopening.
TEST_F(AnalysisRun, PointsAtZeroPressureSurviveSaveAndReopen) {
  std::vector<PointValues> points;
  for (int i = 0; i <= 160; ++i) {
    const float area = 100.0f - 0.5f * static_cast<float>(i);
    points.push_back({area, area < 60 ? 1.5f * (60 - area) : 0.0f, static_cast<float>(i), 0, 20});
  }
  test_support::writeCurveFile(folder, "LIFT.ISO", curve::CurveKind::ISO, points);
  auto result = run(kEnterGraph + chooseCurveMenuItem(5) + clickAtColumn(489) + clickAtColumn(269) +
                        kEndPicks + kSaveAndQuit,
                    "LIFT.ISO");
  ASSERT_EQ(result.status, 0) << result.errors;
  const json saved = info("LIFT.ISO")["results"]["pointsList"];
  ASSERT_EQ(saved.size(), 2u) << saved;
  EXPECT_EQ(saved[0]["point1Y"], 0);
  EXPECT_EQ(saved[0]["result2"], 0);
  EXPECT_GT(saved[1]["point1Y"].get<double>(), 0);

  result = run(kEnterGraph + chooseCurveMenuItem(5) + clickAtColumn(200) + kEndPicks + kSaveAndQuit,
               "LIFT.ISO");
  ASSERT_EQ(result.status, 0) << result.errors;
  const json again = info("LIFT.ISO")["results"]["pointsList"];
  ASSERT_EQ(again.size(), 3u) << again;
  EXPECT_EQ(again[0], saved[0]);
  EXPECT_EQ(again[1], saved[1]);
}

// Leaving after one click: on a new table the half-made row is cleared and nothing is saved;
// after a stored result the row goes and the result stays.
TEST_F(AnalysisRun, LeavingAfterOneClickDropsTheHalfMadeRow) {
  test_support::writeCurveFile(folder, "LINE.ISO", curve::CurveKind::ISO, linearIsotherm());
  auto result =
      run(kEnterGraph + chooseCurveMenuItem(3) + clickAtColumn(284) + kEndPicks + kSaveAndQuit,
          "LINE.ISO");
  ASSERT_EQ(result.status, 0) << result.errors;
  EXPECT_TRUE(info("LINE.ISO")["results"]["axList"].empty());

  result = run(kEnterGraph + chooseCurveMenuItem(3) + clickAtColumn(284) + clickAtColumn(167) +
                   kEndPicks + kSaveAndQuit,
               "LINE.ISO");
  ASSERT_EQ(result.status, 0) << result.errors;
  const json saved = info("LINE.ISO")["results"]["axList"];
  result = run(kEnterGraph + chooseCurveMenuItem(3) + clickAtColumn(401) + kEndPicks + kSaveAndQuit,
               "LINE.ISO");
  ASSERT_EQ(result.status, 0) << result.errors;
  EXPECT_EQ(info("LINE.ISO")["results"]["axList"], saved);
  EXPECT_EQ(saved.size(), 1u);
}

// The linear isotherm with a plateau: Π stays 13 from A 84 down to 68 (columns 518 and 401)
// and rises as Π = 47 − A/2 below it.
std::vector<PointValues> plateauIsotherm() {
  std::vector<PointValues> points = linearIsotherm();
  for (PointValues& p : points) {
    if (p.area <= 84) p.pressure = p.area >= 68 ? 13 : 47 - 0.5f * p.area;
  }
  return points;
}

// Row 357 is Π 13, on the plateau; a marker's arrow runs right of its point. After the
// dropped pair the cross-hair stands on A 68 (column 401) again: its bars, put with XOR, turn
// the cyan around the point light red.
const std::string kPlateauMarkersGone =
    pixel(526, 357, 3) + pixel(409, 357, 14) + pixel(397, 358, 12) + pixel(406, 358, 12) +
    pixel(402, 353, 12) + pixel(401, 362, 12) + pixel(396, 358, 3) + pixel(402, 363, 3);

// Two picks on the plateau share their Π: the pair is dropped without a result, both its
// markers go, and the next pair fills the same row.
TEST_F(AnalysisRun, APairAtTheSamePressureIsDroppedAndTheRowTakesTheNextPair) {
  test_support::writeCurveFile(folder, "FLAT.ISO", curve::CurveKind::ISO, plateauIsotherm());
  const auto result = run(kEnterGraph + chooseCurveMenuItem(3) + clickAtColumn(518) +
                              pixel(526, 357, 0) + clickAtColumn(401) + kPlateauMarkersGone +
                              clickAtColumn(284) + clickAtColumn(167) + kEndPicks + kSaveAndQuit,
                          "FLAT.ISO");
  ASSERT_EQ(result.status, 0) << result.errors;
  const json saved = info("FLAT.ISO")["results"]["axList"];
  ASSERT_EQ(saved.size(), 1u) << saved;
  EXPECT_EQ(saved[0]["number"], 1);
  EXPECT_EQ(saved[0]["point1X"], 52);
  EXPECT_EQ(saved[0]["point2X"], 36);
  EXPECT_NEAR(saved[0]["result1"].get<double>(), 94, 1e-3);
}

TEST_F(AnalysisRun, ThreeCollapseClicksLeaveThreeRowsTheNewestLast) {
  test_support::writeCurveFile(folder, "LINE.ISO", curve::CurveKind::ISO, linearIsotherm());
  const auto result = run(kEnterGraph + chooseCurveMenuItem(4) + clickAtColumn(401) +
                              clickAtColumn(284) + clickAtColumn(167) + kEndPicks + kSaveAndQuit,
                          "LINE.ISO");
  ASSERT_EQ(result.status, 0) << result.errors;
  const json saved = info("LINE.ISO")["results"]["collapseList"];
  ASSERT_EQ(saved.size(), 3u) << saved;
  EXPECT_EQ(saved[0]["point1X"], 68);
  EXPECT_EQ(saved[1]["point1X"], 52);
  EXPECT_EQ(saved[2]["point1X"], 36);
  EXPECT_EQ(saved[2]["number"], 3);
}

// The isotherm ends at A 23, right of the axis start at A 20: Collapse chosen from a curve
// menu at the left edge has no point at or left of the pointer and ends at once, so the next
// right click opens the menu again, for Calc Ax.
TEST_F(AnalysisRun, ACollapsePickWithoutAPointLeftOfThePointerEndsAtOnce) {
  std::vector<PointValues> points = linearIsotherm();
  points.resize(155);
  test_support::writeCurveFile(folder, "EDGE.ISO", curve::CurveKind::ISO, points);
  const std::string collapseAtTheEdge = chooseCurveMenuItem(4, 60);
  const auto result = run(kEnterGraph + collapseAtTheEdge + chooseCurveMenuItem(3) +
                              clickAtColumn(284) + clickAtColumn(167) + kEndPicks + kSaveAndQuit,
                          "EDGE.ISO");
  ASSERT_EQ(result.status, 0) << result.errors;
  const json saved = info("EDGE.ISO")["results"];
  EXPECT_TRUE(saved["collapseList"].empty()) << saved;
  ASSERT_EQ(saved["axList"].size(), 1u) << saved;
  EXPECT_EQ(saved["axList"][0]["point1X"], 52);
}

// Strokes at 80–140, 140–190 and 190–240 s (columns 206, 323, 420 and 518).
TEST_F(AnalysisRun, ThreeStrokesAppendedToAnEmptyTableAlternateTheirDirections) {
  test_support::writeCurveFile(folder, "DIPS.DPS", curve::CurveKind::DPS, depositionRun(3),
                               [](curve::Curve& c) { c.header.substrateSize = 2.5f; });
  const auto result = run(kEnterGraph + chooseCurveMenuItem(3) + clickAtColumn(206) +
                              clickAtColumn(323) + clickAtColumn(323) + clickAtColumn(420) +
                              clickAtColumn(420) + clickAtColumn(518) + kEndPicks + kSaveAndQuit,
                          "DIPS.DPS");
  ASSERT_EQ(result.status, 0) << result.errors;
  const json saved = info("DIPS.DPS")["results"]["depositionList"];
  ASSERT_EQ(saved.size(), 3u) << saved;
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(saved[i]["upStroke"], i == 1) << "stroke " << i + 1;
    EXPECT_EQ(saved[i]["transferRatio"], 1) << "stroke " << i + 1;
  }
}

// Π·A proportional to Π (A constant): the fit would divide by zero for n. The pair is
// dropped, nothing is saved, and the program goes on to save and quit.
TEST_F(AnalysisRun, AnAmFitThatWouldDivideByZeroStoresNothing) {
  std::vector<PointValues> points;
  for (int i = 1; i <= 100; ++i) points.push_back({50, 0.5f * static_cast<float>(i), 0, 0, 20});
  test_support::writeCurveFile(folder, "FLAT.ISO", curve::CurveKind::ISO, points);
  const auto result = run(kEnterGraph + kAmWindow + chooseCurveMenuItem(3) + clickAtColumn(167) +
                              clickAtColumn(518) + kEndPicks + kSaveAndQuit,
                          "FLAT.ISO");
  ASSERT_EQ(result.status, 0) << result.errors;
  EXPECT_TRUE(info("FLAT.ISO")["results"]["amList"].empty());
}

// The "Points" table stands at (320, 165), its title bar on rows 165 … 182 and its third row
// slot, empty with one row, from row 233. Column 353 picks A 61.5 (Π 24.25, row 241): the
// marker's thick arrow would run from (355, 241) over that slot, right of the cross-hair's
// bar (349 … 358).
const std::string kPickUnderTheTable = clickAtColumn(353);
const std::string kTableWhole = pixel(361, 240, 15) + pixel(362, 242, 15);
// The table by its title bar to (120, 280), then closed by a right click on it.
const std::string kMoveTable =
    "move 335 170\nwait 100\npress left\nwait 50\nmove 336 171\nwait 50\nmove 120 280\nwait 50\n"
    "release left\nwait 300\n";
const std::string kCloseTable = "click right\nwait 300\n";
const std::string kRestInThePlot = "move 560 420\nwait 200\n";

// A point picked under its open table: the table stays whole, and once the table is moved
// off the marker and then closed, the screen is the one a fresh open of the saved record
// gives after the same moves: no hole, no cell pixels left on the plot.
TEST_F(AnalysisRun, APickUnderTheOpenTableStaysUnderIt) {
  test_support::writeCurveFile(folder, "LINE.ISO", curve::CurveKind::ISO, linearIsotherm());
  const auto shots = [this](const std::string& name) {
    const std::string moved = (folder / (name + "-moved.png")).string();
    const std::string closed = (folder / (name + "-closed.png")).string();
    return kMoveTable + kRestInThePlot + "shot " + moved + "\n" + "move 125 285\nwait 100\n" +
           kCloseTable + kRestInThePlot + "shot " + closed + "\n";
  };
  auto result = run(kEnterGraph + chooseCurveMenuItem(5) + kPickUnderTheTable + kTableWhole +
                        kEndPicks + kTableWhole + shots("picked") + kSaveAndQuit,
                    "LINE.ISO");
  ASSERT_EQ(result.status, 0) << result.errors;
  const json saved = info("LINE.ISO")["results"]["pointsList"];
  ASSERT_EQ(saved.size(), 1u) << saved;
  EXPECT_EQ(saved[0]["point1X"], 61.5);

  result = run(kEnterGraph + chooseCurveMenuItem(5) + kEndPicks + shots("fresh") + "key Ctrl+X\n",
               "LINE.ISO");
  ASSERT_EQ(result.status, 0) << result.errors;
  EXPECT_TRUE(folder.read("picked-moved.png") == folder.read("fresh-moved.png"))
      << "the marker stands in the open where the table was";
  EXPECT_TRUE(folder.read("picked-closed.png") == folder.read("fresh-closed.png"))
      << "nothing of the table or the marker is left";
}

// Four points, the first under the table: with three row slots the table scrolls to show the
// newest rows, and is scrolled up and down again by its buttons at (495, 190) and (495, 241)
// over the marker, then moved and closed: nothing is left of either.
TEST_F(AnalysisRun, AMarkerUnderAScrolledTableLeavesNothingBehind) {
  test_support::writeCurveFile(folder, "LINE.ISO", curve::CurveKind::ISO, linearIsotherm());
  const std::string scroll =
      "move 495 190\nwait 100\nclick left\nwait 500\nmove 495 241\n"
      "wait 100\nclick left\nwait 500\n";
  const auto closed = [this](const std::string& name) {
    return kMoveTable + "move 125 285\nwait 100\n" + kCloseTable + kRestInThePlot + "shot " +
           (folder / name).string() + "\n";
  };
  auto result = run(kEnterGraph + chooseCurveMenuItem(5) + kPickUnderTheTable + clickAtColumn(562) +
                        clickAtColumn(525) + clickAtColumn(123) + kEndPicks + scroll +
                        closed("picked.png") + kSaveAndQuit,
                    "LINE.ISO");
  ASSERT_EQ(result.status, 0) << result.errors;
  ASSERT_EQ(info("LINE.ISO")["results"]["pointsList"].size(), 4u);

  result =
      run(kEnterGraph + chooseCurveMenuItem(5) + kEndPicks + closed("fresh.png") + "key Ctrl+X\n",
          "LINE.ISO");
  ASSERT_EQ(result.status, 0) << result.errors;
  EXPECT_TRUE(folder.read("picked.png") == folder.read("fresh.png"));
}

}  // namespace
