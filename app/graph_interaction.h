#pragma once

namespace app {

// The loop that runs while the pointer works in the current graph window: zoom with a
// dragged rectangle, pan by clicks in the margins, the axis menus in two corners, another
// curve with a click, the next window with Tab, the pointer's values, the curve menu and
// zooming back with the right button, and the child windows. Returns when the pointer
// reaches the bottom row of the screen, while Ctrl is held, or when no window is left.
void runGraphInteraction();

}  // namespace app
