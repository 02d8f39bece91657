/*
 * Runs the modulus command from its argument words to an exit status. parseOptions fills a
 * ModulusOptions, and runModulusCommand then loads and analyses the records one after another,
 * prints a summary line for each and collects their points for an optional table. The output name
 * is checked before a record is loaded, and the table is written after the last one. Summaries go
 * to out; problems, notices and warnings go to err.
 */
#include "figures/modulus_command.h"

#include <charconv>
#include <cmath>
#include <ostream>
#include <sstream>

#include "figures/modulus_table.h"
#include "figures/record_loading.h"
#include "files/file_store.h"
#include "files/output_guard.h"

namespace figures {

namespace {

struct ModulusOptions {
  std::vector<std::string> paths;
  ModulusRequest request;
  // Tells an explicit --order 2 from the default, because --order without --smooth is refused even
  // when it names the default value.
  bool orderGiven = false;
  // Empty means that no table is written.
  std::string output;
  DecimalMark mark = DecimalMark::point;
  // Imports (.TXT, .CSV, .XLSX) hold deposition runs, which have no modulus.
  bool deposition = false;
};

// A finite number that is the whole word.
std::optional<double> numberOf(const std::string& word) {
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars stops at the first character that does not fit, so "1,5" ends at the comma and is
  // refused. It also reads "inf" and "nan", which the finite test turns away.
  if (word.empty() || error != std::errc() || end != word.data() + word.size() ||
      !std::isfinite(value))
    return std::nullopt;
  return value;
}

// The options, or the problem with them.
std::string parseOptions(const std::vector<std::string>& args, ModulusOptions& options) {
  // An option that takes a value steps i onto it, and hasValue keeps that step inside args. The
  // next word is taken whatever it looks like, so "--pi-min -1" reads the pressure -1.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--smooth") {
      if (!hasValue || !parseSmoothWindow(args[++i], options.request.smoothWindow))
        return "--smooth wants an odd window of 3 points or more";
    } else if (arg == "--order") {
      const std::optional<double> order = hasValue ? numberOf(args[++i]) : std::nullopt;
      // The comparison is made on the double, so 2.5 is refused instead of being cut to 2, and the
      // cast below is exact.
      if (!order || (*order != 2 && *order != 3 && *order != 4)) return "--order wants 2, 3 or 4";
      options.request.order = static_cast<int>(*order);
      options.orderGiven = true;
    } else if (arg == "--pi-min" || arg == "--lift-off") {
      const std::optional<double> pressure = hasValue ? numberOf(args[++i]) : std::nullopt;
      if (!pressure) return arg + " wants a pressure in mN/m";
      (arg == "--pi-min" ? options.request.pressureMin : options.request.liftOffPressure) =
          *pressure;
    } else if (arg == "-o" || arg == "--output") {
      if (!hasValue) return arg + " needs a file name";
      options.output = args[++i];
    } else if (arg == "--decimal-comma") {
      options.mark = DecimalMark::comma;
    } else if (arg == "--deposition") {
      // A lone "-" falls through the unknown option test further down and counts as a file name.
      options.deposition = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return "unknown option " + arg;
    } else {
      options.paths.push_back(arg);
    }
  }
  // These checks wait until all words are read, so the options may come in any order.
  if (options.paths.empty()) return "no record named";
  if (options.orderGiven && options.request.smoothWindow == kNoSmoothing)
    return "--order goes with --smooth N";
  // A polynomial of order K has K + 1 coefficients and needs as many points: --smooth 3 --order 3
  // is refused, --smooth 5 --order 4 passes.
  if (options.request.smoothWindow != kNoSmoothing &&
      options.request.smoothWindow <= options.request.order)
    return "--smooth N needs more points than the order " + std::to_string(options.request.order);
  return "";
}

}  // namespace

