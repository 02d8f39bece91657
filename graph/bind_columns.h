#pragma once

#include "graph/quantity.h"

namespace graph {

// Binds the x or y column of every block of every curve of the current window to the column
// of code (Π and G the pressure, A the area, S the trough area, T the time, Z the
// temperature). The tail sentinel of each chain is left out.
void bindColumns(Axis axis, QuantityCode code);

}  // namespace graph
