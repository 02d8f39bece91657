#pragma once

namespace documents {

// Reads the file at graph::session().currentPath into the current curve of the current window, with
// the notice "Open file …". When the file cannot be read a notice names it and the problem,
// and the curve is disposed of, with its window when it was the window's only curve. A text
// import leaves currentPath (and the curve's fileName) with the extension of its kind.
// Returns whether the curve was read.
bool readCurveFile();

// readCurveFile; then, for the first curve of a window, fits the window's ranges to it; and in
// every case refits the automatic ranges. The caller redraws. Returns whether it was read.
bool loadCurve();

}  // namespace documents
