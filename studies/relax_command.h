#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace studies {

// `lbtrough relax FILE.P_T [--window MIN] [-o OUT.tsv] [--figure OUT] [--decimal-comma]`: the
// stability of a monolayer held at constant pressure or area — a summary line for S and one
// for Π on out, the table of t, S_rel and pi_rel with -o, the two ratios against time with
// --figure. Returns 0 when done, 1 when nothing could be computed or written, 2 for a command
// line that cannot be understood.
int runRelaxCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
const char* relaxUsage();

}  // namespace studies
