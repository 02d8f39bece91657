#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace figures {

// `lbtrough plot FILE… -o OUT.svg|OUT.pdf|OUT.png [--x A|S|T|Pi] [--y Pi|S|A|modulus|PiA[,…]]
// [--smooth N] [figure options]`: one figure of the records, overlaid (stacked panels for a
// list of y quantities), written safely. args are the words after "plot". A record that cannot
// be read (or, for the modulus, is not an isotherm) is reported on err and left out. Returns 0
// when the figure holds every record, 1 when one was left out or the figure could not be made
// or written, 2 for a command line that cannot be understood.
int runPlotCommand(const std::vector<std::string>& args, std::ostream& err);

// The command's usage and options, for its --help.
const char* plotUsage();

}  // namespace figures
