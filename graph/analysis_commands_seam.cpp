// TEMPORARY: the analyses and their results tables are not built yet; the curve menu already
// offers them on their axes.
#include "graph/analysis_commands.h"

namespace graph {

void openAnalysis(char) {}

}  // namespace graph
