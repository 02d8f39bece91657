#pragma once

namespace app {

// The pointer loop of the current graph window. Shows the pointer's values in the current
// curve's readouts, lets the markers and the child windows follow the pointer, opens the
// curve menu on a short right click and zooms back while the right button is held. Returns
// on a left button, Ctrl, the pointer on the bottom row, a Tab in lastKey or when no window
// is left; without a key to take it leaves 33 in lastKey.
void watchGraphPointer();

}  // namespace app
