// The isotherm pick modes: Calc Ax and Calc Am take pairs of points, Collapse and Points one
// point a click. The cross-hair follows the curve under the mouse until the right button.
#include "results/pick_modes.h"

#include "graph/curve_cursor.h"
#include "graph/graph_session.h"
#include "results/marker_windows.h"
#include "results/markers.h"
#include "results/pair_clicks.h"
#include "results/pick_screen.h"
#include "results/visible_fits.h"
#include "ui/input.h"

namespace results {

namespace {

using analysis::ResultKind;

// A picked point's marker goes under the curve's small windows, as every marker stands: a
// table over the point keeps its pixels.
void showMarkerAt(curve::Curve& curve, analysis::ResultMarker& marker, const PlottedPoint& point,
                  int number) {
  // The marker gets its place and number before the callback shows it, so it is drawn at once
  // where the point lies and with its row's number.
  results::placeMarker(marker, point.x, point.y);
  marker.number = static_cast<std::int16_t>(number);
  results::underChildWindows(curve, {&marker}, [&marker] { results::showMarker(marker, true); });
}

// Both points of a pair are marked before the fit is tried, so a pair without a result has two
// markers to take away.
void hideMarkersOf(curve::Curve& curve, analysis::ResultEntry& entry) {
  results::underChildWindows(curve, {&entry.marker1, &entry.marker2},
                             [&entry] { results::hideMarkers(entry); });
}

// The cursor on the window's current curve, following the mouse column.
class PickSession {
 public:
  // A current window must exist, since its pointer is dereferenced here. The plot function given
  // to the track holds references to the curve and the window, so both must outlive the session;
  // the view range is copied into the track.
  PickSession(ResultsTable& table, ResultKind mode)
      : table_(table),
        curve_(table.owner()),
        window_(*graph::currentWindow()),
        track_(curve_, mode, graph::session().viewRange, windowPlot(curve_, window_)) {}

  // Hides the pointer and puts the cursor on its first point; false when the mode has none.
  bool start() {
    ui::hidePointer(pickMouse());
    // Without this wait, a button still held from starting the mode would count as the first pick.
    ui::waitForButtonRelease(pickMouse());
    // Picking continues at the end of the list, whichever row was current before.
    table_.makeLastRowCurrent();
    column_ = pickColumn(ui::pointerX(pickMouse()));
    if (!track_.start(targetValue(column_, graph::session().viewRange))) return false;
    showCursor();
    return true;
  }
  // One pass of the loop over the mouse: follows a moved mouse along the curve.
  void followMouse() {
    // The column is held to 50 … 634, so a mouse going from 640 to 700 gives 634 twice and moves
    // nothing.
    const int column = pickColumn(ui::pointerX(pickMouse()));
    if (column == column_) return;
    // The direction must be taken before column_ is overwritten.
    const bool movedLeft = column < column_;
    column_ = column;
    if (track_.follow(targetValue(column, graph::session().viewRange), movedLeft)) showCursor();
  }
  void showCursor() {
    // After a failed start there is no current point, and nothing is drawn.
    if (const auto& point = track_.current()) showPickCursor(curve_, window_, point->x, point->y);
  }

  curve::Curve& curve() { return curve_; }
  const std::optional<PlottedPoint>& cursor() const { return track_.current(); }
  PointPlot plot() { return windowPlot(curve_, window_); }

