/*
 * Defines the two shared strings describing the chosen file; both start empty.
 */
#include "curve/current_file.h"

namespace curve {

std::string currentPath;
std::string chosenFileDate;

}  // namespace curve
