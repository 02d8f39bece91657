#pragma once

#include <functional>

namespace graph {

// The curve menu's "pcx" command. The picture writer lives above the graph display, so the
// program installs it here at start; without one the command does nothing.
void setPictureExporter(std::function<void()> exporter);

// Writes the current graph, redrawn for print, as a PCX picture next to the curve's file and
// redraws the window normally.
void exportPicture();

}  // namespace graph
