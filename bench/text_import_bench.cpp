// The text import of 1,000,000 points in the program's own layout, an instrument export of
// 11 columns with decimal commas, a file in exponent notation, a spreadsheet's CSV, and the
// same points in a workbook, from a host file (in the page cache after the first run) through
// the reader into a curve.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "curve/curve.h"
#include "curve/quantity_code.h"
#include "files/curve_reader.h"
#include "files/file_store.h"
#include "tests/support/text_exports.h"

namespace {

constexpr int kPoints = 1'000'000;

const test_support::ExportRun& bigRun() {
  static const test_support::ExportRun run = test_support::volmerRun(20, 2, 25, kPoints);
  return run;
}

void Import(benchmark::State& state, std::string (*make)(const test_support::ExportRun&),
            const char* extension = ".TXT") {
  const std::string text = make(bigRun());
  const std::string path =
      (std::filesystem::temp_directory_path() / ("LBBENCH" + std::string(extension))).string();
  std::ofstream(path, std::ios::binary) << text;
  files::HostFileStore store;
  files::CurveReadRequest request;
  request.path = path;
  request.xQuantity = curve::QuantityCode::area;
  request.yQuantity = curve::QuantityCode::pressure;
  for (auto _ : state) {
    curve::Curve curve("BENCH.ISO");
    const auto problem = files::readCurveData(curve, request, store);
    if (problem) state.SkipWithError(problem->c_str());
    benchmark::DoNotOptimize(curve.ranges);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  std::filesystem::remove(path);
}

std::string instrument(const test_support::ExportRun& run) {
  return test_support::instrumentExport(run);
}

}  // namespace

BENCHMARK_CAPTURE(Import, plain, test_support::handMadeFile)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Import, instrument, instrument)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Import, numpy, test_support::numpyExport)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Import, csv, test_support::spreadsheetCsv, ".CSV")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Import, workbook, test_support::workbookExport, ".XLSX")
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
