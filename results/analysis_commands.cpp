#include "results/analysis_commands.h"

namespace results {

// Not built yet: the curve menu already offers the analyses on their axes.
void openAnalysis(char) {}

}  // namespace results
