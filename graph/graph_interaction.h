#pragma once

namespace graph {

// The loop that runs while the pointer works in the current graph window. Returns when the
// pointer leaves for the main bar.
void runGraphInteraction();

}  // namespace graph
