// Temporary stand-ins for the results tables: hiding and showing them replaces these empty
// definitions when the tables are built.
#include "graph/curve_display.h"

namespace graph {

void hideResultTables(curve::Curve&) {}
void showResultTables(curve::Curve&) {}

}  // namespace graph
