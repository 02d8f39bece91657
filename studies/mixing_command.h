#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace studies {

// `lbtrough mixing --x X1,X2,… FILE1 FILE2 … [--pressures P1,P2,…] [--from P] [-o OUT.tsv]
// [--figure OUT] [--decimal-comma]`: the excess area and excess Gibbs energy of mixing of a
// mole-fraction series, the table on out or in OUT.tsv, a figure of both against x. Returns 0
// when done, 1 when nothing could be computed or written, 2 for a command line that cannot be
// understood.
int runMixingCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
const char* mixingUsage();

}  // namespace studies
