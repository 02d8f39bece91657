#pragma once

namespace graph {

// Set by the technical-parameter window when the window has to be drawn again; the graph
// interaction redraws it, and every curve drawing clears it.
extern bool redrawRequested;

}  // namespace graph
