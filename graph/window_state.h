/*
 * Declares a flag record and the accessor to its shared instance.
 */
#pragma once

namespace graph {

struct WindowState {
  bool noGraphWindows = true;
};

WindowState& windowState();

}  // namespace graph
