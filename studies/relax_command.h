#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "studies/relaxation.h"

namespace studies {

// `lbtrough relax FILE.P_T [--window MIN] [-o OUT.tsv] [--figure OUT] [--decimal-comma]`: the
// stability of a monolayer held at constant pressure or area — a summary line for S and one
// for Π on out, the table of t, S_rel and pi_rel with -o, the two ratios against time with
// --figure. Returns 0 when done, 1 when nothing could be computed or written, 2 for a command
// line that cannot be understood.
int runRelaxCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
const char* relaxUsage();

// The two summary lines the command prints for a record named name: the loss of S and of Π
// over the last windowMinutes, and when 5 % and 10 % were lost.
std::vector<std::string> relaxationSummary(const std::string& name, const Relaxation& relaxation,
                                           double windowMinutes, DecimalMark mark);

}  // namespace studies
