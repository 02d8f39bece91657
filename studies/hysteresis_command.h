#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "studies/hysteresis_loops.h"

namespace studies {

// `lbtrough hysteresis FILE.HYS [--at PI] [-o OUT.tsv] [--figure OUT] [--decimal-comma]`: the
// compression–expansion cycles of a hysteresis run, one row each (on out, or in OUT.tsv), and
// a figure of the cycles in shades, compression solid and expansion dashed. Returns 0 when
// done, 1 when nothing could be computed or written, 2 for a command line that cannot be
// understood.
int runHysteresisCommand(const std::vector<std::string>& args, std::ostream& out,
                         std::ostream& err);
const char* hysteresisUsage();

// The line the command writes on its error stream about what it found in a run named name:
// the number of cycles and the pressure their areas are read at.
std::string cyclesNotice(const std::string& name, const HysteresisLoops& loops, DecimalMark mark);

}  // namespace studies
