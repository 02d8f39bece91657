// The deposition pick mode: the cross-hair moves over one point per screen column of the
// S–T curve, and each pair of clicks marks the start and the end of a stroke.
#include "graph/curve_cursor.h"
#include "graph/graph_session.h"
#include "results/marker_windows.h"
#include "results/markers.h"
#include "results/pair_clicks.h"
#include "results/pick_modes.h"
#include "results/pick_screen.h"
#include "results/stroke_track.h"
#include "ui/input.h"

namespace results {

namespace {

// The marker goes under the curve's small windows, as every marker stands.
void showMarkerAt(curve::Curve& curve, analysis::ResultMarker& marker, const TrackPoint& point,
                  int number) {
  // The position and number are set before the callback runs, because showMarker draws the marker
  // from them.
  results::placeMarker(marker, point.time, point.plottedArea);
  marker.number = static_cast<std::int16_t>(number);
  results::underChildWindows(curve, {&marker}, [&marker] { results::showMarker(marker, true); });
}

}  // namespace

// Each pass of the loop handles a click first, then a pointer move, then waits for input, so a
// click takes the point the cursor stood on before the move. The right button or a quit ends the
// mode, and an unfinished pair is settled after the loop.
void pickStroke(ResultsTable& table) {
  curve::Curve& curve = table.owner();
  graph::GraphWindow& window = *graph::currentWindow();
  ui::hidePointer(pickMouse());
  // The press that led here must be over, or the loop could take it as the first point.
  ui::waitForButtonRelease(pickMouse());
  table.makeLastRowCurrent();
  PairClicks pair(table.currentRow->holdsResult);
  int column = pickColumn(ui::pointerX(pickMouse()));
  StrokeTrack track(curve, graph::session().viewRange, windowPlot(curve, window),
                    targetValue(column, graph::session().viewRange));
  const auto showCursor = [&] {
    // current() indexes the track without a check, so an empty track must not reach it. With no
    // visible point, clicks and moves have no effect.
    if (!track.empty()) {
      showPickCursor(curve, window, track.current().time, track.current().plottedArea);
    }
  };
  showCursor();
  TrackPoint first;
  int number = 0;
  while (!rightButtonDown()) {
    if (leftButtonDown() && !track.empty()) {
      graph::eraseCurveCursor();
      const TrackPoint point = track.current();
      if (pair.expectsFirstPoint()) {
        if (pair.firstPoint()) table.addRow();
        // Read after the possible addRow and kept across passes, so that both markers of a pair
        // carry the same number.
        number = table.currentRow->number;
        showMarkerAt(curve, table.currentRow->marker1, point, number);
        first = point;
      } else {
        analysis::ResultEntry& entry = *table.currentRow;
        showMarkerAt(curve, entry.marker2, point, number);
        ui::delayMs(50);
        // Equal plotted areas mean no area change and so no stroke: both markers are hidden and
        // nothing is stored. The comparison is exact, so the smallest difference counts as a
        // stroke.
        if (point.plottedArea == first.plottedArea) {
          results::underChildWindows(curve, {&entry.marker1, &entry.marker2},
                                     [&entry] { results::hideMarkers(entry); });
          pair.pairDiscarded();
        } else {
          storeStroke(entry, first, point, curve.header.substrateSize);
          pair.resultStored();
          table.showNewResult();
          // At the end of the list the current row stays on the stroke just stored.
          if (std::next(table.currentRow) != table.resultList.end()) ++table.currentRow;
        }
      }
      graph::drawCurveCursor();
      ui::delayMs(150);
    }
    const int now = pickColumn(ui::pointerX(pickMouse()));
    if (now != column) {
      const bool movedLeft = now < column;
      // Updated even if the track does not follow, so the direction is judged from the pointer's
      // last column, not from the cursor's.
      column = now;
      if (track.follow(targetValue(now, graph::session().viewRange), movedLeft,
                       curve.ranges.timeMax)) {
        showCursor();
      }
    }
    if (ui::waitForInput() == ui::Waited::kQuit) break;
  }
  endPick();
  // The row is dereferenced below, so the end of the list is ruled out first.
  if (pair.leavingRemovesRow() && table.currentRow != table.resultList.end()) {
    table.paintRows(ResultsTable::Paint::erase);
    analysis::ResultEntry& entry = *table.currentRow;
    results::underChildWindows(curve, {&entry.marker1, &entry.marker2},
                               [&table] { table.removeRow(); });
    table.paintRows(ResultsTable::Paint::draw);
    table.highlight();
  }
}

}  // namespace results
