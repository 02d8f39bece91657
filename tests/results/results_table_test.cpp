// The results table on a scripted screen: its geometry, rows, title bar, scrolling, its menu
// and the cells it toggles and edits.
#include "results/results_table.h"

#include <gtest/gtest.h>

#include "analysis/recompute.h"
#include "graph/child_window_list.h"
#include "graph/curve_display.h"
#include "graph/curve_screen.h"
#include "graph/quantity_choice.h"
#include "results/markers.h"
#include "tests/results/table_fixture.h"
#include "ui/menu_definition.h"
#include "ui/menu_layout.h"

namespace results {
namespace {

using analysis::ResultEntry;
using analysis::ResultKind;

std::vector<int> numbers(const analysis::ResultList& list) {
  std::vector<int> result;
  for (const ResultEntry& entry : list) result.push_back(entry.number);
  return result;
}

// The pixels of a rectangle, corners included.
std::vector<int> region(int x1, int y1, int x2, int y2) {
  std::vector<int> pixels;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) pixels.push_back(TableTest::at(x, y));
  }
  return pixels;
}

// Gives the list count entries, each with a distinct point that the view shows.
void fillAxList(analysis::ResultList& list, int count) {
  for (int i = 0; i < count; ++i) {
    // A list starts with one empty entry, which takes the first result; appending for i = 0 as
    // well would leave an empty row 1 and count + 1 rows.
    ResultEntry& entry = i == 0 ? list.first() : list.appendEntry();
    entry.point1X = 80.0f - 10.0f * static_cast<float>(i);
    entry.point1Y = 5.0f + 5.0f * static_cast<float>(i);
    entry.point2X = entry.point1X - 5;
    entry.point2Y = entry.point1Y + 5;
    entry.result1 = 100.0f + static_cast<float>(i);
    entry.shown = true;
    entry.holdsResult = true;
  }
}

// Strokes of 50 s starting at 10, 110, 210 s and so on, each with the trough area falling by 2.5,
// as much as the substrate area. Eight of them end at 760 s, inside the 0–900 s of the curves used
// here. The direction, areaChange and transferRatio stay as the list and appendEntry() give them.
void fillStrokes(analysis::ResultList& list, int count) {
  for (int i = 0; i < count; ++i) {
    ResultEntry& entry = i == 0 ? list.first() : list.appendEntry();
    entry.time1 = 100.0f * static_cast<float>(i) + 10;
    entry.point1Y = 150.0f - 5.0f * static_cast<float>(i);
    entry.time2 = entry.time1 + 50;
    entry.point2Y = entry.point1Y - 2.5f;
    entry.substrateArea = 2.5f;
    entry.shown = true;
    entry.holdsResult = true;
  }
}

// A point to click on: the middle of a cell.
struct Spot {
  int x = 0;
  int y = 0;
};

// The middle of a cell of a table of the kind at (x, y).
Spot cellSpot(ResultKind kind, int x, int y, int slot, int column) {
  const TableColumns columns = columnsOf(kind);
  const int left = x + 1 + columns.leftOf(column);
  return {left + columns.columns[static_cast<std::size_t>(column)].width / 2,
          y + kRowsTopOffset + kRowHeight * slot + 7};
}

// The middle of a table's scroll button.
Spot downButton(ResultKind kind, int x, int y) {
  // The table's height worked out from its row slots: three slots of 15 give 86 for the Ax table,
  // six give 131 for the deposition table.
  const int height = rowCapacityOf(kind) * kRowHeight + 41;
  // The button is taken as 18 pixels square, 2 to the right of the data columns and level with the
  // table's bottom, and the 9 leads to its middle. For the Ax table at (340, 155) that is (636,
  // 232).
  return {x + columnsOf(kind).dataWidth() + 2 + 9, y + height - 18 + 9};
}

Spot upButton(ResultKind kind, int x, int y) {
  return {x + columnsOf(kind).dataWidth() + 2 + 9, y + 18 + 9};
}

std::string moveTo(Spot s) {
  return "move " + std::to_string(s.x) + " " + std::to_string(s.y) + "\nwait 100\n";
}

