// Loading and writing a curve of 1,000,000 points in each binary layout. PlainRead reads the
// same file sequentially in 1 MB pieces (from the page cache after the first run) and is the
// yardstick for Load, which reads it the way the program opens it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "curve/curve.h"
#include "curve/curve_kind.h"
#include "curve/point_appender.h"
#include "files/curve_reader.h"
#include "files/curve_record.h"
#include "files/curve_writer.h"
#include "files/file_store.h"
#include "graph/graph_window.h"
#include "graph/quantity_choice.h"

namespace {

namespace fs = std::filesystem;
using curve::CurveKind;

constexpr std::size_t kPoints = 1'000'000;

struct Layout {
  CurveKind kind;
  const char* name;
};
constexpr Layout kLayouts[] = {{CurveKind::ISO, "BENCH.ISO"},
                               {CurveKind::DPS, "BENCH.DPS"},
                               {CurveKind::P_T, "BENCH.P_T"},
                               {CurveKind::HYS, "BENCH.HYS"}};

fs::path directory() {
  static const fs::path made = [] {
    const fs::path path = fs::temp_directory_path() / "lbtrough-bench";
    fs::create_directories(path);
    return path;
  }();
  return made;
}

std::string pathOf(std::size_t layout) {
  return (directory() / kLayouts[layout].name).string();
}

files::CurveReadRequest requestFor(const std::string& path) {
  graph::GraphWindow window;
  graph::installInitialQuantities(window, path);
  files::CurveReadRequest request;
  request.path = path;
  request.xQuantity = window.xQuantity;
  request.yQuantity = window.yQuantity;
  return request;
}

// A curve of kPoints points set up and filled for path.
std::unique_ptr<curve::Curve> bigCurve(const std::string& path) {
  auto curve = std::make_unique<curve::Curve>(path);
  const files::CurveReadRequest request = requestFor(path);
  curve::PointAppender appender(*curve, request.xQuantity, request.yQuantity);
  for (std::size_t i = 0; i < kPoints; ++i) {
    const float t = static_cast<float>(i) * 0.1f;
    appender.add({100.0f - t * 1e-4f, t * 5e-5f, t, 300.0f - t * 2e-4f, 20.0f});
  }
  appender.finish();
  return curve;
}

// The file of a layout, written when it is not there yet, so that a run of Load alone (for
// its peak memory) does not build one.
const std::string& benchFile(std::size_t layout) {
  static std::map<std::size_t, std::string> made;
  if (!made.contains(layout)) {
    const std::string path = pathOf(layout);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error && size > files::pointDataSize(kPoints)) {
      made[layout] = path;
      return made[layout];
    }
    std::unique_ptr<curve::Curve> curve = bigCurve(path);
    std::string problem;
    files::HostFileStore store;
    files::writeBytesSafely(store, path, files::curveFileBytes(*curve, kLayouts[layout].kind),
                            problem);
    made[layout] = path;
  }
  return made[layout];
}

void PlainRead(benchmark::State& state, std::size_t layout) {
  const std::string& path = benchFile(layout);
  std::vector<char> buffer(1 << 20);
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    std::size_t total = 0;
    for (ssize_t got; (got = ::read(fd, buffer.data(), buffer.size())) > 0;) total += got;
    ::close(fd);
    benchmark::DoNotOptimize(total);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(path)));
}

void Load(benchmark::State& state, std::size_t layout) {
  const std::string& path = benchFile(layout);
  files::HostFileStore store;
  const files::CurveReadRequest request = requestFor(path);
  for (auto _ : state) {
    curve::Curve curve(path);
    const auto problem = files::readCurveData(curve, request, store);
    if (problem) state.SkipWithError(problem->c_str());
    benchmark::DoNotOptimize(curve.ranges);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(path)));
}

