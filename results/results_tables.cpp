#include "results/results_tables.h"

namespace results {

// Not built yet: the window operations already call these where the tables belong.
void hideResultTables(curve::Curve&) {}
void showResultTables(curve::Curve&) {}
void refreshResultTablePointers(curve::Curve&) {}

}  // namespace results
