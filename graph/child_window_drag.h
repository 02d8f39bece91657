#pragma once

#include "graph/child_window_list.h"

namespace graph {

// Moves the list's front window while the left button is held: an XOR outline follows the
// pointer, kept from being pulled past the left or top screen edge, and on release the window
// goes there and is told by its moved operation. px and py receive the pointer position.
void dragChildWindow(ChildWindowList& list, int& px, int& py);

// Closes the list's front window and disposes of it; the window behind it becomes the front
// one. A window of kind "." cannot be closed: that beeps.
void closeFrontChildWindow(ChildWindowList& list);

}  // namespace graph
