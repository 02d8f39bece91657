/*
 * Runs the relax command from its words to its exit status. The options are read and the outputs
 * checked before the record is loaded, so a bad command line or a refused output name costs no
 * analysis. analyseRelaxation then fills one Relaxation, from which the summary lines, the table
 * and the figure are all taken, so they agree with each other. Problems travel as text and leave
 * through the report, which turns them into the returned status.
 */
#include "studies/relax_command.h"

#include <ostream>

#include "figures/record_loading.h"
#include "studies/command_inputs.h"
#include "studies/command_outputs.h"
#include "studies/command_report.h"
#include "studies/command_words.h"
#include "studies/relaxation.h"
#include "studies/study_figure.h"

namespace studies {

namespace {

struct RelaxOptions {
  std::string path;
  // The usage text states this default too, so a change belongs in both places.
  double windowMinutes = 10;
  SharedOptions shared;
};

// Returns the first problem as text, or an empty string when options is ready to use.
std::string parseOptions(const std::vector<std::string>& args, RelaxOptions& options) {
  // Returning true means the word was taken, even when its value was bad and problem was set;
  // false leaves the word to walkRecordLine. An option with a value also moves i on to that value,
  // so it is not read as the file name.
  const auto own = [&](std::size_t& i, std::string& problem) {
    if (takeSharedOption(args, i, options.shared, problem)) return true;
    if (args[i] != "--window") return false;
    // When --window is the last word there is no value to read, and the missing number gets the
    // same message as a bad one.
    const std::optional<double> minutes = i + 1 < args.size() ? numberOf(args[++i]) : std::nullopt;
    if (!minutes || *minutes <= 0)
      problem = "--window wants a number of minutes above 0";
    else
      options.windowMinutes = *minutes;
    return true;
  };
  if (std::string problem = walkRecordLine(args, own, options.path); !problem.empty())
    return problem;
  // Checked once the whole line has been read, as the output options may stand in any order.
  return sharedOutputProblem(options.shared).value_or("");
}

std::string timeText(const std::optional<double>& seconds, DecimalMark mark) {
  return seconds ? figures::fixedText(*seconds, 0, mark) + " s" : "-";
}

// A finished line reads, for example, "film: S (S0 80 cm², t0 12 s) loss 1.250 %/h over the last
// 10 min; 5 % lost at 600 s, 10 % lost at -". A dash stands for a rate or time that does not
// exist.
std::string lossLine(const std::string& name, const char* quantity, const std::string& reference,
                     const RelaxationLoss& loss, double windowMinutes, DecimalMark mark) {
  const std::string rate =
      loss.percentPerHour ? figures::fixedText(*loss.percentPerHour, 3, mark) + " %/h" : "-";
  return name + ": " + quantity + " (" + reference + ") loss " + rate + " over the last " +
         cellText(windowMinutes, mark) + " min; 5 % lost at " +
         timeText(loss.fivePercentTime, mark) + ", 10 % lost at " +
         timeText(loss.tenPercentTime, mark);
}

figures::Figure relaxationFigure(const Relaxation& relaxation) {
  std::vector<figures::PlotPoint> area, pressure;
  // The cells are read without a test because analyseRelaxation puts a value in all three of every
  // row, in the order t, S_rel, pi_rel. A row with an empty cell would break this.
  for (const auto& row : relaxation.table.rows) {
    area.push_back({*row[0], *row[1]});
    pressure.push_back({*row[0], *row[2]});
  }
  figures::Panel panel;
  panel.yTitle = "S/S₀, Π/Π₀";
  // Both ratios are without unit and measured against 1, so they can share one panel and axis.
  panel.series.push_back(paletteSeries("S/S₀", std::move(area), 0));
  panel.series.push_back(paletteSeries("Π/Π₀", std::move(pressure), 1));
  return studyFigure("t − t₀, s", {std::move(panel)});
}

}  // namespace

std::vector<std::string> relaxationSummary(const std::string& name, const Relaxation& relaxation,
                                           double windowMinutes, DecimalMark mark) {
  // This is the time of the first point used, which can be later than the t0 in the header.
  const std::string t0 = "t0 " + cellText(relaxation.timeZero, mark) + " s";
  return {lossLine(name, "S", "S0 " + cellText(relaxation.troughAreaRef, mark) + " cm², " + t0,
                   relaxation.area, windowMinutes, mark),
          lossLine(name, "Π", "Π0 " + cellText(relaxation.pressureRef, mark) + " mN/m, " + t0,
                   relaxation.pressure, windowMinutes, mark)};
}

const char* relaxUsage() {
  return "usage: lbtrough relax FILE.P_T [--window MIN] [-o OUT.tsv] [--figure OUT]\n"
         "                      [--decimal-comma]\n"
         "\n"
         "The stability of a monolayer held at constant pressure or area: S/S0 and Pi/Pi0\n"
         "against the time since t0, with the record's own t0, S0 and Pi0 (as Tech Param sets\n"
         "them); points before t0 are left out. One line for S and one for Pi: the loss in %\n"
         "of the reference per hour from a line over the last MIN minutes (positive for a\n"
         "loss) and the times in seconds at which 5 % and 10 % are lost (- when never).\n"
         "  --window MIN       the stretch of the loss rate, minutes (default 10)\n"
         "  -o OUT.tsv         the table: t (s), S_rel, pi_rel\n"
         "  --figure OUT       S/S0 and Pi/Pi0 against t as .svg, .pdf or .png\n"
         "  --decimal-comma    write 1,5 for 1.5\n";
}

int runRelaxCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const CommandReport report("relax", relaxUsage(), err);
  RelaxOptions options;
  if (const std::string problem = parseOptions(args, options); !problem.empty())
    return report.usageError(problem);
  // The record's own path goes in as an input, so that an output naming it is refused instead of
  // replacing it.
  const CommandOutputs outputs(options.shared, kRelaxationColumns,
                               std::vector<std::string>{options.path});
  if (const auto refused = outputs.refusal()) return report.failure(*refused);
  figures::LoadedRecord record;
  if (const auto problem = loadRecordOfKind(options.path, curve::CurveKind::P_T,
                                            "a pressure-time record (.P_T)", record))
    return report.failure(options.path, *problem);
  Relaxation relaxation;
  if (const auto problem =
          analyseRelaxation(record.points, record.curve->header, options.windowMinutes, relaxation))
    return report.failure(options.path, *problem);
  // Notices go through the report, which writes to err, so out carries the summary lines alone.
  for (const std::string& notice : relaxation.notices) report.notice(options.path + ": " + notice);
  const DecimalMark mark = options.shared.mark;
  // Printed before the files are written: when a write fails, the numbers have still been shown,
  // though the status tells of the failure.
  for (const std::string& line :
       relaxationSummary(record.name, relaxation, options.windowMinutes, mark)) {
    out << line << "\n";
  }
  if (const auto problem = outputs.writeTable(relaxation.table)) return report.failure(*problem);
  // The figure is handed over as a function, so its points are gathered only if writeFigure calls
  // it.
  if (const auto problem = outputs.writeFigure([&] { return relaxationFigure(relaxation); }))
    return report.failure(*problem);
  return 0;
}

}  // namespace studies
