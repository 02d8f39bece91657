/*
 * Pure pixel arithmetic for hitting and dragging child windows.
 */
#include "graph/child_window_hits.h"

namespace graph {

bool inTitleBar(const ui::Button& w, int px, int py) {
  return w.x - 1 < px && px < w.x + w.width && w.y - 1 < py && py < w.y + kTitleBarHeight;
}

bool inBody(const ui::Button& w, int px, int py) {
  return w.x - 1 < px && px < w.x + w.width && w.y + kTitleBarHeight - 1 < py &&
         py < w.y + w.height;
}

// With start 100 and size 50, pointer 120 gives 21; outlineCorner then gives 99, one pixel outside
// the window, where the outline runs.
int grabOffset(int pointer, int start, int size) {
  if (pointer < start + 1) return 0;
  if (pointer < start + size) return pointer - start + 1;
  return size - 1;
}

int outlineCorner(int pointer, int offset) {
  return pointer >= offset ? pointer - offset : pointer;
}

}  // namespace graph