// Adds nothing to TableTest but the name of the suite. The script handed to isotherm() or
// deposition() is written before the table exists, so the places to click are worked out from the
// table's position and kind. Each interact() call in a test is matched by one stretch of script
// ending in kLeave; tests with an empty script do not call it.
class ResultsTables : public TableTest {};

constexpr int kAxX = 340, kAxY = 155;
constexpr int kDepX = 315, kDepY = 150;

TEST_F(ResultsTables, ANewTableHoldsOneEmptyRowWithTheGeometryOfItsKind) {
  curve::Curve& curve = isotherm("", test_support::isothermPoints());
  ResultsTable& t = openTable(curve, ResultKind::ax, kAxX, kAxY);
  EXPECT_EQ(t.rowCount, 1);
  EXPECT_EQ(t.lastVisibleIndex, 0);
  EXPECT_EQ(t.columnCount, 5);
  EXPECT_EQ(t.rowCapacity, 3);
  EXPECT_EQ(t.dataWidth, 285);
  EXPECT_EQ(t.lineLength, 279);
  EXPECT_EQ(t.width, 305);
  EXPECT_EQ(t.height, 86);
  EXPECT_EQ(t.rowsTop, 192);
  EXPECT_EQ(t.scrollUpButton->x, 340 + 285 + 2);
  EXPECT_EQ(t.scrollUpButton->y, 173);
  EXPECT_EQ(t.scrollDownButton->y, 155 + 86 - 18);
  EXPECT_EQ(t.kindCode, 'A');
  // Addresses are compared: the current row is the curve's own entry and not a copy, so what the
  // table edits is what the curve keeps.
  EXPECT_EQ(&*t.currentRow, &curve.axList.first());
  EXPECT_EQ(resultsTableOf(curve, ResultKind::ax), &t);
  EXPECT_EQ(resultsTableOf(curve, ResultKind::am), nullptr);

  // Drawn as the front window: a blue title bar, a grey header, white cells.
  EXPECT_EQ(at(345, 160), platform::kBlue);
  EXPECT_EQ(at(342, 185), platform::kLightGrey);
  EXPECT_EQ(at(500, 229), platform::kWhite) << "the empty third slot";
  EXPECT_EQ(at(400, 207), platform::kBlack) << "the line under the first row slot";
  // Each column title has its groove at its left: colour 8 at x + s, white at x + s + 1.
  for (int s : {0, 32, 88}) {
    EXPECT_EQ(at(kAxX + s, kAxY + 27), platform::kDarkGrey) << "s " << s;
    EXPECT_EQ(at(kAxX + s + 1, kAxY + 27), platform::kWhite) << "s " << s;
    EXPECT_EQ(at(kAxX + s + 2, kAxY + 27), platform::kLightGrey) << "s " << s;
  }
}

