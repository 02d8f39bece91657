/*
 * Holds the toolkit's shared state, reached through CurrentPart by toolkit().
 */
#include "ui/toolkit_state.h"

namespace ui {

ToolkitState::ToolkitState() : current_(*this) {}

ToolkitState& toolkit() {
  return CurrentPart<ToolkitState>::get();
}

}  // namespace ui
