/*
 * Holds the single ShellState, built on first use; a reset assigns over it, so references from
 * shell() stay valid.
 */
#include "app/shell_state.h"

namespace app {

namespace {
ShellState& instance() {
  static ShellState state;
  return state;
}
}  // namespace

ShellState& shell() {
  return instance();
}

void resetShellState() {
  instance() = ShellState{};
}

}  // namespace app
