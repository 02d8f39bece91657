/*
 * Brings the current curve's results table of one kind onto the screen and hands it to that kind's
 * pick mode. openAnalysis checks that there is a curve and a window to work on, tableFor finds the
 * open table or builds one, and placeOf supplies the fixed title, position and axes of a new one.
 * The pick mode starts last, since it counts on the table's last row being current.
 */
#include "results/analysis_commands.h"

#include <memory>

#include "graph/child_window_list.h"
#include "graph/curve_display.h"
#include "graph/curve_screen.h"
#include "graph/graph_session.h"
#include "results/markers.h"
#include "results/pick_modes.h"
#include "results/results_table.h"

namespace results {

namespace {

using analysis::ResultKind;
using curve::QuantityCode;

struct TablePlace {
  const char* title;
  int x;
  int y;
  QuantityCode xQuantity;
  QuantityCode yQuantity;
};

TablePlace placeOf(ResultKind kind) {
  switch (kind) {
    case ResultKind::ax:
      return {"Calc Ax", 340, 155, QuantityCode::area, QuantityCode::pressure};
    case ResultKind::am:
      return {"Calc Am", 340, 155, QuantityCode::pressure, QuantityCode::pressureArea};
    case ResultKind::collapse:
      return {"Collapse", 330, 160, QuantityCode::area, QuantityCode::pressure};
    case ResultKind::points:
      return {"Points", 320, 165, QuantityCode::area, QuantityCode::pressure};
    case ResultKind::deposition:
      break;
  }
  // Deposition's values stand after the switch, so the function returns a place on every path.
  return {"Calculation Kdep", 315, 150, QuantityCode::time, QuantityCode::troughArea};
}

ResultsTable* tableFor(curve::Curve& curve, ResultKind kind) {
  if (ResultsTable* open = resultsTableOf(curve, kind)) {
    if (graph::ChildWindowList* list = graph::childWindowsOf(curve)) {
      // Raised before the rows are painted, so that they land on the front window.
      graph::raiseChildOfKind(*list, kind);
    }
    open->paintRows(ResultsTable::Paint::erase);
    open->paintRows(ResultsTable::Paint::draw);
    open->highlight();
    return open;
  }
  const TablePlace place = placeOf(kind);
  auto table = std::make_unique<ResultsTable>(place.title, place.x, place.y, kind, place.xQuantity,
                                              place.yQuantity, curve);
  // The results a file brought show their markers as soon as their table opens, under the
  // child windows as a redraw puts them.
  graph::hideChildWindows(curve);
  // The kind is named because the new table is not yet among the child windows, where drawMarkers
  // without a kind looks for open tables.
  results::drawMarkers(curve, kind, true);
  graph::showChildWindows(curve);
  return openResultsTable(curve, std::move(table));
}

}  // namespace

void openAnalysis(ResultKind kind) {
  curve::Curve* curve = graph::currentCurve();
  if (curve == nullptr || graph::currentWindow() == nullptr) return;
  // Only the deposition list can be missing; the lists of the other kinds are part of the curve
  // itself.
  if (kind == ResultKind::deposition && curve->depositionList == nullptr) return;
  ResultsTable* table = tableFor(*curve, kind);
  if (table == nullptr) return;
  table->makeLastRowCurrent();
  startPickMode(*table);
}

}  // namespace results
