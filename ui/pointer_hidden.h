#pragma once

namespace ui {

// Keeps the mouse pointer off the screen while a drawing goes on: hides it when made and
// shows it when it ends, however the scope is left.
class PointerHidden {
 public:
  PointerHidden();
  ~PointerHidden();
  PointerHidden(const PointerHidden&) = delete;
  PointerHidden& operator=(const PointerHidden&) = delete;
};

}  // namespace ui