void Write(benchmark::State& state, std::size_t layout) {
  const std::string path = (directory() / ("OUT" + std::string(kLayouts[layout].name))).string();
  std::unique_ptr<curve::Curve> curve = bigCurve(path);
  files::HostFileStore store;
  for (auto _ : state) {
    std::string problem;
    const auto produce = [&](files::ByteSink& sink) {
      return files::writeCurveBytes(*curve, kLayouts[layout].kind, sink);
    };
    if (!store.writeSafely(path, produce, problem)) {
      state.SkipWithError(problem.c_str());
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(path)));
}

// An isotherm whose four result lists hold the most entries a count can give (65535 each), as a
// damaged or foreign file may claim: reading it must stay in proportion to its size.
void LoadLongLists(benchmark::State& state) {
  const std::string path = (directory() / "LISTS.ISO").string();
  {
    files::CurveRecord record;
    record.kind = CurveKind::ISO;
    record.axList.assign(0xFFFF, {80, 5, 70, 7.5f});
    record.amList.assign(0xFFFF, {5, 80, 10, 70});
    record.pointsList.assign(0xFFFF, {60, 15});
    record.collapseList.assign(0xFFFF, {30, 30});
    std::string problem;
    files::HostFileStore store;
    files::writeBytesSafely(store, path, files::serializeCurveRecord(record), problem);
  }
  files::HostFileStore store;
  const files::CurveReadRequest request = requestFor(path);
  for (auto _ : state) {
    curve::Curve curve(path);
    const auto problem = files::readCurveData(curve, request, store);
    if (problem) state.SkipWithError(problem->c_str());
    benchmark::DoNotOptimize(curve.axList.count);
  }
}

// A million-point isotherm with one Ax stretch whose count is forced to 65534, as one damaged
// byte gives: a megabyte of points is read as Ax stretches, each recomputed on the load.
void LoadDamagedCount(benchmark::State& state) {
  const std::string path = (directory() / "DAMAGED.ISO").string();
  {
    std::unique_ptr<curve::Curve> curve = bigCurve(path);
    // The stretch between the areas of points 1000 and 5000, as bigCurve makes them.
    const auto areaOf = [](int i) { return 100.0f - static_cast<float>(i) * 0.1f * 1e-4f; };
    analysis::ResultEntry& stretch = curve->axList.first();
    stretch.point1X = areaOf(1000), stretch.point1Y = 0.5f;
    stretch.point2X = areaOf(5000), stretch.point2Y = 2.5f;
    stretch.holdsResult = true;
    std::vector<std::uint8_t> bytes = files::curveFileBytes(*curve, CurveKind::ISO);
    std::string problem;
    files::HostFileStore store;
    const std::size_t countAt = files::headerSize(CurveKind::ISO);
    bytes[countAt] = 0xFE;
    bytes[countAt + 1] = 0xFF;
    // The points now start elsewhere: the end is cut back to whole points.
    files::CurveRecord head;
    head.kind = CurveKind::ISO;
    std::size_t pointOffset = 0;
    files::parseRecordHead(bytes, head, pointOffset);
    bytes.resize(bytes.size() -
                 (bytes.size() - pointOffset) % files::kRecordBytes % files::kPointBytes);
    files::writeBytesSafely(store, path, bytes, problem);
  }
  files::HostFileStore store;
  const files::CurveReadRequest request = requestFor(path);
  for (auto _ : state) {
    curve::Curve curve(path);
    const auto problem = files::readCurveData(curve, request, store);
    if (problem) state.SkipWithError(problem->c_str());
    benchmark::DoNotOptimize(curve.axList.count);
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (std::size_t i = 0; i < std::size(kLayouts); ++i) {
    const std::string kind(curve::extensionOf(kLayouts[i].kind).substr(1));
    benchmark::RegisterBenchmark(("PlainRead/" + kind).c_str(), PlainRead, i)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Load/" + kind).c_str(), Load, i)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Write/" + kind).c_str(), Write, i)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("LoadLongLists", LoadLongLists)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("LoadDamagedCount", LoadDamagedCount)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
