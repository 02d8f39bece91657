#pragma once

#include "graph/child_window_list.h"

namespace graph {

// What the pointer does to the current curve's child windows on one pass of the graph
// window's pointer loop. On the front window's title bar it stays until the pointer leaves:
// a held left button that moves drags the window, the right button closes it; then true is
// returned and the pass ends there. A left press on the title bar of a window behind raises
// that window once the buttons are released. In the front window's body its onPointer
// handler runs, again after every release, as long as the pointer stays there.
bool handleChildWindowPointer(ChildWindowList& list);

}  // namespace graph
