#pragma once

#include <optional>
#include <string>
#include <vector>

#include "figures/modulus_table.h"

namespace studies {

// A number as typed on the command line: the whole word, with a decimal point, finite.
std::optional<double> numberOf(const std::string& word);

// Numbers separated by commas ("5,10,15"); none when any of them is not a number.
std::optional<std::vector<double>> numberListOf(const std::string& word);

// The options every analysis command shares: -o OUT.tsv, --figure OUT.svg|.pdf|.png and
// --decimal-comma.
struct SharedOptions {
  std::string table;
  std::string figure;
  figures::DecimalMark mark = figures::DecimalMark::point;
};

// Takes args[i] (and its value) when it is one of the shared options. Returns false when it is
// not; problem is set when it is but its value is missing or wrong.
bool takeSharedOption(const std::vector<std::string>& args, std::size_t& i, SharedOptions& options,
                      std::string& problem);

// The problem with the names of the outputs asked for, as a command line: a figure whose name
// gives no format, a table and a figure of one name.
std::optional<std::string> sharedOutputProblem(const SharedOptions& options);

}  // namespace studies