 private:
  ResultsTable& table_;
  curve::Curve& curve_;
  graph::GraphWindow& window_;
  PickTrack track_;
  int column_ = 0;
};

// Leaving with a row that holds nothing finished: it goes (the only row is cleared).
void removeUnfinishedRow(ResultsTable& table) {
  // The cells are erased while the row is still in the list, because paintRows finds their slots
  // by walking it.
  table.paintRows(ResultsTable::Paint::erase);
  table.makeLastRowCurrent();
  analysis::ResultEntry& entry = *table.currentRow;
  results::underChildWindows(table.owner(), {&entry.marker1, &entry.marker2}, [&table, &entry] {
    results::hideMarker(entry.marker1);
    table.removeRow();
  });
  table.paintRows(ResultsTable::Paint::draw);
  table.highlight();
}

// Steps on to the following row if there is one. On the last row the current row stays, and the
// next addRow appends.
void afterResult(ResultsTable& table) {
  table.showNewResult();
  if (table.currentRow != table.resultList.end() &&
      std::next(table.currentRow) != table.resultList.end()) {
    ++table.currentRow;
  }
}

// Clicks alternate between the first and second point of a pair; PairClicks keeps the turn and
// tells when a new row is needed and whether leaving must remove one.
void pickPair(ResultsTable& table, ResultKind mode) {
  PickSession session(table, mode);
  // The return value can be ignored, as each click tests session.cursor() before using it.
  session.start();
  // This must follow start(), which makes the last row current: that row's state decides how the
  // pairing begins.
  PairClicks pair(table.currentRow->holdsResult);
  PlottedPoint first;
  int number = 0;
  while (!rightButtonDown()) {
    if (leftButtonDown() && session.cursor()) {
      graph::eraseCurveCursor();
      const PlottedPoint point = *session.cursor();
      if (pair.expectsFirstPoint()) {
        if (pair.firstPoint()) table.addRow();
        number = table.currentRow->number;
        showMarkerAt(session.curve(), table.currentRow->marker1, point, number);
        // Kept outside the loop, because the second click comes in a later pass.
        first = point;
      } else {
        analysis::ResultEntry& entry = *table.currentRow;
        showMarkerAt(session.curve(), entry.marker2, point, number);
        ui::delayMs(250);
        // The points must differ in both plotted values: (20, 5) and (24, 5) share y, so no fit is
        // run and the pair is discarded.
        const bool distinct = first.x != point.x && first.y != point.y;
        const bool fitted = distinct && (mode == ResultKind::ax
                                             ? fitAx(session.curve(), entry, first, point,
                                                     graph::session().viewRange, session.plot())
                                             : fitAm(session.curve(), entry, first, point,
                                                     graph::session().viewRange, session.plot()));
        if (fitted) {
          pair.resultStored();
          afterResult(table);
        } else {
          hideMarkersOf(session.curve(), entry);
          pair.pairDiscarded();
        }
      }
      graph::drawCurveCursor();
      // The button is polled, not reported once per press; the pause keeps a short click from
      // being read twice.
      ui::delayMs(250);
    }
    session.followMouse();
    // Quitting leaves the loop as the right button does, so the clean-up below still runs.
    if (ui::waitForInput() == ui::Waited::kQuit) break;
  }
  endPick();
  if (pair.leavingRemovesRow()) removeUnfinishedRow(table);
}

}  // namespace

void startPickMode(ResultsTable& table) {
  switch (table.kind()) {
    case ResultKind::ax:
      pickAxPair(table);
      break;
    case ResultKind::am:
      pickAmPair(table);
      break;
    case ResultKind::collapse:
      pickPoints(table, PointsMode::collapse);
      break;
    case ResultKind::points:
      pickPoints(table, PointsMode::points);
      break;
    case ResultKind::deposition:
      pickStroke(table);
      break;
  }
}

void pickAxPair(ResultsTable& table) {
  pickPair(table, ResultKind::ax);
}

void pickAmPair(ResultsTable& table) {
  pickPair(table, ResultKind::am);
}

// Every click is a complete result here, with no pairing. When start() finds no point the loop is
// skipped, but the cross-hair and an empty last row are still cleaned up.
void pickPoints(ResultsTable& table, PointsMode mode) {
  PickSession session(table,
                      mode == PointsMode::collapse ? ResultKind::collapse : ResultKind::points);
  bool running = session.start();
  while (running && !rightButtonDown()) {
    if (leftButtonDown()) {
      graph::eraseCurveCursor();
      // An empty last row is filled before another is added: with one empty row, the first click
      // fills row 1 and the second adds row 2.
      if (table.resultList.last().holdsResult) {
        // addRow appends only when the last row is current; otherwise it would insert.
        table.makeLastRowCurrent();
        table.addRow();
      }
      // Relies on start() having succeeded, as the loop is not entered otherwise.
      const PlottedPoint point = *session.cursor();
      analysis::ResultEntry& entry = table.resultList.last();
      showMarkerAt(session.curve(), entry.marker1, point, entry.number);
      const curve::PointValues values = point.at.values();
      // The entry keeps both forms of the point: the curve's own area and pressure here, and the
      // values plotted after the window's transforms in result1 and result2.
      entry.point1X = values.area;
      entry.point1Y = values.pressure;
      entry.result1 = point.x;
      entry.result2 = point.y;
      entry.shown = true;
      // The next click and the exit test below read this flag to tell a finished row from an empty
      // one.
      entry.holdsResult = true;
      table.showNewResult();
      graph::drawCurveCursor();
      ui::delayMs(250);
    }
    session.followMouse();
    if (ui::waitForInput() == ui::Waited::kQuit) break;
  }
  endPick();
  if (!table.resultList.last().holdsResult) removeUnfinishedRow(table);
}

}  // namespace results
