#include "graph/child_window_list.h"
#include "graph/curve_child_windows.h"
#include "graph/curve_display.h"
#include "graph/result_table_pointers.h"
#include "results/results_table.h"
#include "ui/input.h"

namespace results {

namespace {

ResultsTable* asTable(ui::Button& window) {
  return dynamic_cast<ResultsTable*>(&window);
}

}  // namespace

ResultsTable* resultsTableOf(curve::Curve& curve, analysis::ResultKind kind) {
  graph::ChildWindowList* list = graph::childWindowsOf(curve);
  if (list == nullptr || !list->isOpen(static_cast<char>(kind))) return nullptr;
  for (graph::ChildWindowList::Node& node : list->nodes()) {
    ResultsTable* table = asTable(*node.window);
    if (table != nullptr && table->kind() == kind) return table;
  }
  return nullptr;
}

ResultsTable* openResultsTable(curve::Curve& curve, std::unique_ptr<ResultsTable> table) {
  graph::ChildWindowList* list = graph::childWindowsOf(curve);
  if (list == nullptr) return nullptr;
  ResultsTable& opened = *table;
  opened.onPointer = [&opened] { handleTablePointer(opened); };
  graph::registerChildWindow(*list, std::move(table));
  return &opened;
}

}  // namespace results

namespace graph {

// The tables go with every window above and below them, from the front down, so that no
// saved background is put back under a window that overlaps it; showing puts them all back.
void hideResultTables(curve::Curve& curve) {
  hideChildWindows(curve);
}

void showResultTables(curve::Curve& curve) {
  showChildWindows(curve);
}

void refreshResultTablePointers(curve::Curve&) {}

}  // namespace graph
