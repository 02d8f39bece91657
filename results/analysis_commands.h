#pragma once

namespace results {

// Opens (or raises) the current curve's results table of the kind — 'A' Ax, 'G' Am,
// 'O' collapse, 'N' points, 'D' deposition — and starts its pick mode on the current window.
void openAnalysis(char kind);

}  // namespace results
