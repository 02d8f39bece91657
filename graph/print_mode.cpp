/*
 * Ties printMode to a scope; the end clears it, whatever it was before.
 */
#include "graph/print_mode.h"

#include "graph/graph_session.h"

namespace graph {

PrintMode::PrintMode() {
  session().printMode = true;
}

PrintMode::~PrintMode() {
  session().printMode = false;
}

}  // namespace graph
