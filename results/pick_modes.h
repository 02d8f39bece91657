#pragma once

#include "results/results_table.h"

namespace results {

// The interactive pick modes on the current window's current curve, each filling the rows of
// its table; each returns when the user presses the right button. The analysis commands start
// them, and so does "Add" in a table.
enum class PointsMode { collapse, points };

void pickAxPair(ResultsTable& table);
void pickAmPair(ResultsTable& table);
void pickPoints(ResultsTable& table, PointsMode mode);
void pickStroke(ResultsTable& table);

// Starts the pick mode of the table's kind: Ax and Am pairs, collapse or marked points, or
// deposition strokes.
void startPickMode(ResultsTable& table);

}  // namespace results
