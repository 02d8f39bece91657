/*
 * Runs the hysteresis command from argument list to exit code. The arguments are parsed into one
 * options struct and the output paths are checked before the record is loaded; the record's points
 * are then analysed into a table, which is written ahead of the optional figure. A step that
 * reports a problem ends the run through the CommandReport, so later steps can rely on the earlier
 * ones. The figure is drawn from the record's points, not from the table.
 */
#include "studies/hysteresis_command.h"

#include <ostream>

#include "figures/hysteresis_cycles.h"
#include "figures/modulus_table.h"
#include "figures/record_loading.h"
#include "figures/series_style.h"
#include "studies/command_inputs.h"
#include "studies/command_outputs.h"
#include "studies/command_report.h"
#include "studies/command_words.h"
#include "studies/hysteresis_loops.h"
#include "studies/study_figure.h"

namespace studies {

namespace {

struct HysteresisOptions {
  std::string path;
  // Stays empty when --at is not given; analyseHysteresis then chooses the reference pressure
  // itself.
  std::optional<double> at;
  SharedOptions shared;
};

// Returns the first problem found as text, or an empty string when the line is understood. The
// lambda returns true for an argument it has dealt with, even when it has set a problem, and moves
// i on past a value it consumes.
std::string parseOptions(const std::vector<std::string>& args, HysteresisOptions& options) {
  const auto own = [&](std::size_t& i, std::string& problem) {
    if (takeSharedOption(args, i, options.shared, problem)) return true;
    if (args[i] != "--at") return false;
    // An --at that ends the line has no value and gives none, so it gets the same message as a
    // zero or negative pressure.
    options.at = i + 1 < args.size() ? numberOf(args[++i]) : std::nullopt;
    if (!options.at || *options.at <= 0) problem = "--at wants a pressure above 0 mN/m";
    return true;
  };
  if (std::string problem = walkRecordLine(args, own, options.path); !problem.empty())
    return problem;
  // Checked after the whole line has been walked, so the order of the options does not matter.
  return sharedOutputProblem(options.shared).value_or("");
}

// Keeps area parallel to points, index for index, because cycleSeries takes the plotted points and
// the areas as separate lists.
figures::Figure cyclesFigure(const figures::LoadedRecord& record) {
  std::vector<figures::PlotPoint> points;
  std::vector<double> area;
  for (const curve::PointValues& p : record.points) {
    points.push_back({p.area, p.pressure});
    area.push_back(p.area);
  }
  figures::Panel panel;
  panel.yTitle = "Π, mN/m";
  panel.series = figures::cycleSeries(record.name, points, area,
                                      figures::seriesStyle(1, false, figures::DrawStyle::lines));
  return studyFigure("A, Å²", {std::move(panel)});
}

}  // namespace

std::string cyclesNotice(const std::string& name, const HysteresisLoops& loops, DecimalMark mark) {
  return name + ": " + std::to_string(loops.table.rows.size()) + " cycles, areas read at Π " +
         figures::shortestText(loops.referencePressure, mark) + " mN/m";
}

const char* hysteresisUsage() {
  return "usage: lbtrough hysteresis FILE.HYS [--at PI] [-o OUT.tsv] [--figure OUT]\n"
         "                           [--decimal-comma]\n"
         "\n"
         "The compression-expansion cycles of a hysteresis run, split where the area turns\n"
         "(by more than 1 % of the record's area span). One row per cycle (on standard output\n"
         "without -o): cycle, pi_max (mN/m), A_min (A^2), A_comp and A_exp (the branches'\n"
         "areas at the reference pressure, A^2), loop_area (integral of Pi_comp - Pi_exp over\n"
         "the cycle's area range, mN/m*A^2 per molecule), loop_energy (J/mol) and loss (% of\n"
         "cycle 1's A_comp). A last compression without expansion has empty loop cells.\n"
         "  --at PI            the reference pressure, mN/m (default half the lowest cycle\n"
         "                     maximum)\n"
         "  -o OUT.tsv         write the table to OUT.tsv\n"
         "  --figure OUT       the cycles in shades, compression solid and expansion dashed\n"
         "                     (.svg .pdf .png)\n"
         "  --decimal-comma    write 1,5 for 1.5\n";
}

int runHysteresisCommand(const std::vector<std::string>& args, std::ostream& out,
                         std::ostream& err) {
  const CommandReport report("hysteresis", hysteresisUsage(), err);
  HysteresisOptions options;
  if (const std::string problem = parseOptions(args, options); !problem.empty())
    return report.usageError(problem);
  // The single path is wrapped in a list because the outputs take the records read as a list, as
  // the mixing command passes several.
  const CommandOutputs outputs(options.shared, kHysteresisColumns,
                               std::vector<std::string>{options.path});
  if (const auto refused = outputs.refusal()) return report.failure(*refused);
  figures::LoadedRecord record;
  if (const auto problem =
          loadRecordOfKind(options.path, curve::CurveKind::HYS, "a hysteresis run (.HYS)", record))
    return report.failure(options.path, *problem);
  HysteresisLoops loops;
  if (const auto problem = analyseHysteresis(record.points, options.at, loops))
    return report.failure(options.path, *problem);
  // Written before the table, so the notice has already appeared if writing then fails.
  report.notice(cyclesNotice(record.name, loops, options.shared.mark));
  if (const auto problem = outputs.writeTableOrPrint(out, loops.table))
    return report.failure(*problem);
  // The figure is passed as a callable that borrows record, which must therefore outlive this
  // call. A failure here comes after the table has been written.
  if (const auto problem = outputs.writeFigure([&] { return cyclesFigure(record); }))
    return report.failure(*problem);
  return 0;
}

}  // namespace studies
