#pragma once

namespace graph {

// Writes the current graph, redrawn for print, as a PCX picture next to the curve's file and
// redraws the window normally.
void exportPicture();

}  // namespace graph
