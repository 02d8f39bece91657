#pragma once

#include <cstddef>
#include <functional>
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

// Takes args[i] (and its values) when it is one of a command's own options: false when it is
// not, problem set when it is but its value is missing or wrong.
using OwnOption = std::function<bool(std::size_t& i, std::string& problem)>;

// Walks a command line: each word is one of the command's own options, else an unknown option
// when it starts with '-', else a file named, added to paths. The first problem met, or empty.
std::string walkCommandLine(const std::vector<std::string>& args, const OwnOption& own,
                            std::vector<std::string>& paths);

// Walks the command line of a command reading one record, as walkCommandLine: a second record
// named is a problem, and so is none.
std::string walkRecordLine(const std::vector<std::string>& args, const OwnOption& own,
                           std::string& path);

// The problem with the names of the outputs asked for, as a command line: a figure whose name
// gives no format, a table and a figure of one name.
std::optional<std::string> sharedOutputProblem(const SharedOptions& options);

}  // namespace studies
