#pragma once

#include <string>
#include <vector>

namespace app {

// Opens the files named on the command line one after another as File Open does: the first
// in a new window list, each further one as a new window, a text file after the question of
// its kind. A file that cannot be opened gets a notice and is left out. Then the current
// window (that of the last file opened) is drawn. Host paths, relative ones from the
// program's working folder, are reached through the drive that holds them.
void openCommandLineFiles(const std::vector<std::string>& paths);

}  // namespace app
