#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace figures {

// `lbtrough modulus FILE… [--smooth N] [-o OUT.TSV] [--decimal-comma]`: for each isotherm the
// compression modulus along its compression part, a summary line per record on out, and with
// -o the table of A, Π and Cs⁻¹ of every record, written safely. args are the words after
// "modulus". A record that cannot be read, or is not an isotherm, is reported on err and the
// others are still done. Returns 0 when every record was done, 1 when one was not or the
// table could not be written, 2 for a command line that cannot be understood.
int runModulusCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The command's usage and what it does, for its --help.
const char* modulusUsage();

// Reads the --smooth window: an odd number of at least 3; false for anything else.
bool parseSmoothWindow(const std::string& text, int& window);

}  // namespace figures