TEST_F(ResultsTables, TheTitleBarCountFollowsTheRowsAdded) {
  curve::Curve& curve = isotherm("", test_support::isothermPoints());
  ResultsTable& t = openTable(curve, ResultKind::points, 320, 165);
  const std::vector<int> one = region(t.x, t.y, t.x + t.dataWidth - 1, t.y + 17);
  t.addRow();
  t.addRow();
  t.highlight();
  EXPECT_EQ(t.rowCount, 3);
  EXPECT_EQ(numbers(curve.pointsList), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(t.lastVisibleIndex, 2);
  EXPECT_EQ(&*t.currentRow, &curve.pointsList.last());
  const std::vector<int> three = region(t.x, t.y, t.x + t.dataWidth - 1, t.y + 17);
  EXPECT_NE(one, three);

  // The same bar as a table opened on a list of three rows.
  t.hide();
  // Built on a list that already has its three rows, so the count in its bar comes from the
  // constructor and not from addRow(). The first table is hidden before, as both stand at (320,
  // 165).
  ResultsTable fresh("Table", 320, 165, ResultKind::points, t.tableXQuantity, t.tableYQuantity,
                     curve);
  EXPECT_EQ(fresh.rowCount, 3);
  fresh.draw();
  fresh.highlight();
  EXPECT_EQ(region(t.x, t.y, t.x + t.dataWidth - 1, t.y + 17), three);
  fresh.hide();
}

TEST_F(ResultsTables, AddingBeforeACurrentRowThatIsNotTheLastInsertsAndKeepsTheTopSlot) {
  curve::Curve& curve = isotherm("", test_support::isothermPoints());
  fillAxList(curve.axList, 5);
  ResultsTable t("Table", kAxX, kAxY, ResultKind::ax, curve::QuantityCode::area,
                 curve::QuantityCode::pressure, curve);
  EXPECT_EQ(t.lastVisibleIndex, 2);
  // firstVisibleRow and firstVisibleNumber name the same row and have to be set together. The
  // number counts from 1, so row 3 is two steps from the beginning of the list.
  t.firstVisibleRow = std::next(curve.axList.begin(), 2);
  t.firstVisibleNumber = 3;
  t.currentRow = std::next(curve.axList.begin(), 1);
  // The current row is row 2, at 70. The new row takes its place and number, and the old one
  // becomes row 3. The top slot keeps number 3, so its iterator has to go from the entry at 60 to
  // the one at 70.
  t.addRow();
  EXPECT_EQ(t.currentRow->number, 2);
  EXPECT_EQ(t.currentRow->point1X, 0) << "a new empty row before the old row 2";
  EXPECT_EQ(t.firstVisibleRow->number, 3);
  EXPECT_EQ(t.firstVisibleRow->point1X, 70) << "the top slot shows row 3, now the old row 2";
  EXPECT_EQ(t.rowCount, 6);
}

TEST_F(ResultsTables, DeletingRowTwoOfThreeThroughTheMenuRenumbersTheRowAndItsMarkers) {
  const Spot row2 = cellSpot(ResultKind::ax, kAxX, kAxY, 1, 1);
  const ui::MenuDefinition menu{"Delete", "Add"};
  // The layout the menu will have when it opens at the click tells where "Delete" will stand; the
  // script needs that place before anything is on the screen.
  const ui::ItemPlace remove = ui::pullDownLayout(menu.inUse(), row2.x, row2.y).items[0];
  curve::Curve& curve =
      isotherm(moveTo(row2) + "click right\nwait 300\n" + moveTo({remove.x + 10, remove.y + 9}) +
                   "click left\nwait 300\n" + kLeave,
               test_support::isothermPoints());
  fillAxList(curve.axList, 3);
  ResultsTable& t = openTable(curve, ResultKind::ax, kAxX, kAxY);
  redraw();
  ResultEntry& third = curve.axList.last();
  EXPECT_TRUE(third.marker1.shown);
  // The marker has to carry its old number before the deletion, so that the 2 found below shows
  // that it was renumbered with its row.
  EXPECT_EQ(third.marker1.number, 3);
  interact();

  EXPECT_EQ(t.rowCount, 2);
  EXPECT_EQ(numbers(curve.axList), (std::vector<int>{1, 2}));
  EXPECT_EQ(curve.axList.last().point1X, 60) << "the old row 3";
  EXPECT_EQ(curve.axList.last().marker1.number, 2);
  EXPECT_TRUE(curve.axList.last().marker1.shown);
  EXPECT_EQ(t.lastVisibleIndex, 1);
}

TEST_F(ResultsTables, DeletingTheOnlyRowClearsItsPointsAndResults) {
  curve::Curve& curve = isotherm("", test_support::isothermPoints());
  fillAxList(curve.axList, 1);
  // fillAxList() leaves result4 alone, so it gets a value here; otherwise finding 0 after the
  // deletion would prove nothing.
  curve.axList.first().result4 = 3;
  ResultsTable& t = openTable(curve, ResultKind::ax, kAxX, kAxY);
  redraw();
  EXPECT_TRUE(curve.axList.first().marker1.shown);
  // The list keeps at least one entry: a lone row is emptied in place and stays number 1, where
  // one row of several would be taken out.
  t.removeRow();
  const ResultEntry& only = curve.axList.first();
  EXPECT_EQ(t.rowCount, 1);
  EXPECT_EQ(curve.axList.count, 1);
  EXPECT_EQ(only.number, 1);
  EXPECT_EQ(only.point1X, 0);
  EXPECT_EQ(only.point2Y, 0);
  EXPECT_EQ(only.result1, 0);
  EXPECT_EQ(only.result4, 0);
  EXPECT_FALSE(curve.axList.holdsResults()) << "nothing left to save";
  EXPECT_FALSE(only.marker1.shown) << "its markers are taken off";
  EXPECT_EQ(&*t.currentRow, &only);
}

TEST_F(ResultsTables, RemovingNearTheEndKeepsTheSlotsFilled) {
  curve::Curve& curve = isotherm("", test_support::isothermPoints());
  fillAxList(curve.axList, 5);
  ResultsTable t("Table", kAxX, kAxY, ResultKind::ax, curve::QuantityCode::area,
                 curve::QuantityCode::pressure, curve);
  t.firstVisibleRow = std::next(curve.axList.begin(), 2);
  t.firstVisibleNumber = 3;
  // The slots show rows 3–5, and row 5 goes. With the top left at 3, rows 3 and 4 would fill two
  // slots of three, so the top goes back to row 2.
  t.currentRow = std::prev(curve.axList.end());
  t.removeRow();
  EXPECT_EQ(t.firstVisibleNumber, 2) << "rows 2–4 fill the three slots";
  EXPECT_EQ(t.lastVisibleIndex, 2);
  // Two more deletions from the front leave two rows, fewer than the slots: the top is then row 1
  // and the last used slot has index 1.
  t.currentRow = curve.axList.begin();
  t.removeRow();
  t.currentRow = curve.axList.begin();
  t.removeRow();
  EXPECT_EQ(t.rowCount, 2);
  EXPECT_EQ(t.firstVisibleNumber, 1);
  EXPECT_EQ(t.lastVisibleIndex, 1);
}

TEST_F(ResultsTables, ADepositionTableOfEightStrokesScrollsByOneAndStopsAtTheEnd) {
  const std::string down = moveTo(downButton(ResultKind::deposition, kDepX, kDepY));
  const std::string up = moveTo(upButton(ResultKind::deposition, kDepX, kDepY));
  curve::Curve& curve = deposition(down + "click left\nwait 300\n" + kLeave +  // one row
                                       down + "press left\nwait 1000\nrelease left\nwait 100\n" +
                                       kLeave +                                 // to the end
                                       up + "click left\nwait 300\n" + kLeave,  // one row back
                                   {depositionPoint(0, 150), depositionPoint(900, 100)});
  fillStrokes(*curve.depositionList, 8);
  ResultsTable& t = openTable(curve, ResultKind::deposition, kDepX, kDepY);
  EXPECT_EQ(t.columnCount, 7);
  EXPECT_EQ(t.height, 131);
  EXPECT_EQ(t.firstEditableColumn, 2);
  EXPECT_EQ(t.firstVisibleNumber, 1);
  // Six slots, so index 5 is the last. With eight strokes the top row can be at most 8 − 6 + 1 =
  // 3, which is where the held button has to stop.
  EXPECT_EQ(t.lastVisibleIndex, 5);
  interact();
  EXPECT_EQ(t.rowInSlot(0)->number, 2);
  EXPECT_EQ(t.rowInSlot(5)->number, 7);
  interact();
  EXPECT_EQ(t.firstVisibleNumber, 3) << "rows 3–8 at the end";
  EXPECT_EQ(t.rowInSlot(5)->number, 8);
  interact();
  EXPECT_EQ(t.firstVisibleNumber, 2);
}

TEST_F(ResultsTables, TheArrowOfRowThreeReversesRowsThreeToFiveOnly) {
  curve::Curve& curve = deposition(moveTo(cellSpot(ResultKind::deposition, kDepX, kDepY, 2, 1)) +
                                       "click left\nwait 300\n" + kLeave,
                                   {depositionPoint(0, 150), depositionPoint(900, 100)});
  fillStrokes(*curve.depositionList, 5);
  // The directions are copied before the click, as the entries themselves change. The test
  // compares with these copies and does not depend on which strokes go up.
  std::vector<bool> before;
  for (const ResultEntry& e : *curve.depositionList) before.push_back(e.upStroke);
  openTable(curve, ResultKind::deposition, kDepX, kDepY);
  interact();
  std::vector<bool> after;
  for (const ResultEntry& e : *curve.depositionList) after.push_back(e.upStroke);
  EXPECT_EQ(after[0], before[0]);
  EXPECT_EQ(after[1], before[1]);
  for (std::size_t i = 2; i < 5; ++i) EXPECT_NE(after[i], before[i]) << "row " << i + 1;
}

// One stroke from S 100 to 97.5 cm² between 10 and 60 s with Ssub 2.5 and V 3.
void giveOneStroke(curve::Curve& curve) {
  ResultEntry& stroke = curve.depositionList->first();
  stroke.time1 = 10;
  stroke.point1Y = 100;
  stroke.time2 = 60;
  stroke.point2Y = 97.5f;
  stroke.substrateArea = 2.5f;
  stroke.holdsResult = true;
  stroke.result1 = 3;
  stroke.shown = true;
  // Derives areaChange and transferRatio from the fields above: 100 − 97.5 = 2.5, and 2.5 / 2.5 =
  // 1.
  analysis::recomputeDeposition(curve);
}

TEST_F(ResultsTables, TypingSsubFiveRecomputesKdep) {
  std::string clear;
  // The cell opens with its old text, which these key presses take away; without them the typed
  // 5.0 would be joined to it, as the x is in the next test.
  for (int i = 0; i < 8; ++i) clear += "key Del\nwait 50\n";
  curve::Curve& curve = deposition(moveTo(cellSpot(ResultKind::deposition, kDepX, kDepY, 0, 5)) +
                                       "click left\nwait 300\n" + clear +
                                       "type 5.0\nwait 100\nkey Enter\nwait 300\n" + kLeave,
                                   {depositionPoint(0, 150), depositionPoint(900, 100)});
  giveOneStroke(curve);
  const ResultEntry& stroke = curve.depositionList->first();
  EXPECT_FLOAT_EQ(stroke.transferRatio, 1.0f);
  openTable(curve, ResultKind::deposition, kDepX, kDepY);
  interact();
  EXPECT_FLOAT_EQ(stroke.substrateArea, 5.0f);
  EXPECT_FLOAT_EQ(stroke.areaChange, 2.5f);
  EXPECT_FLOAT_EQ(stroke.transferRatio, 0.5f);
}

// Column 2 holds result1, here 3. No Del is pressed, so the x joins the old text and the whole
// entry is refused.
TEST_F(ResultsTables, ATypedTextThatIsNoNumberKeepsTheCellsValue) {
  curve::Curve& curve =
      deposition(moveTo(cellSpot(ResultKind::deposition, kDepX, kDepY, 0, 2)) +
                     "click left\nwait 300\ntype x\nwait 100\nkey Enter\nwait 300\n" + kLeave,
                 {depositionPoint(0, 150), depositionPoint(900, 100)});
  giveOneStroke(curve);
  openTable(curve, ResultKind::deposition, kDepX, kDepY);
  interact();
  EXPECT_FLOAT_EQ(curve.depositionList->first().result1, 3.0f) << "\"x 3.0\" is no number";
}

TEST_F(ResultsTables, TheNumberCellTogglesARowsMarkersAndItsColour) {
  const std::string click =
      moveTo(cellSpot(ResultKind::ax, kAxX, kAxY, 0, 0)) + "click left\nwait 300\n" + kLeave;
  curve::Curve& curve = isotherm(click + click, test_support::isothermPoints());
  fillAxList(curve.axList, 2);
  ResultsTable& t = openTable(curve, ResultKind::ax, kAxX, kAxY);
  redraw();
  ResultEntry& first = curve.axList.first();
  ASSERT_TRUE(first.marker1.shown);
  interact();
  EXPECT_FALSE(first.shown);
  EXPECT_FALSE(first.marker1.shown);
  EXPECT_FALSE(first.marker2.shown);
  EXPECT_TRUE(curve.axList.last().marker1.shown) << "the other row keeps its markers";
  // A redraw decides from each entry's shown flag which markers to draw, so it would bring these
  // back if the click had merely erased them.
  redraw();
  EXPECT_FALSE(first.marker1.shown) << "and a redraw keeps the choice";

  interact();
  EXPECT_TRUE(first.shown);
  EXPECT_TRUE(first.marker1.shown);
  // A shown row is written in light red while showAll is off.
  const Spot s = cellSpot(ResultKind::ax, kAxX, kAxY, 0, 1);
  bool red = false;
  for (int x = s.x - 25; x < s.x + 25; ++x) {
    for (int y = s.y - 5; y < s.y + 5; ++y) red = red || at(x, y) == platform::kLightRed;
  }
  EXPECT_TRUE(red);
  EXPECT_FALSE(t.showAll);
}

TEST_F(ResultsTables, HidingAMarkerThatTheTableCoversLeavesTheTableWhole) {
  // The point's marker stands at (420, 240), in the empty third slot of the points table at
  // (320, 165); the row's "N°" cell hides it.
  const Spot number = cellSpot(ResultKind::points, 320, 165, 0, 0);
  curve::Curve& curve =
      isotherm(moveTo(number) + "click left\nwait 300\n" + kLeave, test_support::isothermPoints());
  ResultEntry& entry = curve.pointsList.first();
  // Worked back from the wanted pixel: 370 of the 585 columns, counted from the axis at column 50,
  // give column 420, and 221 of the 457 rows up from the bottom give row 240, on axes of 100 and
  // 50.
  entry.point1X = entry.result1 = 370 * 100.0f / 585;
  entry.point1Y = entry.result2 = 221 * 50.0f / 457;
  entry.shown = true;
  entry.holdsResult = true;
  openTable(curve, ResultKind::points, 320, 165);
  redraw();
  ASSERT_TRUE(entry.marker1.shown);
  // If the marker stood elsewhere, the comparison below would look at untouched pixels and pass
  // for nothing, so its place is asserted first.
  ASSERT_EQ(entry.marker1.x, 420);
  ASSERT_EQ(entry.marker1.y, 240);
  const std::vector<int> under = region(420, 237, 449, 245);
  interact();
  ASSERT_FALSE(entry.shown);
  EXPECT_EQ(region(420, 237, 449, 245), under) << "the empty slot, as before";
}

TEST_F(ResultsTables, ClosingATableTakesItsMarkersOffAndTheResultsStay) {
  curve::Curve& curve =
      isotherm("move " + std::to_string(kAxX + 20) + " " + std::to_string(kAxY + 8) +
                   "\nwait 100\nclick right\nwait 300\n" + kLeave,
               test_support::isothermPoints());
  fillAxList(curve.axList, 2);
  const std::vector<std::uint8_t> before = screenPixels();
  openTable(curve, ResultKind::ax, kAxX, kAxY);
  redraw();
  EXPECT_TRUE(curve.axList.first().marker1.shown);
  interact();
  EXPECT_EQ(resultsTableOf(curve, ResultKind::ax), nullptr);
  EXPECT_FALSE(curve.axList.first().marker1.shown);
  EXPECT_EQ(curve.axList.count, 2);
  redraw();
  EXPECT_EQ(firstDifference(screenPixels(), before), "") << "no marker is drawn without its table";
}

TEST_F(ResultsTables, ClosingATableTakesOverlappingMarkersOffWithoutDebris) {
  // Two collapse points 10 columns apart on one row of the screen: the second marker, drawn
  // later, covers the first one's number.
  curve::Curve& curve = isotherm("move 350 168\nwait 100\nclick right\nwait 300\n" + kLeave,
                                 test_support::isothermPoints());
  ResultEntry& first = curve.collapseList.first();
  ResultEntry& second = curve.collapseList.appendEntry();
  first.point1X = 50;
  second.point1X = 50 + 10 * 100.0f / 585;
  for (ResultEntry* entry : {&first, &second}) {
    entry->point1Y = 30;
    entry->shown = true;
    entry->holdsResult = true;
  }
  const std::vector<std::uint8_t> before = screenPixels();
  openTable(curve, ResultKind::collapse, 330, 160);
  redraw();
  ASSERT_TRUE(first.marker1.shown);
  ASSERT_TRUE(second.marker1.shown);
  ASSERT_EQ(second.marker1.x - first.marker1.x, 10);
  // The second marker was drawn over part of the first, and the pixels it puts back include that
  // part. Taken off after the first, it would bring a piece of the first marker back, so the
  // markers have to come off in the reverse of their drawing order.
  interact();
  ASSERT_EQ(resultsTableOf(curve, ResultKind::collapse), nullptr);
  const std::vector<std::uint8_t> after = screenPixels();
  for (int y = first.marker1.y - 3; y <= first.marker1.y + 5; ++y) {
    for (int x = first.marker1.x; x < second.marker1.x + 30; ++x) {
      const auto i = static_cast<std::size_t>(y * 640 + x);
      ASSERT_EQ(after[i], before[i]) << "at " << x << "," << y;
    }
  }
}

// The table menu of the row at the spot, and its item ("Delete" 0, "Add" 1).
std::string chooseFromTableMenu(Spot row, int item, const std::string& before = "") {
  const ui::MenuDefinition menu{"Delete", "Add"};
  const ui::ItemPlace place = ui::pullDownLayout(menu.inUse(), row.x, std::max(row.y, 50))
                                  .items[static_cast<std::size_t>(item)];
  // The text in before runs while the menu is open and ahead of the click on the item, so a key it
  // presses is down when the item is chosen.
  return moveTo(row) + "click right\nwait 300\n" + before + moveTo({place.x + 10, place.y + 9}) +
         "click left\nwait 300\n";
}

TEST_F(ResultsTables, AddWithTheLeftShiftHeldOnlyAppendsAnEmptyRowAndBringsItIntoView) {
  curve::Curve& curve = isotherm(
      chooseFromTableMenu(cellSpot(ResultKind::ax, kAxX, kAxY, 0, 1), 1, "hold lshift\nwait 50\n") +
          "free lshift\nwait 50\n" + kLeave,
      test_support::isothermPoints());
  // Three rows fill the three slots, so a fourth comes into view only if the table scrolls, to 4 −
  // 3 + 1 = 2 as its top row.
  fillAxList(curve.axList, 3);
  ResultsTable& t = openTable(curve, ResultKind::ax, kAxX, kAxY);
  interact();
  EXPECT_EQ(t.rowCount, 4);
  EXPECT_EQ(curve.axList.last().point1X, 0) << "an empty row, no pick";
  // The menu was opened on row 1, and addRow() puts a new row before a current row that is not the
  // last. Row 1 still at 80 shows that the list grew at its end instead.
  EXPECT_EQ(curve.axList.first().point1X, 80) << "appended after the last row";
  EXPECT_EQ(t.firstVisibleNumber, 2) << "scrolled to show the new row";
}

TEST_F(ResultsTables, AddStartsThePickModeOfTheTablesKind) {
  // A collapse point picked at column 300 after "Add", then the right button ends the mode.
  curve::Curve& curve =
      isotherm(chooseFromTableMenu(cellSpot(ResultKind::collapse, 330, 160, 0, 1), 1) +
                   "move 300 300\nwait 100\nclick left\nwait 500\nclick right\nwait 500\n" + kLeave,
               test_support::isothermPoints());
  // Row 1 has a result already, so the pick has to go into the row that "Add" makes, and two rows
  // are expected after it.
  ResultEntry& first = curve.collapseList.first();
  first.point1X = first.result1 = 80;
  first.point1Y = first.result2 = 3;
  first.shown = true;
  first.holdsResult = true;
  ResultsTable& t = openTable(curve, ResultKind::collapse, 330, 160);
  interact();
  ASSERT_EQ(t.rowCount, 2);
  const ResultEntry& picked = curve.collapseList.last();
  EXPECT_NE(picked.point1X, 0) << "the pick went into the added row";
  EXPECT_TRUE(picked.marker1.shown);
  EXPECT_EQ(picked.marker1.number, 2);
}

TEST_F(ResultsTables, TheNumberHeaderShowsAllResultsAndThenHidesThemAll) {
  const Spot header{kAxX + 10, kAxY + kRowsTopOffset - 9};
  const std::string click = moveTo(header) + "click left\nwait 400\n" + kLeave;
  curve::Curve& curve = isotherm(click + click, test_support::isothermPoints());
  fillAxList(curve.axList, 2);
  // One row is hidden and one shown: the first click has to show both and not flip each row on its
  // own.
  curve.axList.first().shown = false;
  ResultsTable& t = openTable(curve, ResultKind::ax, kAxX, kAxY);
  redraw();
  EXPECT_FALSE(curve.axList.first().marker1.shown);
  interact();
  EXPECT_TRUE(t.showAll);
  for (const ResultEntry& e : curve.axList) {
    EXPECT_TRUE(e.shown);
    EXPECT_TRUE(e.marker1.shown);
  }
  interact();
  EXPECT_FALSE(t.showAll);
  for (const ResultEntry& e : curve.axList) {
    EXPECT_FALSE(e.shown);
    EXPECT_FALSE(e.marker1.shown);
    EXPECT_FALSE(e.marker2.shown);
  }
}

TEST_F(ResultsTables, ATableIsShownOnlyWhileTheWindowShowsItsAxes) {
  curve::Curve& curve = isotherm("", test_support::isothermPoints());
  fillAxList(curve.axList, 1);
  ResultsTable& t = openTable(curve, ResultKind::ax, kAxX, kAxY);
  EXPECT_TRUE(t.visibleForCurrentWindow());
  // The Ax table belongs to pressure against area; with trough area on the y axis neither the
  // table nor its markers may be on the screen.
  graph::chooseQuantity(graph::Axis::y, graph::QuantityChoice::troughArea);
  redraw();
  EXPECT_FALSE(t.visibleForCurrentWindow());
  EXPECT_NE(at(kAxX + 5, kAxY + 5), platform::kBlue) << "not drawn over the A–S window";
  EXPECT_FALSE(curve.axList.first().marker1.shown);
  graph::chooseQuantity(graph::Axis::y, graph::QuantityChoice::pressure);
  // Another view than the first, so that what lay under the table then is not what lies there
  // now.
  graph::session().viewRange = {45, 90, 5, 10};
  // The window keeps a range of its own, which is set to agree with the session's. The order is
  // yMax, xMax, yMin, xMin: pressure 5–45 and area 10–90.
  graph::currentWindow()->shownRange = graph::session().viewRange;
  redraw();
  EXPECT_EQ(at(kAxX + 5, kAxY + 5), platform::kBlue) << "back with its axes";
  EXPECT_TRUE(curve.axList.first().marker1.shown);

  // Taken off, it leaves the plot as a window without it shows it.
  const std::vector<int> withTable = region(kAxX - 1, kAxY - 1, kAxX + t.width, kAxY + t.height);
  // The windows go first and the markers after, since the markers lie under the table: each layer
  // puts back what it covered, so the upper one has to come off before the lower.
  graph::hideChildWindows(curve);
  results::eraseMarkers(curve);
  const std::vector<int> taken = region(kAxX - 1, kAxY - 1, kAxX + t.width, kAxY + t.height);
  graph::ChildWindowList& list = *graph::childWindowsOf(curve);
  // Takes the table out of the list by hand, so that the redraw below shows the window without it.
  // frontNode and cursor have to move to a node that still exists, and the open flag of kind 'A'
  // and the count have to follow, or the list would still account for the table.
  list.nodes().pop_back();
  list.frontNode = list.cursor = &list.lastNode();
  list.setOpen('A', false);
  --list.count;
  redraw();
  results::eraseMarkers(curve);
  EXPECT_NE(withTable, taken);
  // The table's size is written out as 305 by 86, so that t is not read once its node is gone.
  EXPECT_EQ(region(kAxX - 1, kAxY - 1, kAxX + 305, kAxY + 86), taken);
}

}  // namespace
}  // namespace results
