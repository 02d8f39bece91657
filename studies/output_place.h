#pragma once

#include <optional>
#include <string>
#include <vector>

namespace studies {

// What stops a command from writing its table or figure to output: a name with a record's
// extension (.ISO, .DPS, .P_T, .HYS, .TXT), or a file that is one of the command's inputs.
// None when output may be written (replaced once complete when it exists).
std::optional<std::string> outputProblem(const std::string& output,
                                         const std::vector<std::string>& inputs);

// Writes text to output through a new file that replaces an old one only once it is complete,
// and only when the old one is a table of the same kind (its first title is the new table's)
// or empty. Returns the problem when it could not be written.
std::optional<std::string> writeOutput(const std::string& output, const std::string& text);

}  // namespace studies
