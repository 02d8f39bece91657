/*
 * Pools two or more isotherms into one mean curve and writes it as a table, an optional record and
 * an optional figure. The command line becomes an AverageOptions that the later steps read, and
 * the output names are checked before any input is loaded, so a refused name costs no work. The
 * loaded records serve both the averaging and the figure, while the ReplicateAverage carries the
 * rows for the table and figure and the mean curve for the record. The outputs are written in
 * turn, table first, so a failure in a later one leaves the earlier ones in place.
 */
#include "studies/average_command.h"

#include <filesystem>
#include <ostream>

#include "figures/compression_modulus.h"
#include "figures/record_loading.h"
#include "figures/series_style.h"
#include "files/file_store.h"
#include "studies/command_inputs.h"
#include "studies/command_outputs.h"
#include "studies/command_report.h"
#include "studies/command_words.h"
#include "studies/mean_record.h"
#include "studies/replicate_average.h"
#include "studies/study_figure.h"

namespace studies {

namespace {

// An empty record means that no mean record was asked for. The default step has to agree with the
// one averageUsage() states.
struct AverageOptions {
  std::vector<std::string> paths;
  double step = 0.5;
  std::string record;
  SharedOptions shared;
};

std::string parseOptions(const std::vector<std::string>& args, AverageOptions& options) {
  // Shared options are tried first. A true result means only that the word was recognised: a
  // missing value also returns true, with problem set, and that is what stops the walk.
  const auto own = [&](std::size_t& i, std::string& problem) {
    if (takeSharedOption(args, i, options.shared, problem)) return true;
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--step") {
      const std::optional<double> step = hasValue ? numberOf(args[++i]) : std::nullopt;
      // A missing value and a word that is no number both arrive here as an empty optional, so
      // they share one message with zero and negative steps.
      if (!step || *step <= 0)
        problem = "--step wants a pressure step above 0 mN/m";
      else
        options.step = *step;
    } else if (arg == "--record") {
      if (!hasValue)
        problem = "--record needs a file name";
      else
        options.record = args[++i];
    } else {
      return false;
    }
    return true;
  };
  if (std::string problem = walkCommandLine(args, own, options.paths); !problem.empty())
    return problem;
  if (options.paths.size() < 2) return "two replicates or more are needed";
  if (!options.record.empty()) {
    if (curve::kindOfPath(options.record) != curve::CurveKind::ISO)
      return "--record wants the name of an isotherm record, OUT.ISO";
    std::error_code error;
    // The error_code overload returns false instead of throwing when the lookup itself fails.
    if (std::filesystem::exists(options.record, error))
      return options.record + " exists; the mean is written only under a new name";
  }
  // Turns "no problem" from an empty optional into the empty string that the caller tests for.
  return sharedOutputProblem(options.shared).value_or("");
}

// Turns table rows into plot points. A row is pressure, mean area, standard deviation, but the
// plot has area across and pressure up, so the cells change places and the band spreads sideways.
// A row of 10, 24.5, 0.3 gives the band edges (24.2, 10) and (24.8, 10) and the mean point (24.5,
// 10). The first three cells of each row must hold values, since they are dereferenced here.
figures::Figure averageFigure(const std::vector<figures::LoadedRecord>& records,
                              const ReplicateAverage& average) {
  figures::Panel panel;
  panel.yTitle = "Π, mN/m";
  figures::Band band;
  band.name = "± SD";
  band.colour = figures::paletteColour(0);
  std::vector<figures::PlotPoint> mean;
  for (const auto& row : average.table.rows) {
    band.lower.push_back({*row[1] - *row[2], *row[0]});
    band.upper.push_back({*row[1] + *row[2], *row[0]});
    mean.push_back({*row[1], *row[0]});
  }
  panel.bands.push_back(std::move(band));
  for (std::size_t r = 0; r < records.size(); ++r) {
    std::vector<figures::PlotPoint> points;
    for (const curve::PointValues& p : figures::compressionPart(records[r].points))
      points.push_back({p.area, p.pressure});
    // Palette entry 0 belongs to the mean and its band, so the replicates count from 1.
    figures::Series series = paletteSeries(records[r].name, std::move(points), r + 1);
    series.style.colour = figures::shadeOf(series.style.colour, 1, 3);
    panel.series.push_back(std::move(series));
  }
  panel.series.push_back(paletteSeries("mean", std::move(mean), 0));
  return studyFigure("A, Å²", {std::move(panel)});
}

}  // namespace

const char* averageUsage() {
  return "usage: lbtrough average FILE... [--step S] [-o OUT.tsv] [--record OUT.ISO]\n"
         "                        [--figure OUT] [--decimal-comma]\n"
         "\n"
         "Replicate isotherms (.ISO, .HYS, imports) pooled on a pressure grid at the multiples of\n"
         "S mN/m over the range at least two of them reach, each read by linear interpolation\n"
         "on its compression part (at the smallest area where Pi is not monotonic). The table\n"
         "(on standard output without -o): pi (mN/m), A_mean, A_sd (sample standard\n"
         "deviation), A_sem (A_sd/sqrt(n)), all A^2, and n, the replicates reaching pi.\n"
         "  --step S           the grid step in mN/m (default 0.5)\n"
         "  -o OUT.tsv         write the table to OUT.tsv\n"
         "  --record OUT.ISO   write the mean curve as a new isotherm record (the first file's\n"
         "                     parameters, a commentary naming the replicates)\n"
         "  --figure OUT       the mean with a +-SD band over the replicates, .svg .pdf .png\n"
         "  --decimal-comma    write 1,5 for 1.5\n";
}

int runAverageCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const CommandReport report("average", averageUsage(), err);
  AverageOptions options;
  if (const std::string problem = parseOptions(args, options); !problem.empty())
    return report.usageError(problem);
  // The input paths go in as well, so that neither the table nor the figure can land on a
  // replicate.
  const CommandOutputs outputs(options.shared, kAverageColumns, options.paths);
  if (const auto refused = outputs.refusal()) return report.failure(*refused);
  std::vector<figures::LoadedRecord> records;
  if (const auto problem = loadIsotherms(options.paths, records)) return report.failure(*problem);
  std::vector<std::vector<curve::PointValues>> points;
  std::vector<std::string> names;
  // Points are copied, not moved, because averageFigure still draws each replicate from records.
  for (const figures::LoadedRecord& record : records) {
    points.push_back(record.points);
    names.push_back(record.name);
  }
  ReplicateAverage average;
  if (const auto problem = averageReplicates(points, options.step, average))
    return report.failure(*problem);
  if (const auto problem = outputs.writeTableOrPrint(out, average.table))
    return report.failure(*problem);
  if (!options.record.empty()) {
    // front() always exists here: parseOptions asks for at least two paths, and loadIsotherms adds
    // one record for each path or fails.
    const std::vector<std::uint8_t> bytes =
        meanRecordBytes(*records.front().curve, names, average.meanCurve);
    std::string problem;
    if (!files::writeBytesSafely(files::fileStore(), options.record, bytes, problem))
      return report.failure("cannot write " + options.record + ": " + problem);
  }
  if (const auto problem = outputs.writeFigure([&] { return averageFigure(records, average); }))
    return report.failure(*problem);
  return 0;
}

}  // namespace studies
