#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace studies {

// `lbtrough average FILE… [--step S] [-o OUT.tsv] [--record OUT.ISO] [--figure OUT]
// [--decimal-comma]`: replicate isotherms pooled on a pressure grid — the table on out or
// in OUT.tsv, the mean curve as a new record, a figure of the mean with its ±SD band over the
// replicates. Returns 0 when done, 1 when nothing could be computed or written, 2 for a
// command line that cannot be understood.
int runAverageCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
const char* averageUsage();

}  // namespace studies
