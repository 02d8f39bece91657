/*
 * Runs the plot command from its words to the written figure. parseOptions fills a PlotOptions or
 * returns the first problem, and nothing is read until the command line and the output path have
 * been accepted. Each record is then loaded in turn; one that fails is reported and skipped, and
 * the exit status remembers it. The axes not chosen by option are settled from the first record
 * that remains, after which buildFigure and writeFigure do the drawing.
 */
#include "figures/plot_command.h"

#include <algorithm>
#include <ostream>
#include <string_view>

#include "figures/figure_options.h"
#include "figures/figure_output.h"
#include "figures/modulus_command.h"
#include "figures/record_figure.h"
#include "figures/record_loading.h"

namespace figures {

namespace {

struct PlotOptions {
  std::vector<std::string> paths;
  std::string output;
  // Empty x and y mean that no choice was made; runPlotCommand fills them in once it knows the
  // first record.
  std::optional<PlotQuantity> x;
  std::vector<PlotQuantity> y;
  // Imports (.TXT, .CSV, .XLSX) hold deposition runs.
  bool deposition = false;
  FigureOptions figure;
};

// The y quantities of a comma list ("pi,modulus"), or none when one is not a y quantity.
std::optional<std::vector<PlotQuantity>> yQuantities(std::string_view text) {
  std::vector<PlotQuantity> out;
  while (true) {
    const std::size_t comma = text.find(',');
    // Without a comma the position is npos, and substr then takes the whole rest. "pi,modulus"
    // gives pi in the first round, modulus in the second, and returns there.
    const std::optional<PlotQuantity> q = quantityNamed(text.substr(0, comma));
    if (!q || *q == PlotQuantity::time) return std::nullopt;
    out.push_back(*q);
    if (comma == std::string_view::npos) return out;
    text.remove_prefix(comma + 1);
  }
}

// The options, or the problem with them.
std::string parseOptions(const std::vector<std::string>& args, PlotOptions& options) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // The shared figure options see each word first, so the tests below deal only with words they
    // did not take.
    if (const OptionTaken figure = takeFigureOption(args, i, options.figure); figure.taken) {
      if (!figure.problem.empty()) return figure.problem;
      continue;
    }
    // An option that reads args[++i] below must be listed here, because this check is what keeps
    // that read inside the list. The next word is taken as the value even when it begins with a
    // dash.
    const bool takesValue =
        arg == "-o" || arg == "--output" || arg == "--x" || arg == "--y" || arg == "--smooth";
    if (takesValue && i + 1 >= args.size()) return arg + " needs a value";
    if (arg == "-o" || arg == "--output") {
      options.output = args[++i];
    } else if (arg == "--x") {
      const std::optional<PlotQuantity> q = quantityNamed(args[++i]);
      if (!q || *q == PlotQuantity::modulus || *q == PlotQuantity::pressureArea)
        return "--x wants A, S, T or Pi";
      options.x = q;
    } else if (arg == "--y") {
      const std::optional<std::vector<PlotQuantity>> y = yQuantities(args[++i]);
      if (!y) return "--y wants Pi, S, A, modulus or PiA, or a comma list of them";
      options.y = *y;
    } else if (arg == "--smooth") {
      if (!parseSmoothWindow(args[++i], options.figure.request.smoothWindow))
        return "--smooth wants an odd window of 3 points or more";
    } else if (arg == "--deposition") {
      options.deposition = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return "unknown option " + arg;
    } else {
      // A lone "-" has length 1, passes the option test above and is kept as a path.
      options.paths.push_back(arg);
    }
  }
  // These checks wait until all words are read, since files and options may come in any order.
  if (options.paths.empty()) return "no record named";
  if (options.output.empty()) return "-o OUT.svg, OUT.pdf or OUT.png is needed";
  if (!formatOfPath(options.output))
    return options.output + ": the name must end in .svg, .pdf or .png";
  const std::vector<std::string>& labels = options.figure.request.labels;
  if (!labels.empty() && labels.size() != options.paths.size())
    return std::to_string(labels.size()) + " --label for " + std::to_string(options.paths.size()) +
           " files: give one per file, in file order";
  // No --y means one default panel. Fewer ranges than panels are accepted, and the panels left
  // over are fitted to their data.
  const std::size_t panels = options.y.empty() ? 1 : options.y.size();
  if (options.figure.yLimits.size() > panels)
    return "--ylim gives " + std::to_string(options.figure.yLimits.size()) + " ranges for " +
           std::to_string(panels) + (panels == 1 ? " panel" : " panels");
  return "";
}

bool drawsModulus(const std::vector<PlotQuantity>& y) {
  return std::ranges::find(y, PlotQuantity::modulus) != y.end();
}

}  // namespace

