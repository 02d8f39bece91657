#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "curve/curve.h"

namespace files {

// Reads a record for a command of the command line as the program opens it: a curve set up for
// the kind its extension gives (a text file as the isotherm it is imported as), its blocks bound
// to the quantities a graph window starts with for that kind (A against Π for an isotherm, time
// against S otherwise), read and post-processed by the curve reader. Returns the problem when
// the file is not a curve file or cannot be read; curve is then empty. The notices of a text
// import go to notices when given. With textIsIsotherm false a text file is imported as the
// deposition run it holds instead.
std::optional<std::string> readRecordFile(const std::string& path, const std::string& fileDate,
                                          std::unique_ptr<curve::Curve>& curve,
                                          std::vector<std::string>* notices = nullptr,
                                          bool textIsIsotherm = true);

}  // namespace files
