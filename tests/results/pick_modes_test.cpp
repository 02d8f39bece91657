// The pick modes run in process on scripted input over a curve in a drawn window: the rows
// they leave in the table, the values and markers of their results.
#include "results/pick_modes.h"

#include <gtest/gtest.h>
#include <optional>

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/recompute.h"
#include "app/program.h"
#include "documents/curve_panels.h"
#include "graph/curve_cursor.h"
#include "graph/curve_display.h"
#include "graph/curve_setup.h"
#include "graph/graph_session.h"
#include "graph/pixel_mapping.h"
#include "graph/quantity_choice.h"
#include "graph/window_redraw.h"
#include "graph/window_switching.h"
#include "results/analysis_commands.h"
#include "results/markers.h"
#include "results/results_table.h"
#include "tests/results/pick_fixture.h"
#include "tests/support/script_machine.h"
#include "ui/drawing.h"

namespace results {
namespace {

using analysis::ResultKind;
using graph::AxisRange;
using namespace results_test;

class PickModes : public ::testing::Test {
 protected:
  void TearDown() override { graph::disposeWindowList(); }

  // Every shared part of the screens, fresh for each case.
  std::optional<app::Program> program_{std::in_place};

  // A window over the points with the given view, drawn, with the script's input.
  curve::Curve& show(const std::string& path, const std::vector<PointValues>& points,
                     const AxisRange& view, const std::string& script, bool amWindow = false) {
    test_support::installScript(script);
    program_.emplace();
    test_support::screen().putPixel(0, 0, 9);
    ui::xorBrush() = test_support::screen().getImage(0, 0, 1, 1);
    graph::createCurveCursor(platform::kWhite);
    graph::session().currentPath = path;
    curve::Curve& curve = graph::newWindowWithCurve();
    curve.fileName = path;
    graph::GraphWindow& window = *graph::currentWindow();
    if (amWindow) {
      graph::applyQuantityChoice(window, graph::Axis::x, graph::QuantityChoice::pressure, false);
      graph::applyQuantityChoice(window, graph::Axis::y, graph::QuantityChoice::pressureArea,
                                 false);
    }
    test_support::fillPoints(curve, points, window.xQuantity, window.yQuantity);
    if (curve.isDeposition) curve.depositionList = curve::makeDepositionList();
    documents::buildCurvePanels(curve);
    graph::session().viewRange = window.shownRange = window.autoRange = view;
    window.xStep = (view.xMax - view.xMin) / 10;
    window.yStep = (view.yMax - view.yMin) / 10;
    graph::redrawWindow(window);
    return curve;
  }
  static int column(float x) {
    const AxisRange& v = graph::session().viewRange;
    return graph::toPixelX(x, v.xMax - v.xMin, v.xMin, graph::session().plotWidth);
  }
  // A click at the column of the x value, and the pick mode's waits after it.
  static std::string clickAt(float x) {
    return "move " + std::to_string(column(x)) + " 300\nwait 100\nclick left\nwait 700\n";
  }
  static int at(int x, int y) { return test_support::screen().page(0)[y * 640 + x]; }
};

const std::string kLeave = "click right\nwait 300\n";
// Ten columns to 1 Å: every area of the curve lies on a column of its own.
const AxisRange kIsothermView{70, 58.5f, 0, 0};

// A glitch far above the line inside the stretch: zoomed to Π ≤ 45 the fit sees only the
// line, while the recompute of a reload takes every point and differs.
TEST_F(PickModes, AZoomedWindowFitsOnlyTheVisiblePointsAndAReloadRefitsOverAll) {
  std::vector<PointValues> points = linearIsotherm();
  points[120].pressure = 48;  // A 40
  const AxisRange zoom{45, 58.5f, 0, 0};
  graph::session().viewRange = zoom;
  curve::Curve& curve = show("C:\\T\\ZOOM.ISO", points, zoom, clickAt(50) + clickAt(30) + kLeave);
  openAnalysis(ResultKind::ax);
  const analysis::ResultEntry& entry = curve.axList.first();
  EXPECT_EQ(entry.point1X, 50);
  EXPECT_EQ(entry.point2X, 30);
  EXPECT_NEAR(entry.result1, kA0, 1e-4);
  EXPECT_TRUE(entry.marker1.shown);
  EXPECT_TRUE(entry.marker2.shown);
  analysis::recomputeAx(curve);
  EXPECT_GT(std::abs(curve.axList.first().result1 - kA0), 0.1);
}

// A monotone isotherm with uneven area steps and a curved rise: on a window that shows all
// of it, a pick and the recompute of a reload (which the marker drag runs too) add the same
// points in the same order, so they give the same numbers to the last bit.
std::vector<PointValues> unevenIsotherm() {
  std::vector<PointValues> points;
  for (int i = 0; i <= 160; ++i) {
    const float area = 100.0f - 0.5f * static_cast<float>(i) - 0.2f * std::sin(0.7f * i);
    const float rise = std::max(0.0f, 80 - area);
    points.push_back(
        {area, 0.02f * rise * rise + 0.5f * rise + 0.1f, static_cast<float>(i), 0, 20});
  }
  return points;
}

TEST_F(PickModes, APickOnTheWholeCurveGivesWhatTheRecomputeGives) {
  const AxisRange isotherms{110, 117, 0, 0};
  graph::session().viewRange = isotherms;
  curve::Curve& isotherm = show("C:\\T\\AX.ISO", unevenIsotherm(), isotherms,
                                clickAt(45) + clickAt(70) + clickAt(30) + clickAt(60) + kLeave);
  openAnalysis(ResultKind::ax);
  ASSERT_EQ(isotherm.axList.count, 2);
  std::vector<analysis::ResultEntry> picked(isotherm.axList.begin(), isotherm.axList.end());
  for (analysis::ResultEntry& entry : isotherm.axList) entry.result1 = entry.result4 = 0;
  analysis::recomputeAx(isotherm);
  auto entry = picked.begin();
  for (const analysis::ResultEntry& again : isotherm.axList) {
    EXPECT_EQ(again.point1X, entry->point1X);
    EXPECT_EQ(again.result1, entry->result1) << "Ax of row " << again.number;
    EXPECT_EQ(again.result2, entry->result2);
    EXPECT_EQ(again.result3, entry->result3);
    EXPECT_EQ(again.result4, entry->result4);
    ++entry;
  }

  const AxisRange products{40, 60, 0, 0};
  graph::session().viewRange = products;
  curve::Curve& am =
      show("C:\\T\\AM.ISO", unevenIsotherm(), products, clickAt(40) + clickAt(10) + kLeave, true);
  am.subphaseTemperature = 21.5f;
  openAnalysis(ResultKind::am);
  ASSERT_TRUE(am.amList.holdsResults());
  const analysis::ResultEntry fitted = am.amList.first();
  am.amList.first().result1 = am.amList.first().result2 = am.amList.first().result3 = 0;
  analysis::recomputeAm(am);
  EXPECT_EQ(am.amList.first().result1, fitted.result1) << "Am";
  EXPECT_EQ(am.amList.first().result2, fitted.result2) << "n";
  EXPECT_EQ(am.amList.first().result3, fitted.result3) << "r";
}

// Two clicks on one point share x and y: the pair is dropped, both markers go, and leaving
// then clears the table's only row.
TEST_F(PickModes, APairOnOnePointIsDiscardedWithBothMarkers) {
  graph::session().viewRange = kIsothermView;
  curve::Curve& curve = show("C:\\T\\SAME.ISO", linearIsotherm(), kIsothermView,
                             clickAt(50) + "click left\nwait 700\n" + kLeave);
  const int x = column(50);
  const int y = graph::toPixelY(kSlope * 10, 70, 0, graph::session().plotHeight);
  const platform::Page before = test_support::screen().page(0);
  openAnalysis(ResultKind::ax);
  const analysis::ResultEntry& entry = curve.axList.first();
  EXPECT_EQ(curve.axList.count, 1);
  EXPECT_FALSE(entry.marker1.shown);
  EXPECT_FALSE(entry.marker2.shown);
  EXPECT_FALSE(curve.axList.holdsResults());
  EXPECT_EQ(entry.point1X, 0);
  for (int row = y - 3; row <= y + 5; ++row) {
    for (int col = x; col < x + 30; ++col) {
      ASSERT_EQ(at(col, row), before[static_cast<std::size_t>(row * 640 + col)])
          << "no marker left on the plot at (" << col << ", " << row << ")";
    }
  }
}

// A pair after a dropped one fills the same row; leaving after one click removes the
// half-made row, and the table keeps the finished ones.
TEST_F(PickModes, RowsFollowThePairsAndAHalfMadeRowGoesOnLeaving) {
  graph::session().viewRange = kIsothermView;
  curve::Curve& curve = show("C:\\T\\ROWS.ISO", linearIsotherm(), kIsothermView,
                             clickAt(50) + "click left\nwait 700\n" + clickAt(55) + clickAt(35) +
                                 clickAt(45) + clickAt(25) + clickAt(40) + kLeave);
  openAnalysis(ResultKind::ax);
  ASSERT_EQ(curve.axList.count, 2);
  EXPECT_EQ(curve.axList.first().point1X, 55);
  EXPECT_EQ(curve.axList.last().point1X, 45);
  EXPECT_EQ(curve.axList.last().point2X, 25);
  EXPECT_NEAR(curve.axList.last().result1, kA0, 1e-4);
  ResultsTable* table = resultsTableOf(curve, ResultKind::ax);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount, 2);
}

// A result the file brought gets its markers when its table opens, under the table as a
// redraw puts them: here the point at A 36.5, Π 35.25 lies under the table's third row slot.
TEST_F(PickModes, AnOpenedTableShowsTheStoredMarkersUnderItself) {
  graph::session().viewRange = kIsothermView;
  curve::Curve& curve =
      show("C:\\T\\OLD.ISO", linearIsotherm(), kIsothermView, "move 600 300\nwait 100\n" + kLeave);
  analysis::ResultEntry& stored = curve.axList.first();
  stored.point1X = 36.5f, stored.point1Y = kSlope * (kA0 - 36.5f);
  stored.point2X = 20, stored.point2Y = kSlope * 40;
  stored.shown = stored.holdsResult = true;
  const int x = column(36.5f);
  const int y = graph::toPixelY(stored.point1Y, 70, 0, graph::session().plotHeight);
  ASSERT_EQ(at(x + 5, y), platform::kCyan) << "no marker before the table opens";
  openAnalysis(ResultKind::ax);
  EXPECT_TRUE(stored.marker1.shown);
  EXPECT_EQ(at(x + 5, y), platform::kWhite) << "the table's empty cell over the marker";
  EXPECT_EQ(at(column(20) + 5, graph::toPixelY(kSlope * 40, 70, 0, graph::session().plotHeight)),
            platform::kBlack)
      << "the other marker in the open";
}

// A deposition run whose trough area falls by 2.5 cm² in each of three strokes, at 100–130,
// 150–180 and 200–230 s.
std::vector<PointValues> threeStrokes() {
  std::vector<PointValues> points;
  for (int i = 0; i <= 290; ++i) {
    const float t = static_cast<float>(i);
    float area = 100;
    for (const float start : {100.0f, 150.0f, 200.0f}) {
      area -= 2.5f * std::clamp((t - start) / 30, 0.0f, 1.0f);
    }
    points.push_back({0, 30, t, area, 20});
  }
  return points;
}

// Two columns a second.
const AxisRange kDepositionView{101, 292.5f, 90, 0};

// Picks whose markers a table covers, in full or in part: shown, dropped or left half-made,
// every marker goes under the small windows. Taking the windows off and then the markers
// leaves the plot as it was before the table opened; a marker drawn over a table would put
// the table's pixels back instead.
struct UnderTableCase {
  const char* name;
  const char* path;
  AxisRange view;
  ResultKind kind;
  std::vector<float> clicks;
};

void PrintTo(const UnderTableCase& c, std::ostream* out) {
  *out << c.name;
}

class PicksUnderATable : public PickModes, public ::testing::WithParamInterface<UnderTableCase> {};

TEST_P(PicksUnderATable, LeaveTheTableAndThePlotWhole) {
  const UnderTableCase& c = GetParam();
  graph::session().viewRange = c.view;
  std::string script;
  for (const float x : c.clicks) script += clickAt(x);
  curve::Curve& curve =
      show(c.path, c.kind == ResultKind::deposition ? threeStrokes() : linearIsotherm(), c.view,
           script + kLeave);
  graph::hideChildWindows(curve);
  const platform::Page plain = test_support::screen().page(0);
  graph::showChildWindows(curve);
  openAnalysis(c.kind);
  graph::hideChildWindows(curve);
  results::eraseMarkers(curve);
  EXPECT_TRUE(test_support::screen().page(0) == plain);
}

// The Calc Ax table stands at (340, 155): A 29.5 (column 345, row 162) lies on its title bar.
// The points and collapse tables cover A 37 (column 420, row 236). The deposition table at
// (315, 150) has its top edge on row 149, where the stroke's end at 140 s (column 330) has
// its marker's top rows.
INSTANTIATE_TEST_SUITE_P(Picks, PicksUnderATable,
                         ::testing::Values(UnderTableCase{"AxPairFromTheTablesTitleBar",
                                                          "C:\\T\\AX.ISO",
                                                          kIsothermView,
                                                          ResultKind::ax,
                                                          {29.5f, 50}},
                                           UnderTableCase{"AxPairOnOnePointDropped",
                                                          "C:\\T\\AXDROP.ISO",
                                                          kIsothermView,
                                                          ResultKind::ax,
                                                          {29.5f, 29.5f}},
                                           UnderTableCase{"AxHalfPairLeft",
                                                          "C:\\T\\AXHALF.ISO",
                                                          kIsothermView,
                                                          ResultKind::ax,
                                                          {29.5f}},
                                           UnderTableCase{"PointUnderThePointsTable",
                                                          "C:\\T\\PTS.ISO",
                                                          kIsothermView,
                                                          ResultKind::points,
                                                          {37, 50}},
                                           UnderTableCase{"PointUnderTheCollapseTable",
                                                          "C:\\T\\COLL.ISO",
                                                          kIsothermView,
                                                          ResultKind::collapse,
                                                          {37}},
                                           UnderTableCase{"StrokeEndUnderTheTablesEdge",
                                                          "C:\\T\\DIP.DPS",
                                                          kDepositionView,
                                                          ResultKind::deposition,
                                                          {90, 140}},
                                           UnderTableCase{"StrokeHalfLeftUnderTheTablesEdge",
                                                          "C:\\T\\DIPHALF.DPS",
                                                          kDepositionView,
                                                          ResultKind::deposition,
                                                          {140}}),
                         [](const ::testing::TestParamInfo<UnderTableCase>& info) {
                           return std::string(info.param.name);
                         });

// The cross-hair, put with XOR, runs over the Calc Ax table (A 29 … 37 lies under it) and
// off it again: the table is as a run that keeps the cross-hair off it leaves it.
TEST_F(PickModes, TheCrossHairOverATableLeavesItsPixels) {
  const auto tableAfter = [this](const std::string& moves) {
    graph::session().viewRange = kIsothermView;
    curve::Curve& curve = show("C:\\T\\HAIR.ISO", linearIsotherm(), kIsothermView,
                               "move 600 300\nwait 100\n" + moves + kLeave);
    openAnalysis(ResultKind::ax);
    const ResultsTable& table = *resultsTableOf(curve, ResultKind::ax);
    std::vector<int> pixels;
    for (int row = table.y - 1; row <= table.y + table.height; ++row) {
      for (int col = table.x - 1; col <= table.x + table.width; ++col)
        pixels.push_back(at(col, row));
    }
    return pixels;
  };
  std::string moves;
  for (const float x : {30.0f, 31.5f, 33.0f, 35.0f, 36.5f, 50.0f}) {
    moves += "move " + std::to_string(column(x)) + " 300\nwait 100\n";
  }
  const std::vector<int> untouched = tableAfter("");
  EXPECT_EQ(tableAfter(moves), untouched);
}

TEST_F(PickModes, DeletingTheOnlyRowLeavesNothingToSave) {
  graph::session().viewRange = kIsothermView;
  curve::Curve& curve =
      show("C:\\T\\DEL.ISO", linearIsotherm(), kIsothermView, clickAt(50) + clickAt(30) + kLeave);
  openAnalysis(ResultKind::ax);
  ASSERT_TRUE(curve.axList.holdsResults());
  ResultsTable& table = *resultsTableOf(curve, ResultKind::ax);
  table.makeLastRowCurrent();
  table.removeRow();
  EXPECT_EQ(curve.axList.count, 1);
  EXPECT_FALSE(curve.axList.holdsResults());
}

TEST_F(PickModes, LeavingAfterOneClickClearsTheOnlyRow) {
  graph::session().viewRange = kIsothermView;
  curve::Curve& curve =
      show("C:\\T\\ONE.ISO", linearIsotherm(), kIsothermView, clickAt(50) + kLeave);
  openAnalysis(ResultKind::ax);
  EXPECT_EQ(curve.axList.count, 1);
  EXPECT_FALSE(curve.axList.holdsResults());
  EXPECT_FALSE(curve.axList.first().marker1.shown);
}

TEST_F(PickModes, ThreeCollapseClicksLeaveThreeRowsTheNewestLast) {
  graph::session().viewRange = kIsothermView;
  curve::Curve& curve = show("C:\\T\\COLL.ISO", linearIsotherm(), kIsothermView,
                             clickAt(55) + clickAt(45) + clickAt(35) + kLeave);
  openAnalysis(ResultKind::collapse);
  ASSERT_EQ(curve.collapseList.count, 3);
  std::vector<float> areas;
  for (const analysis::ResultEntry& entry : curve.collapseList) {
    areas.push_back(entry.point1X);
    EXPECT_EQ(entry.result1, entry.point1X);
    EXPECT_EQ(entry.result2, entry.point1Y);
    EXPECT_TRUE(entry.marker1.shown);
  }
  EXPECT_EQ(areas, (std::vector<float>{55, 45, 35}));
}

// The view starts at A 0, left of the curve's smallest area (20): no point at or left of the
// pointer at the left edge, so the mode ends without waiting for the right button.
TEST_F(PickModes, ACollapsePickWithoutAPointLeftOfThePointerEndsAtOnce) {
  graph::session().viewRange = kIsothermView;
  curve::Curve& curve =
      show("C:\\T\\NONE.ISO", linearIsotherm(), kIsothermView, "move 50 300\nwait 100\n");
  openAnalysis(ResultKind::points);
  EXPECT_EQ(curve.pointsList.count, 1);
  EXPECT_FALSE(curve.pointsList.holdsResults());
  EXPECT_EQ(resultsTableOf(curve, ResultKind::points)->rowCount, 1);
}

// Π·A proportional to Π (A constant): the fitted line goes through 0 and n would divide by
// zero; the row keeps its values and the mode goes on to the next pair.
TEST_F(PickModes, AFitThatWouldDivideByZeroKeepsTheRowAndTheModeGoesOn) {
  std::vector<PointValues> points;
  for (int i = 0; i <= 100; ++i) points.push_back({50, 0.5f * static_cast<float>(i), 0, 0, 20});
  const AxisRange view{30, 50, 0, 0};
  graph::session().viewRange = view;
  curve::Curve& curve =
      show("C:\\T\\FLAT.ISO", points, view, clickAt(10) + clickAt(40) + clickAt(20) + kLeave, true);
  openAnalysis(ResultKind::am);
  const analysis::ResultEntry& entry = curve.amList.first();
  EXPECT_EQ(curve.amList.count, 1);
  EXPECT_FALSE(entry.marker1.shown) << "the pair was dropped";
  EXPECT_EQ(entry.result2, 0);
  EXPECT_FALSE(curve.amList.holdsResults()) << "the half-made pair after it went on leaving";
}

class StrokePickOrder : public PickModes, public ::testing::WithParamInterface<bool> {};

TEST_P(StrokePickOrder, ADownstrokeGivesDsAndKdepInEitherOrder) {
  graph::session().viewRange = kDepositionView;
  const std::string picks = GetParam() ? clickAt(90) + clickAt(140) : clickAt(140) + clickAt(90);
  curve::Curve& curve = show("C:\\T\\DIP.DPS", threeStrokes(), kDepositionView, picks + kLeave);
  curve.header.substrateSize = 2.5f;
  openAnalysis(ResultKind::deposition);
  const analysis::ResultEntry& stroke = curve.depositionList->first();
  EXPECT_EQ(curve.depositionList->count, 1);
  EXPECT_FLOAT_EQ(stroke.areaChange, 2.5f);
  EXPECT_FLOAT_EQ(stroke.transferRatio, 1.0f);
  EXPECT_EQ(stroke.substrateArea, 2.5f) << "from the header";
  EXPECT_TRUE(stroke.marker1.shown);
  EXPECT_TRUE(stroke.marker2.shown);
  analysis::recomputeDeposition(curve);
  EXPECT_EQ(stroke.point1Y, 100);
  EXPECT_EQ(stroke.time1, 90);
  EXPECT_FLOAT_EQ(stroke.transferRatio, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Picks, StrokePickOrder, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("StartFirst") : std::string("EndFirst");
                         });

TEST_F(PickModes, StrokesAppendedToAnEmptyTableAlternateTheirDirections) {
  graph::session().viewRange = kDepositionView;
  curve::Curve& curve = show("C:\\T\\DIPS.DPS", threeStrokes(), kDepositionView,
                             clickAt(90) + clickAt(140) + clickAt(140) + clickAt(190) +
                                 clickAt(190) + clickAt(240) + kLeave);
  curve.header.substrateSize = 5;
  openAnalysis(ResultKind::deposition);
  std::vector<bool> up;
  std::vector<float> kdep;
  for (const analysis::ResultEntry& stroke : *curve.depositionList) {
    up.push_back(stroke.upStroke);
    kdep.push_back(stroke.transferRatio);
  }
  EXPECT_EQ(up, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(kdep, (std::vector<float>{0.5f, 0.5f, 0.5f}));
}

// Two points of the same area: both markers go and leaving removes the row, which then holds
// nothing to save.
TEST_F(PickModes, AStrokeOverAFlatStretchIsDroppedAndItsRowGoesOnLeaving) {
  graph::session().viewRange = kDepositionView;
  curve::Curve& curve =
      show("C:\\T\\FLAT.DPS", threeStrokes(), kDepositionView, clickAt(10) + clickAt(60) + kLeave);
  openAnalysis(ResultKind::deposition);
  EXPECT_EQ(curve.depositionList->count, 1);
  EXPECT_FALSE(curve.depositionList->holdsResults());
  EXPECT_FALSE(curve.depositionList->first().marker1.shown);
}

}  // namespace
}  // namespace results
