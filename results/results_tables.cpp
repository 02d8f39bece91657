#include "results/results_tables.h"

#include "graph/child_window_list.h"
#include "graph/curve_display.h"
#include "graph/curve_screen.h"
#include "results/results_table.h"

namespace results {

namespace {

// The place of a kind among the curve's open tables.
std::size_t placeOf(analysis::ResultKind kind) {
  switch (kind) {
    case analysis::ResultKind::deposition:
      return 0;
    case analysis::ResultKind::ax:
      return 1;
    case analysis::ResultKind::am:
      return 2;
    case analysis::ResultKind::collapse:
      return 3;
    case analysis::ResultKind::points:
      break;
  }
  return 4;
}

}  // namespace

ResultsTable* resultsTableOf(curve::Curve& curve, analysis::ResultKind kind) {
  const graph::CurveScreen* screen = graph::findScreen(curve);
  // Only openResultsTable fills the places, with tables.
  return screen == nullptr ? nullptr
                           : static_cast<ResultsTable*>(screen->resultsTables[placeOf(kind)]);
}

ResultsTable* openResultsTable(curve::Curve& curve, std::unique_ptr<ResultsTable> table) {
  graph::ChildWindowList* list = graph::childWindowsOf(curve);
  if (list == nullptr) return nullptr;
  ResultsTable& opened = *table;
  opened.onPointer = [&opened] { handleTablePointer(opened); };
  ui::Button*& place = graph::screenOf(curve).resultsTables[placeOf(opened.kind())];
  place = &opened;
  opened.keepIn(place);
  graph::registerChildWindow(*list, std::move(table));
  return &opened;
}

// The tables go with every window above and below them, from the front down, so that no
// saved background is put back under a window that overlaps it; showing puts them all back.
void hideResultTables(curve::Curve& curve) {
  graph::hideChildWindows(curve);
}

void showResultTables(curve::Curve& curve) {
  graph::showChildWindows(curve);
}

void refreshResultTablePointers(curve::Curve& curve) {
  graph::CurveScreen* screen = graph::findScreen(curve);
  if (screen == nullptr) return;
  screen->resultsTables = {};
  if (screen->childWindows == nullptr) return;
  for (graph::ChildWindowList::Node& node : screen->childWindows->nodes()) {
    if (auto* table = dynamic_cast<ResultsTable*>(node.window.get())) {
      ui::Button*& place = screen->resultsTables[placeOf(table->kind())];
      place = table;
      table->keepIn(place);
    }
  }
}

}  // namespace results
