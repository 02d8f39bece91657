#pragma once

#include "platform/graphics.h"
#include "platform/machine.h"
#include "ui/input.h"

namespace ui {

// The devices of the machine in use, as the screens draw on them and follow the pointer.
inline platform::Graphics& gfx() {
  return platform::machine().graphics;
}

inline MouseState& mouse() {
  return mouseState();
}

}  // namespace ui
