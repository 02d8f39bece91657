#include "graph/child_window_drag.h"

#include "graph/child_window_hits.h"
#include "graph/graph_session.h"
#include "ui/drawing.h"
#include "ui/input.h"
#include "ui/pointer_hidden.h"

namespace graph {

namespace {

// The XOR rectangle (ox, oy)–(ox + width + 1, oy + height + 1) round a window whose corner
// would be (ox + 1, oy + 1); drawing it twice in the same place removes it.
void xorOutline(int ox, int oy, const ui::Button& window) {
  const int right = ox + window.width + 1;
  const int bottom = oy + window.height + 1;
  ui::xorHLine(ox + 1, right - 1, oy);
  ui::xorHLine(ox + 1, right - 1, bottom);
  ui::xorVLine(oy, bottom, ox);
  ui::xorVLine(oy, bottom, right);
}

}  // namespace

void dragChildWindow(ChildWindowList& list, int& px, int& py) {
  ui::MouseState& mouse = ui::mouseState();
  ui::Button& window = *list.frontNode->window;
  px = ui::pointerX(mouse);
  py = ui::pointerY(mouse);
  const int dx = grabOffset(px, window.x, window.width);
  const int dy = grabOffset(py, window.y, window.height);
  // The outline is drawn once where the grab puts it, so that every later removal takes it
  // off again.
  int ox = outlineCorner(px, dx);
  int oy = outlineCorner(py, dy);
  {
    const ui::PointerHidden pointerHidden;
    xorOutline(ox, oy, window);
  }
  ui::limitPointer(mouse, dx, dy, kMaxX, kMaxY);

  while ((ui::buttonsHeld(mouse) & 1) != 0) {
    const int x = ui::pointerX(mouse);
    const int y = ui::pointerY(mouse);
    if (x == px && y == py) {
      ui::waitForInput();
      continue;
    }
    px = x;
    py = y;
    const ui::PointerHidden pointerHidden;
    xorOutline(ox, oy, window);
    ox = outlineCorner(px, dx);
    oy = outlineCorner(py, dy);
    xorOutline(ox, oy, window);
  }

  const ui::PointerHidden pointerHidden;
  xorOutline(ox, oy, window);
  window.hide();
  window.x = ox + 1;
  window.y = oy + 1;
  window.moved(px, py);
  ui::limitPointer(mouse, 0, 0, kMaxX, kMaxY);
}

void closeFrontChildWindow(ChildWindowList& list) {
  ChildWindowList::Node& front = *list.frontNode;
  if (front.window->kindCode == '.') {
    ui::beep(600, 20);
    return;
  }
  {
    const ui::PointerHidden pointerHidden;
    front.window->hide();
  }
  list.setOpen(front.window->kindCode, false);

  ChildWindowList::Nodes& nodes = list.nodes();
  nodes.remove_if([&](const ChildWindowList::Node& node) { return &node == &front; });
  std::int16_t number = 0;
  for (ChildWindowList::Node& node : nodes) node.stackingNumber = number++;
  --list.count;

  ChildWindowList::Node& last = list.lastNode();
  list.frontNode = list.cursor = &last;
  last.front = true;
  if (last.shown) last.window->highlight();
}

}  // namespace graph
