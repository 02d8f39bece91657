#include "figures/plot_command.h"

#include <charconv>
#include <cstdlib>
#include <ostream>

#include "figures/figure.h"
#include "figures/figure_output.h"
#include "figures/modulus_command.h"
#include "figures/record_loading.h"
#include "files/file_store.h"

namespace figures {

namespace {

constexpr const char* kUsage =
    "usage: lbtrough plot FILE... -o OUT.svg|OUT.pdf|OUT.png [--x A|S|T|Pi]\n"
    "                     [--y Pi|S|A|modulus|PiA] [--dpi N] [--size WxH] [--title TEXT]\n"
    "                     [--smooth N] [--deposition]\n";

constexpr int kDefaultDpi = 300;
constexpr int kLowestDpi = 30;
constexpr int kHighestDpi = 2400;
constexpr double kSmallestMm = 20;
constexpr double kLargestMm = 1000;

struct PlotOptions {
  std::vector<std::string> paths;
  std::string output;
  std::optional<PlotQuantity> x;
  std::optional<PlotQuantity> y;
  int dpi = kDefaultDpi;
  // Imports (.TXT, .CSV, .XLSX) hold deposition runs.
  bool deposition = false;
  FigureRequest figure;
};

bool parseWhole(const std::string& text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

bool parseMm(std::string_view text, double& value) {
  if (text.empty()) return false;
  const std::string copy(text);
  char* end = nullptr;
  value = std::strtod(copy.c_str(), &end);
  return end == copy.c_str() + copy.size() && value >= kSmallestMm && value <= kLargestMm;
}

// The options, or the problem with them.
std::string parseOptions(const std::vector<std::string>& args, PlotOptions& options) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool takesValue = arg == "-o" || arg == "--output" || arg == "--x" || arg == "--y" ||
                            arg == "--dpi" || arg == "--size" || arg == "--title" ||
                            arg == "--smooth";
    if (takesValue && i + 1 >= args.size()) return arg + " needs a value";
    if (arg == "-o" || arg == "--output") {
      options.output = args[++i];
    } else if (arg == "--x" || arg == "--y") {
      const std::optional<PlotQuantity> q = quantityNamed(args[++i]);
      if (arg == "--x") {
        if (!q || *q == PlotQuantity::modulus || *q == PlotQuantity::pressureArea)
          return "--x wants A, S, T or Pi";
        options.x = q;
      } else {
        if (!q || *q == PlotQuantity::time) return "--y wants Pi, S, A, modulus or PiA";
        options.y = q;
      }
    } else if (arg == "--dpi") {
      if (!parseWhole(args[++i], options.dpi) || options.dpi < kLowestDpi ||
          options.dpi > kHighestDpi)
        return "--dpi wants a whole number from 30 to 2400";
    } else if (arg == "--size") {
      if (!parseFigureSize(args[++i], options.figure.widthMm, options.figure.heightMm))
        return "--size wants WIDTHxHEIGHT in mm, each from 20 to 1000, for example 120x90";
    } else if (arg == "--deposition") {
      options.deposition = true;
    } else if (arg == "--title") {
      options.figure.title = args[++i];
    } else if (arg == "--smooth") {
      if (!parseSmoothWindow(args[++i], options.figure.smoothWindow))
        return "--smooth wants an odd window of 3 points or more";
    } else if (arg.size() > 1 && arg[0] == '-') {
      return "unknown option " + arg;
    } else {
      options.paths.push_back(arg);
    }
  }
  if (options.paths.empty()) return "no record named";
  if (options.output.empty()) return "-o OUT.svg, OUT.pdf or OUT.png is needed";
  if (!formatOfPath(options.output))
    return options.output + ": the name must end in .svg, .pdf or .png";
  return "";
}

}  // namespace

bool parseFigureSize(const std::string& text, double& widthMm, double& heightMm) {
  std::string_view rest = text;
  if (rest.ends_with("mm")) rest.remove_suffix(2);
  std::size_t cut = rest.find('x');
  std::size_t separator = 1;
  if (cut == std::string_view::npos) {
    cut = rest.find("×");
    separator = std::string_view("×").size();
  }
  if (cut == std::string_view::npos) return false;
  double w = 0, h = 0;
  if (!parseMm(rest.substr(0, cut), w) || !parseMm(rest.substr(cut + separator), h)) return false;
  widthMm = w;
  heightMm = h;
  return true;
}

int runPlotCommand(const std::vector<std::string>& args, std::ostream& err) {
  PlotOptions options;
  if (const std::string problem = parseOptions(args, options); !problem.empty()) {
    err << "lbtrough plot: " << problem << "\n" << kUsage;
    return 2;
  }
  int status = 0;
  std::vector<LoadedRecord> records;
  for (const std::string& path : options.paths) {
    LoadedRecord record;
    const std::optional<std::string> problem = loadRecord(path, record, options.deposition);
    for (const std::string& notice : record.notices) {
      err << "lbtrough plot: " << path << ": " << notice << "\n";
    }
    if (problem) {
      err << "lbtrough plot: " << path << ": " << *problem << "\n";
      status = 1;
      continue;
    }
    if (options.y == PlotQuantity::modulus && !record.isIsotherm()) {
      err << "lbtrough plot: " << path
          << ": not an isotherm (.ISO, .HYS or an import), no modulus\n";
      status = 1;
      continue;
    }
    records.push_back(std::move(record));
  }
  if (records.empty()) {
    err << "lbtrough plot: nothing to draw\n";
    return 1;
  }
  // Without a choice the axes are those a graph window gets for the first record.
  const LoadedRecord& first = records.front();
  const bool timeAxes = first.fileKind == curve::CurveKind::HYS || !first.isIsotherm();
  options.figure.x = options.x.value_or(timeAxes ? PlotQuantity::time : PlotQuantity::area);
  options.figure.y =
      options.y.value_or(timeAxes ? PlotQuantity::troughArea : PlotQuantity::pressure);

  const Figure figure = buildFigure(records, options.figure);
  const FigureFormat format = *formatOfPath(options.output);
  std::string bytes;
  if (const std::optional<std::string> problem = renderFigure(figure, format, options.dpi, bytes)) {
    err << "lbtrough plot: cannot draw the figure: " << *problem << "\n";
    return 1;
  }
  std::string problem;
  if (!files::writeBytesSafely(files::fileStore(), options.output, bytes, problem)) {
    err << "lbtrough plot: cannot write " << options.output << ": " << problem << "\n";
    return 1;
  }
  return status;
}

}  // namespace figures
