#pragma once

namespace graph {

// The window and curve changes of the graph display. All act on the one window list.

// Hides the current curve's child windows, makes the next window current (the first after
// the last), loads viewRange from its shown range and pauses 70 ms.
void activateNextWindow();
// Hides the current curve's child windows and markers and redraws it as a non-current
// curve; then makes the next curve current (the first after the last), takes its markers
// off and redraws it as the current curve.
void activateNextCurve();
// Disposes of the current window's current curve. The next curve becomes current, or the
// previous one when it was the last. When none remains, newWindowNeeded is set and the empty
// window is left for the graph interaction to close.
void removeCurrentCurve();
// Disposes of the current window with all its curves. The previous window becomes current,
// or the next one; viewRange follows it. When none remains the window list is released and
// noGraphWindows and newWindowNeeded are set.
void removeCurrentWindow();
// Disposes of every window, the first first.
void disposeWindowList();

}  // namespace graph
