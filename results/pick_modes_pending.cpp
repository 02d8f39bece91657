// TEMPORARY: the pick modes are built beside the tables; until they land, "Add" in a table
// only adds its row.
#include "results/pick_modes.h"

namespace results {

void pickAxPair(ResultsTable&) {}
void pickAmPair(ResultsTable&) {}
void pickPoints(ResultsTable&, PointsMode) {}
void pickStroke(ResultsTable&) {}

}  // namespace results
