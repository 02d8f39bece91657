#include "figures/modulus_command.h"

#include <charconv>
#include <ostream>
#include <sstream>

#include "figures/modulus_table.h"
#include "figures/record_loading.h"
#include "files/file_store.h"

namespace figures {

namespace {

constexpr const char* kUsage =
    "usage: lbtrough modulus FILE... [--smooth N] [-o OUT.TSV] [--decimal-comma]\n"
    "                        [--deposition]\n";

struct ModulusOptions {
  std::vector<std::string> paths;
  int smoothWindow = kNoSmoothing;
  std::string output;
  DecimalMark mark = DecimalMark::point;
  // Imports (.TXT, .CSV, .XLSX) hold deposition runs, which have no modulus.
  bool deposition = false;
};

// The options, or the problem with them.
std::string parseOptions(const std::vector<std::string>& args, ModulusOptions& options) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--smooth") {
      if (!hasValue || !parseSmoothWindow(args[++i], options.smoothWindow))
        return "--smooth wants an odd window of 3 points or more";
    } else if (arg == "-o" || arg == "--output") {
      if (!hasValue) return arg + " needs a file name";
      options.output = args[++i];
    } else if (arg == "--decimal-comma") {
      options.mark = DecimalMark::comma;
    } else if (arg == "--deposition") {
      options.deposition = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return "unknown option " + arg;
    } else {
      options.paths.push_back(arg);
    }
  }
  if (options.paths.empty()) return "no record named";
  return "";
}

}  // namespace

bool parseSmoothWindow(const std::string& text, int& window) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  if (value < 3 || value % 2 == 0) return false;
  window = value;
  return true;
}

int runModulusCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ModulusOptions options;
  if (const std::string problem = parseOptions(args, options); !problem.empty()) {
    err << "lbtrough modulus: " << problem << "\n" << kUsage;
    return 2;
  }
  int status = 0;
  std::vector<ModulusTable> tables;
  for (const std::string& path : options.paths) {
    LoadedRecord record;
    const std::optional<std::string> problem = loadRecord(path, record, options.deposition);
    for (const std::string& notice : record.notices) {
      err << "lbtrough modulus: " << path << ": " << notice << "\n";
    }
    if (problem) {
      err << "lbtrough modulus: " << path << ": " << *problem << "\n";
      status = 1;
      continue;
    }
    if (!record.isIsotherm()) {
      err << "lbtrough modulus: " << path << ": not an isotherm (.ISO, .HYS or an import)\n";
      status = 1;
      continue;
    }
    ModulusTable table{record.name, compressionModulus(record.points, options.smoothWindow)};
    out << modulusSummary(table, options.mark) << "\n";
    tables.push_back(std::move(table));
  }
  if (!options.output.empty() && !tables.empty()) {
    std::ostringstream text;
    writeModulusTable(text, tables, options.mark);
    const std::string bytes = text.str();
    std::string problem;
    if (!files::writeBytesSafely(files::fileStore(), options.output, bytes, problem)) {
      err << "lbtrough modulus: cannot write " << options.output << ": " << problem << "\n";
      return 1;
    }
  }
  return status;
}

}  // namespace figures
