#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace survey {

// `lbtrough survey [--subdirs] [--mask .ISO] [--columns LIST|all] -o OUT.TXT [DIR|FILE...]`:
// the survey table of a folder (the current one unless DIR is given; with --subdirs also of
// the folders below it), or of the files named, which are taken as a File List. The table is
// the one the file dialog makes for the same choices. args are the words after "survey".
// Unreadable files are reported on err, and a progress line when err is a terminal and the
// work takes more than a second. Returns 0 when the table was written with at least one
// file, 1 when no file took part or the table could not be written, 2 for a command line
// that cannot be understood.
int runSurveyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The survey's part of the program's help.
const char* surveyUsage();

}  // namespace survey
