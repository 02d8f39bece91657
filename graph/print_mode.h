#pragma once

namespace graph {

// Draws for a printed picture while it lives: sets the session's printMode (other colours,
// the grid as the export asked) and clears it again when it ends, however it is left.
class PrintMode {
 public:
  PrintMode();
  ~PrintMode();
  PrintMode(const PrintMode&) = delete;
  PrintMode& operator=(const PrintMode&) = delete;
};

}  // namespace graph
