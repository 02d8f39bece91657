/*
 * Keeps a single WindowState, built on the first call.
 */
#include "graph/window_state.h"

namespace graph {

WindowState& windowState() {
  static WindowState state;
  return state;
}

}  // namespace graph
