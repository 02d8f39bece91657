#include "studies/average_command.h"

#include <filesystem>
#include <ostream>

#include "figures/compression_modulus.h"
#include "figures/record_loading.h"
#include "figures/series_style.h"
#include "files/file_store.h"
#include "studies/command_outputs.h"
#include "studies/command_words.h"
#include "studies/mean_record.h"
#include "studies/replicate_average.h"
#include "studies/study_figure.h"

namespace studies {

namespace {

struct AverageOptions {
  std::vector<std::string> paths;
  double step = 0.5;
  std::string record;
  SharedOptions shared;
};

std::string parseOptions(const std::vector<std::string>& args, AverageOptions& options) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    std::string problem;
    if (takeSharedOption(args, i, options.shared, problem)) {
      if (!problem.empty()) return problem;
    } else if (arg == "--step") {
      const std::optional<double> step = hasValue ? numberOf(args[++i]) : std::nullopt;
      if (!step || *step <= 0) return "--step wants a pressure step above 0 mN/m";
      options.step = *step;
    } else if (arg == "--record") {
      if (!hasValue) return "--record needs a file name";
      options.record = args[++i];
    } else if (arg.size() > 1 && arg[0] == '-') {
      return "unknown option " + arg;
    } else {
      options.paths.push_back(arg);
    }
  }
  if (options.paths.size() < 2) return "two replicates or more are needed";
  if (!options.record.empty()) {
    if (curve::kindOfPath(options.record) != curve::CurveKind::ISO)
      return "--record wants the name of an isotherm record, OUT.ISO";
    std::error_code error;
    if (std::filesystem::exists(options.record, error))
      return options.record + " exists; the mean is written only under a new name";
  }
  return "";
}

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
  AverageOptions options;
  if (const std::string problem = parseOptions(args, options); !problem.empty()) {
    err << "lbtrough average: " << problem << "\n" << averageUsage();
    return 2;
  }
  if (const auto problem = sharedOutputProblem(options.shared)) {
    err << "lbtrough average: " << *problem << "\n" << averageUsage();
    return 2;
  }
  const CommandOutputs outputs(options.shared, kAverageColumns, options.paths);
  if (const auto refused = outputs.refusal()) {
    err << "lbtrough average: " << *refused << "\n";
    return 1;
  }
  std::vector<figures::LoadedRecord> records;
  std::vector<std::vector<curve::PointValues>> points;
  std::vector<std::string> names;
  for (const std::string& path : options.paths) {
    figures::LoadedRecord record;
    if (const std::optional<std::string> problem = figures::loadRecord(path, record)) {
      err << "lbtrough average: " << path << ": " << *problem << "\n";
      return 1;
    }
    if (!record.isIsotherm()) {
      err << "lbtrough average: " << path << ": not an isotherm (.ISO, .HYS or an import)\n";
      return 1;
    }
    points.push_back(record.points);
    names.push_back(record.name);
    records.push_back(std::move(record));
  }
  ReplicateAverage average;
  if (const auto problem = averageReplicates(points, options.step, average)) {
    err << "lbtrough average: " << *problem << "\n";
    return 1;
  }
  if (options.shared.table.empty()) {
    writeResultTable(out, average.table, options.shared.mark);
  } else if (const auto problem = outputs.writeTable(average.table)) {
    err << "lbtrough average: " << *problem << "\n";
    return 1;
  }
  if (!options.record.empty()) {
    const std::vector<std::uint8_t> bytes =
        meanRecordBytes(*records.front().curve, names, average.meanCurve);
    std::string problem;
    if (!files::writeBytesSafely(files::fileStore(), options.record, bytes, problem)) {
      err << "lbtrough average: cannot write " << options.record << ": " << problem << "\n";
      return 1;
    }
  }
  if (!options.shared.figure.empty()) {
    if (const auto problem = outputs.writeFigure(averageFigure(records, average))) {
      err << "lbtrough average: " << *problem << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace studies