const char* plotUsage() {
  // Built on the first call and kept as a static, so the returned pointer stays valid after the
  // function returns.
  static const std::string text =
      std::string(
          "usage: lbtrough plot FILE... -o OUT.svg|OUT.pdf|OUT.png [--x A|S|T|Pi]\n"
          "                     [--y Pi|S|A|modulus|PiA[,...]] [--smooth N] [--deposition]\n"
          "                     [figure options]\n"
          "\n"
          "Draws the records, overlaid, as a figure for a paper; the format follows the name.\n"
          "  --x A|S|T|Pi         x axis: area per molecule, trough area, time, pressure\n"
          "                       (default A for isotherms, T for the other records)\n"
          "  --y Pi|S|A|modulus|PiA  y axis: pressure, trough area, area, the compression\n"
          "                       modulus Cs^-1, the product PiA (default Pi, or S); a comma\n"
          "                       list (pi,modulus) stacks one panel per quantity\n"
          "  --smooth N           smooth the modulus as the modulus command does\n"
          "  --deposition         read .TXT, .CSV and .XLSX files as deposition runs\n"
          "                       (otherwise they are isotherms)\n") +
      figureOptionsUsage() +
      "The stored analyses (Ax line, collapse, marked points) are drawn on A-Pi figures;\n"
      "hysteresis records as their cycles, compression solid and expansion dashed.\n"
      "\n"
      "Exit status: 0 drawn with every record, 1 a record left out or the figure not\n"
      "written, 2 a command line that cannot be understood.\n";
  return text.c_str();
}

int runPlotCommand(const std::vector<std::string>& args, std::ostream& err) {
  PlotOptions options;
  if (const std::string problem = parseOptions(args, options); !problem.empty()) {
    err << "lbtrough plot: " << problem << "\n" << plotUsage();
    return 2;
  }
  // The dereference relies on parseOptions having turned away a name without a known format. The
  // guard learns the inputs before it is asked about the output, and a refusal comes before any
  // record is loaded.
  files::OutputGuard guard = figureGuard(*formatOfPath(options.output));
  for (const std::string& path : options.paths) guard.addInput(path);
  if (const std::optional<std::string> refused = guard.refusal(options.output)) {
    err << "lbtrough plot: cannot write " << options.output << ": " << *refused << "\n";
    return 1;
  }
  FigureRequest& request = options.figure.request;
  // Labels were given per file, but buildFigure matches them to records by index. They are
  // therefore set aside and added back only for records that are kept: with files a, b, c and b
  // unreadable, the request ends up with the labels of a and c.
  const std::vector<std::string> labels = request.labels;
  request.labels.clear();
  int status = 0;
  std::vector<LoadedRecord> records;
  for (std::size_t i = 0; i < options.paths.size(); ++i) {
    const std::string& path = options.paths[i];
    LoadedRecord record;
    const std::optional<std::string> problem = loadRecord(path, record, options.deposition);
    // Notices are printed before the problem is looked at, because a failed read can carry them
    // too.
    for (const std::string& notice : record.notices) {
      err << "lbtrough plot: " << path << ": " << notice << "\n";
    }
    if (problem) {
      err << "lbtrough plot: " << path << ": " << *problem << "\n";
      status = 1;
      continue;
    }
    // Testing the options before the defaults are filled in is enough, as the default y is never
    // the modulus.
    if (drawsModulus(options.y) && !record.isIsotherm()) {
      err << "lbtrough plot: " << path
          << ": not an isotherm (.ISO, .HYS or an import), no modulus\n";
      status = 1;
      continue;
    }
    if (!labels.empty()) request.labels.push_back(labels[i]);
    records.push_back(std::move(record));
  }
  if (records.empty()) {
    err << "lbtrough plot: nothing to draw\n";
    return 1;
  }
  // Without a choice the axes are those a graph window gets for the first record.
  const LoadedRecord& first = records.front();
  // A hysteresis run also counts as an isotherm, so it has to be tested by kind. The two axes
  // default separately: for a .HYS first record, --y pi alone draws pressure against time.
  const bool timeAxes = first.fileKind == curve::CurveKind::HYS || !first.isIsotherm();
  request.x = options.x.value_or(timeAxes ? PlotQuantity::time : PlotQuantity::area);
  request.y = options.y;
  if (request.y.empty())
    request.y.push_back(timeAxes ? PlotQuantity::troughArea : PlotQuantity::pressure);
  request.yLimits = options.figure.yLimits;

  const Figure figure = buildFigure(records, request);
  if (const std::optional<std::string> problem =
          writeFigure(figure, options.output, options.figure.dpi)) {
    err << "lbtrough plot: " << *problem << "\n";
    return 1;
  }
  // Still 1 when the figure was written but a record was left out.
  return status;
}

}  // namespace figures
