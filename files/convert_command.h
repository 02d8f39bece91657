#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace files {

// `lbtrough convert IN… -o DIR [--deposition]`: imports each text file IN as the program
// does (an isotherm, or with --deposition a deposition run) and writes it into DIR as a
// record of that kind, named like IN with the extension ".ISO" or ".DPS" and given IN's date
// and time stamp. DIR is made when missing; a record already there is never replaced. The
// import's notices and the files that cannot be converted are reported on err, each written
// record on out. args are the words after "convert". Returns 0 when every file was
// converted, 1 when one was not, 2 for a command line without files or -o, or with an
// unknown option.
int runConvertCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The command's usage and what it does, for its --help.
const char* convertUsage();

}  // namespace files
