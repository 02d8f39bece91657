/*
 * Gives access to the shell state that CurrentPart holds as current.
 */
#include "app/shell_state.h"

#include "ui/current_part.h"

namespace app {

ShellState& shell() {
  return ui::CurrentPart<ShellState>::get();
}

}  // namespace app
