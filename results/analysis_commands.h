#pragma once

#include "analysis/result_kind.h"

namespace results {

// Opens the current curve's results table of the kind — a new one with the kind's title,
// place and axes, or the open one raised and drawn again — makes its last row current and
// starts the kind's pick mode on the current window.
void openAnalysis(analysis::ResultKind kind);

}  // namespace results
