// lbtrough plot of a record of 1,000,000 points, the whole command (read, build, draw, write)
// to PNG at 300 dpi and to SVG, and the modulus of the same record.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "curve/curve.h"
#include "curve/point_appender.h"
#include "figures/modulus_command.h"
#include "figures/plot_command.h"
#include "files/curve_writer.h"
#include "files/file_store.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kPoints = 1'000'000;

// The folder is created on the first call only. Later calls return the stored path without
// touching the disk.
fs::path directory() {
  static const fs::path made = [] {
    const fs::path path = fs::temp_directory_path() / "lbtrough-figure-bench";
    fs::create_directories(path);
    return path;
  }();
  return made;
}

// An isotherm compressed from 100 to 20 Å² with a condensed rise and a little noise on Π, so
// that neighbouring points do not coincide on the page.
const std::string& benchRecord() {
  // The million points are computed and written once per process. Callers fetch this path before
  // their timing loop, so building the record never counts as part of a measured run.
  static const std::string path = [] {
    const std::string file = (directory() / "BIG.ISO").string();
    curve::Curve curve(file);
    curve::PointAppender appender(curve, curve::QuantityCode::area, curve::QuantityCode::pressure);
    for (std::size_t i = 0; i < kPoints; ++i) {
      const double s = static_cast<double>(i) / kPoints;
      // The area falls from 100 at the first point to 20.00008 at the last, as s stops one step
      // short of 1.
      const double area = 100 - 80 * s;
      // The pressure is close to 0 at area 100, 30 at area 35 and about 59.97 at area 20, where
      // tanh(-3.75) is -0.9989. The sine adds at most 0.05 either way.
      const double pressure = 30 * (1 - std::tanh((area - 35) / 4)) + 0.05 * std::sin(i * 0.7);
      appender.add({static_cast<float>(area), static_cast<float>(pressure),
                    static_cast<float>(i * 0.01), static_cast<float>(300 - 200 * s), 20.0f});
    }
    appender.finish();
    std::string problem;
    files::writeBytesSafely(files::fileStore(), file,
                            files::curveFileBytes(curve, curve::CurveKind::ISO), problem);
    return file;
  }();
  return path;
}

// Runs the plot command in this process with the record, the output path and the extra options.
// Every iteration starts again from the record file and writes to the same output path.
void plotTo(benchmark::State& state, const std::string& name, std::vector<std::string> extra) {
  const std::string record = benchRecord();
  const std::string output = (directory() / name).string();
  std::vector<std::string> args = {record, "-o", output};
  args.insert(args.end(), extra.begin(), extra.end());
  for (auto _ : state) {
    // A fresh stream for each run keeps the message given to SkipWithError to that run's own
    // errors.
    std::ostringstream err;
    if (figures::runPlotCommand(args, err) != 0) state.SkipWithError(err.str().c_str());
  }
  // The size is taken once, after the loop, from the file the last iteration left.
  state.counters["bytes"] = static_cast<double>(fs::file_size(output));
}

void Png300(benchmark::State& state) {
  plotTo(state, "big.png", {});
}
void Svg(benchmark::State& state) {
  plotTo(state, "big.svg", {});
}
void ModulusPng300(benchmark::State& state) {
  plotTo(state, "modulus.png", {"--y", "modulus", "--smooth", "21"});
}
void ModulusTable(benchmark::State& state) {
  const std::string record = benchRecord();
  const std::string output = (directory() / "big.tsv").string();
  for (auto _ : state) {
    std::ostringstream out, err;
    if (figures::runModulusCommand({record, "--smooth", "21", "-o", output}, out, err) != 0)
      state.SkipWithError(err.str().c_str());
  }
}

BENCHMARK(Png300)->Unit(benchmark::kMillisecond);
BENCHMARK(Svg)->Unit(benchmark::kMillisecond);
BENCHMARK(ModulusPng300)->Unit(benchmark::kMillisecond);
BENCHMARK(ModulusTable)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
