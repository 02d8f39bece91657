/*
 * Runs the mixing command: it parses the line, checks the mole fractions against the number of
 * files, loads the isotherms and passes their points to analyseMixing. The resulting series feeds
 * both the table and the figure, so the two show the same numbers. Mole fractions and files are
 * matched by position alone, which makes file order significant from the command line through to
 * the table rows. Notices are printed only once the analysis has succeeded, and before any output
 * is written.
 */
#include "studies/mixing_command.h"

#include <algorithm>
#include <map>
#include <ostream>

#include "figures/record_loading.h"
#include "figures/series_style.h"
#include "studies/command_inputs.h"
#include "studies/command_outputs.h"
#include "studies/command_report.h"
#include "studies/command_words.h"
#include "studies/mixing_series.h"
#include "studies/study_figure.h"

namespace studies {

namespace {

struct MixingOptions {
  std::vector<std::string> paths;
  MixingRequest request;
  // Lets a missing --x be reported as such instead of as a mismatch between no fractions and the
  // number of files.
  bool fractionsGiven = false;
  SharedOptions shared;
};

// Returns an empty string when the line is understood. Options may stand before or after the
// files, because the checks that need both run after the walk.
std::string parseOptions(const std::vector<std::string>& args, MixingOptions& options) {
  const auto own = [&](std::size_t& i, std::string& problem) {
    if (takeSharedOption(args, i, options.shared, problem)) return true;
    const std::string& arg = args[i];
    // Taken before i moves on; an option that ends the line therefore has no value and gets the
    // same message as one whose value cannot be read.
    const bool hasValue = i + 1 < args.size();
    if (arg == "--x") {
      const auto list = hasValue ? numberListOf(args[++i]) : std::nullopt;
      if (!list) {
        problem = "--x wants the mole fractions X1,X2,... of component 1";
      } else {
        options.request.moleFractions = *list;
        options.fractionsGiven = true;
      }
    } else if (arg == "--pressures") {
      const auto list = hasValue ? numberListOf(args[++i]) : std::nullopt;
      if (!list)
        problem = "--pressures wants pressures P1,P2,... in mN/m";
      else
        options.request.pressures = *list;
    } else if (arg == "--from") {
      options.request.from = hasValue ? numberOf(args[++i]) : std::nullopt;
      if (!options.request.from) problem = "--from wants a pressure in mN/m";
    } else {
      // Leaves the argument to walkCommandLine, which also collects the paths.
      return false;
    }
    return true;
  };
  if (std::string problem = walkCommandLine(args, own, options.paths); !problem.empty())
    return problem;
  if (!options.fractionsGiven) return "--x X1,X2,... is needed";
  if (options.paths.empty()) return "no record named";
  // analyseMixing makes this check too; making it here reports a wrong --x as a usage error before
  // any file is loaded.
  if (auto problem = moleFractionProblem(options.request.moleFractions, options.paths.size()))
    return *problem;
  return sharedOutputProblem(options.shared).value_or("");
}

// Draws one line per pressure in each of two panels, reading the rows by column position: 0 is x,
// 1 pi, 4 A_exc and 5 G_exc. A change to the order of kMixingColumns must be followed here.
figures::Figure mixingFigure(const MixingSeries& series) {
  figures::Panel area, energy;
  area.yTitle = "A_exc, Å²";
  energy.yTitle = "G_exc, J/mol";
  for (std::size_t k = 0; k < series.pressures.size(); ++k) {
    // Rows come in file order; the map sorts them by x so that a line runs from left to right.
    // Files given as x = 1, 0, 0.5 are drawn as 0, 0.5, 1. Of two records at the same x, the later
    // one supplies the point.
    std::map<double, std::pair<double, double>> byFraction;
    // Exact comparison works because the pressure in a row is a copy of the one in
    // series.pressures.
    for (const auto& row : series.table.rows)
      if (*row[1] == series.pressures[k]) byFraction[*row[0]] = {*row[4], *row[5]};
    std::vector<figures::PlotPoint> a, g;
    for (const auto& [x, values] : byFraction) {
      a.push_back({x, values.first});
      g.push_back({x, values.second});
    }
    const std::string name = "Π " + cellText(series.pressures[k], DecimalMark::point) + " mN/m";
    figures::Series sa = paletteSeries(name, std::move(a), k);
    figures::Series sg = paletteSeries(name, std::move(g), k);
    // Both panels use the same style for a pressure, so a single legend entry, the one from the
    // area panel, serves both.
    sa.style = sg.style = figures::seriesStyle(k, false, figures::DrawStyle::both);
    sg.inLegend = false;
    area.series.push_back(std::move(sa));
    energy.series.push_back(std::move(sg));
  }
  return studyFigure("x₁", {std::move(area), std::move(energy)});
}

}  // namespace

const char* mixingUsage() {
  return "usage: lbtrough mixing --x X1,X2,... FILE1 FILE2 ... [--pressures P1,P2,...]\n"
         "                       [--from P] [-o OUT.tsv] [--figure OUT] [--decimal-comma]\n"
         "\n"
         "A mole-fraction series of a two-component monolayer. --x gives each file's mole\n"
         "fraction of component 1 in file order; the files at x = 1 and x = 0 are the pure\n"
         "components (both needed). At each pressure every curve's area is read on its\n"
         "compression part (at the smallest area where Pi is not monotonic). The table (on\n"
         "standard output without -o): x, pi (mN/m), A, A_ideal = x*A1 + (1 - x)*A0,\n"
         "A_exc = A - A_ideal (all A^2) and G_exc = N_A*1e-23*integral of A_exc dPi (J/mol)\n"
         "from the highest of the curves' lowest pressures up to pi.\n"
         "  --x X1,X2,...        the mole fractions, one per file\n"
         "  --pressures P1,...   the pressures, mN/m (default 5,10,15,20,25,30; those above\n"
         "                       what every curve reaches are left out with a notice)\n"
         "  --from P             integrate G_exc from P mN/m\n"
         "  -o OUT.tsv           write the table to OUT.tsv\n"
         "  --figure OUT         A_exc and G_exc against x, a line per pressure (.svg .pdf .png)\n"
         "  --decimal-comma      write 1,5 for 1.5\n";
}

int runMixingCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const CommandReport report("mixing", mixingUsage(), err);
  MixingOptions options;
  if (const std::string problem = parseOptions(args, options); !problem.empty())
    return report.usageError(problem);
  const CommandOutputs outputs(options.shared, kMixingColumns, options.paths);
  if (const auto refused = outputs.refusal()) return report.failure(*refused);
  std::vector<figures::LoadedRecord> records;
  if (const auto problem = loadIsotherms(options.paths, records)) return report.failure(*problem);
  std::vector<std::vector<curve::PointValues>> points;
  // Moves the points out, leaving the records without them; from here on everything is drawn from
  // points and series.
  for (figures::LoadedRecord& record : records) points.push_back(std::move(record.points));
  MixingSeries series;
  if (const auto problem = analyseMixing(points, options.request, series))
    return report.failure(*problem);
  for (const std::string& notice : series.notices) report.notice(notice);
  if (const auto problem = outputs.writeTableOrPrint(out, series.table))
    return report.failure(*problem);
  // The lambda borrows series, which has to stay alive until the call returns.
  if (const auto problem = outputs.writeFigure([&] { return mixingFigure(series); }))
    return report.failure(*problem);
  return 0;
}

}  // namespace studies
