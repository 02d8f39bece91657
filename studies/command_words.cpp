/*
 * Reads the words of a command line: numbers, number lists, shared options and file names. walk()
 * offers each word to the command's own callback, refuses what is left with a leading dash, and
 * hands the rest to a file callback that decides how many names are allowed. Option callbacks move
 * the index past the values they take, and an empty problem string means that all is well.
 */
#include "studies/command_words.h"

#include <charconv>
#include <cmath>

#include "figures/figure_output.h"

namespace studies {

std::optional<double> numberOf(const std::string& word) {
  double value = 0;
  const char* first = word.data();
  const char* last = word.data() + word.size();
  // from_chars accepts a minus sign but no plus, so a leading plus is stepped over by hand.
  if (first != last && *first == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, value);
  // An empty word or a lone plus leaves first equal to last. Trailing text such as "5mN" or "1,5"
  // stops the parse before last, and isfinite is needed because from_chars also reads "inf" and
  // "nan".
  if (first == last || error != std::errc() || end != last || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::optional<std::vector<double>> numberListOf(const std::string& word) {
  std::vector<double> values;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = word.find(',', start);
    // For "5,10" the first pass takes "5" and sets start to 2; the second finds no comma, and the
    // huge count makes substr run to the end, giving "10". A doubled or trailing comma yields an
    // empty word, which numberOf rejects.
    const std::optional<double> value = numberOf(word.substr(start, comma - start));
    if (!value) return std::nullopt;
    values.push_back(*value);
    if (comma == std::string::npos) return values;
    start = comma + 1;
  }
}

bool takeSharedOption(const std::vector<std::string>& args, std::size_t& i, SharedOptions& options,
                      std::string& problem) {
  const std::string& arg = args[i];
  if (arg == "--decimal-comma") {
    options.mark = figures::DecimalMark::comma;
    return true;
  }
  if (arg != "-o" && arg != "--output" && arg != "--figure") return false;
  // Still returns true, so that walk() reports the missing name and not an unknown option.
  if (i + 1 >= args.size()) {
    problem = arg + " needs a file name";
    return true;
  }
  (arg == "--figure" ? options.figure : options.table) = args[++i];
  return true;
}

namespace {

std::string walk(const std::vector<std::string>& args, const OwnOption& own,
                 const std::function<std::string(const std::string&)>& file) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::string problem;
    // The callback must come before the dash test, or known options would be refused. A lone "-"
    // is too short for that test and counts as a file name.
    if (own(i, problem)) {
      if (!problem.empty()) return problem;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return "unknown option " + arg;
    } else if (std::string refused = file(arg); !refused.empty()) {
      return refused;
    }
  }
  return "";
}

}  // namespace

std::string walkCommandLine(const std::vector<std::string>& args, const OwnOption& own,
                            std::vector<std::string>& paths) {
  return walk(args, own, [&](const std::string& arg) {
    paths.push_back(arg);
    return std::string();
  });
}

std::string walkRecordLine(const std::vector<std::string>& args, const OwnOption& own,
                           std::string& path) {
  // An empty word names no record: the next word may still name the one.
  const std::string problem = walk(args, own, [&](const std::string& arg) {
    if (!path.empty()) return std::string("one record at a time");
    path = arg;
    return std::string();
  });
  if (!problem.empty()) return problem;
  if (path.empty()) return "no record named";
  return "";
}

std::optional<std::string> sharedOutputProblem(const SharedOptions& options) {
  if (!options.figure.empty() && !figures::formatOfPath(options.figure))
    return options.figure + ": a figure's name must end in .svg, .pdf or .png";
  if (!options.table.empty() && options.table == options.figure)
    return "the table and the figure cannot both be " + options.table;
  return std::nullopt;
}

}  // namespace studies