const char* modulusUsage() {
  return "usage: lbtrough modulus FILE... [--smooth N] [--order K] [--pi-min P] [--lift-off P]\n"
         "                        [-o OUT.TSV] [--decimal-comma] [--deposition]\n"
         "\n"
         "Prints, per isotherm (.ISO, .HYS, .TXT, .CSV, .XLSX), the largest compression modulus\n"
         "Cs^-1 = -A dPi/dA (mN/m) along the compression part where Pi >= --pi-min, the Pi\n"
         "(mN/m) and A (A^2) where it occurs, the phase there, and the lift-off area (A^2).\n"
         "  --smooth N       take Pi and dPi/dA from a Savitzky-Golay fit over N points (odd,\n"
         "                   3 or more) instead of central differences\n"
         "  --order K        the order of that polynomial, 2 to 4 (default 2; N must exceed K)\n"
         "  --pi-min P       search the maximum where Pi >= P mN/m (default 1); a maximum at\n"
         "                   the edge of that stretch is warned about\n"
         "  --lift-off P     the lift-off area: where Pi rises above P mN/m for good\n"
         "                   (default 0.5)\n"
         "  -o OUT.TSV       write the table of A (A^2), Pi (mN/m) and Cs^-1 of every record\n"
         "  --decimal-comma  write 1,5 for 1.5\n"
         "  --deposition     read .TXT, .CSV and .XLSX files as deposition runs, which have\n"
         "                   no modulus\n";
}

bool parseSmoothWindow(const std::string& text, int& window) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  // window is set only on success, so a refused text leaves the caller's value as it was: "7"
  // gives 7, while "4", "1" and "5.0" return false.
  if (value < 3 || value % 2 == 0) return false;
  window = value;
  return true;
}

int runModulusCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ModulusOptions options;
  // Status 2 means that the command line was wrong; 1 means that a record or the output failed,
  // even if other records were printed.
  if (const std::string problem = parseOptions(args, options); !problem.empty()) {
    err << "lbtrough modulus: " << problem << "\n" << modulusUsage();
    return 2;
  }
  files::OutputGuard guard("a modulus table", isModulusTable);
  // The guard learns every input before it is asked about the output name.
  for (const std::string& path : options.paths) guard.addInput(path);
  if (!options.output.empty()) {
    if (const std::optional<std::string> refused = guard.refusal(options.output)) {
      err << "lbtrough modulus: cannot write " << options.output << ": " << *refused << "\n";
      return 1;
    }
  }
  int status = 0;
  std::vector<ModulusTable> tables;
  for (const std::string& path : options.paths) {
    LoadedRecord record;
    const std::optional<std::string> problem = loadRecord(path, record, options.deposition);
    // Notices are printed before the problem is looked at, so those of a record that failed to
    // load are shown too.
    for (const std::string& notice : record.notices) {
      err << "lbtrough modulus: " << path << ": " << notice << "\n";
    }
    if (problem) {
      err << "lbtrough modulus: " << path << ": " << *problem << "\n";
      status = 1;
      // One bad record does not stop the others; the status remembers it until the end.
      continue;
    }
    if (!record.isIsotherm()) {
      err << "lbtrough modulus: " << path << ": not an isotherm (.ISO, .HYS or an import)\n";
      status = 1;
      continue;
    }
    // Not const, because its points are moved into the table below; the summary and the edge
    // warning must come before that move.
    ModulusResult result = analyseModulus(record.points, options.request);
    out << modulusSummary(record.name, result, options.request, options.mark) << "\n";
    if (result.peak && result.peak->atEdge)
      err << "lbtrough modulus: " << path << ": " << kModulusEdgeWarning << "\n";
    tables.push_back({record.name, std::move(result.points)});
  }
  // When no record could be used, no file is touched, and status is already 1.
  if (!options.output.empty() && !tables.empty()) {
    std::ostringstream text;
    writeModulusTable(text, tables, options.mark);
    // The table is complete in memory before the guard gets it, so the file is not opened while
    // the text is still being made.
    const std::string bytes = text.str();
    std::string problem;
    if (!guard.writeSafely(files::fileStore(), options.output, bytes, problem)) {
      err << "lbtrough modulus: cannot write " << options.output << ": " << problem << "\n";
      return 1;
    }
  }
  return status;
}

}  // namespace figures
