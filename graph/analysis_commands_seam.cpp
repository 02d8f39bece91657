// TEMPORARY: the curve menu names the analyses by their kind character until it calls the
// analysis screens directly.
#include "graph/analysis_commands.h"

#include "results/analysis_commands.h"

namespace graph {

void openAnalysis(char kind) {
  results::openAnalysis(static_cast<analysis::ResultKind>(kind));
}

}  // namespace graph
