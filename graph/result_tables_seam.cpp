// Temporary stand-ins for the results tables: hiding and showing them replaces these empty
// definitions when the tables are built.
#include "graph/curve_display.h"
#include "graph/result_table_pointers.h"

namespace graph {

void hideResultTables(curve::Curve&) {}
void showResultTables(curve::Curve&) {}
// TEMPORARY: the graph interaction already calls this when another curve becomes current.
void refreshResultTablePointers(curve::Curve&) {}

}  // namespace graph
