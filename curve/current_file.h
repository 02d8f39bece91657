#pragma once

#include <string>

namespace curve {

// The file the user chose last: its full path (the set-up of a new curve and the readers
// take it from here) and the date text the file list showed for it.
extern std::string currentPath;
extern std::string chosenFileDate;

}  // namespace curve
