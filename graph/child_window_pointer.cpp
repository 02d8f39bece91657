/*
 * Runs one pass of pointer handling for a curve's floating windows: first the front title bar,
 * then title bars further back, then the front body. The two worker loops hold control until the
 * pointer leaves their area, and they read frontNode afresh on each turn because closing a window
 * puts another in front.
 */
#include "graph/child_window_pointer.h"

#include "graph/child_window_drag.h"
#include "graph/child_window_hits.h"
#include "ui/input.h"
#include "ui/machine_access.h"

namespace graph {

namespace {

using ui::mouse;

bool pointerOnTitleBar(const ui::Button& window) {
  return inTitleBar(window, ui::pointerX(mouse()), ui::pointerY(mouse()));
}

bool pointerInBody(const ui::Button& window) {
  return inBody(window, ui::pointerX(mouse()), ui::pointerY(mouse()));
}

bool leftDown() {
  return (ui::buttonsHeld(mouse()) & 1) != 0;
}

// Stays while the pointer is on the front window's title bar.
void workTitleBar(ChildWindowList& list) {
  int lastX = ui::pointerX(mouse());
  int lastY = ui::pointerY(mouse());
  while (pointerOnTitleBar(*list.frontNode->window)) {
    const int x = ui::pointerX(mouse());
    const int y = ui::pointerY(mouse());
    const int buttons = ui::buttonsHeld(mouse());
    if ((buttons & 1) != 0 && (x != lastX || y != lastY)) {
      // The drag stores its last pointer position in lastX and lastY, so another drag needs fresh
      // movement.
      dragChildWindow(list, lastX, lastY);
      continue;
    }
    // The buttons are a bit mask; with left and right both held the value is 3 and nothing closes.
    if (buttons == 2) {
      closeFrontChildWindow(list);
      ui::delayMs(50);
    }
    lastX = x;
    lastY = y;
    ui::waitForInput();
  }
}

// Raises the nearest window behind the front one whose title bar holds the pointer, once
// the buttons are released.
void raiseWindowUnderPointer(ChildWindowList& list) {
  auto& nodes = list.nodes();
  // The last node is the front window, so the search starts one before it.
  for (auto node = std::next(nodes.rbegin()); node != nodes.rend(); ++node) {
    if (!pointerOnTitleBar(*node->window)) continue;
    ui::hidePointer(mouse());
    ui::waitForButtonRelease(mouse());
    list.cursor = &*node;
    bringChildToFront(list);
    return;
  }
}

void workBody(ChildWindowList& list) {
  while (pointerInBody(*list.frontNode->window)) {
    const auto& handler = list.frontNode->window->onPointer;
    // The handler runs whether or not a button is down; waiting for the release keeps one press
    // from running it twice.
    if (handler) handler();
    ui::waitForButtonRelease(mouse());
    ui::waitForInput();
  }
}

}  // namespace

bool handleChildWindowPointer(ChildWindowList& list) {
  if (!list.childrenShown || list.frontNode == nullptr) return false;
  if (pointerOnTitleBar(*list.frontNode->window)) {
    workTitleBar(list);
    return true;
  }
  if (leftDown()) raiseWindowUnderPointer(list);
  if (pointerInBody(*list.frontNode->window)) {
    workBody(list);
  } else if (leftDown()) {
    raiseWindowUnderPointer(list);
  }
  return false;
}

}  // namespace graph
