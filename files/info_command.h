#pragma once

#include <iosfwd>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "curve/curve.h"
#include "curve/curve_kind.h"

namespace files {

// `lbtrough info FILE… [--points]`: reads each curve file as the program opens it (same
// reader, same post-processing; a text file is imported as an isotherm) and writes one JSON
// object per file to out: its kind, every header field, the texts in UTF-8, every result list
// with its stored points and recomputed results, the point count, the column ranges and, with
// --points, every point. args are the words after "info". A file that cannot be read is
// reported on err; the other files are still written. Returns 0 when every file was read, 1
// when one was not, 2 for a command line without files or with an unknown option.
int runInfoCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The date of a file's stamp as DD-MM-YY, as the file list shows it; empty when it has none.
std::string fileDateText(const std::string& path);

// The object info writes for a curve read from path, a file of kind fileKind (TXT for a text
// import), without its points; with withPoints it names the point columns and holds an empty
// "points" array for the points to be written into.
nlohmann::ordered_json describeRecord(curve::Curve& curve, const std::string& path,
                                      curve::CurveKind fileKind, bool withPoints);

// The command's usage and what it does, for its --help.
const char* infoUsage();

}  // namespace files
