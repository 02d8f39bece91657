// Loading and writing a curve of 1,000,000 points in each binary layout. PlainRead reads the
// same file sequentially in 1 MB pieces (from the page cache after the first run) into one
// buffer. MinimalLoad is the yardstick for Load, which reads it the way the program opens it:
// the least a loader must do, reading the file in the same pieces and scattering the points
// into five fresh float columns with their minimum and maximum.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "curve/curve.h"
#include "curve/curve_kind.h"
#include "curve/point_appender.h"
#include "documents/curve_changes.h"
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

// A curve of points points set up and filled for path.
std::unique_ptr<curve::Curve> bigCurve(const std::string& path, std::size_t points = kPoints) {
  auto curve = std::make_unique<curve::Curve>(path);
  const files::CurveReadRequest request = requestFor(path);
  curve::PointAppender appender(*curve, request.xQuantity, request.yQuantity);
  for (std::size_t i = 0; i < points; ++i) {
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

// Loads the record at path as Curve Load reads it, once an iteration.
void timeLoads(benchmark::State& state, const std::string& path) {
  files::HostFileStore store;
  const files::CurveReadRequest request = requestFor(path);
  for (auto _ : state) {
    curve::Curve curve(path);
    const auto problem = files::readCurveData(curve, request, store);
    if (problem) state.SkipWithError(problem->c_str());
    benchmark::DoNotOptimize(curve);
  }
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

void MinimalLoad(benchmark::State& state, std::size_t layout) {
  const std::string& path = benchFile(layout);
  std::size_t pointOffset = 0;
  {
    const int fd = ::open(path.c_str(), O_RDONLY);
    std::vector<std::uint8_t> head(1 << 16);
    const ssize_t got = ::read(fd, head.data(), head.size());
    ::close(fd);
    files::CurveRecord record;
    record.kind = kLayouts[layout].kind;
    head.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    if (files::parseRecordHead(head, record, pointOffset) != files::RecordProblem::none) {
      state.SkipWithError("unreadable head");
      return;
    }
  }
  constexpr std::size_t kPiece = files::kRecordBytes * 2000;
  std::vector<std::uint8_t> buffer(kPiece);
  for (auto _ : state) {
    std::array<std::unique_ptr<float[]>, 5> columns;
    for (auto& column : columns) column = std::make_unique_for_overwrite<float[]>(kPoints);
    std::array<float, 5> low, high;
    low.fill(std::numeric_limits<float>::max());
    high.fill(std::numeric_limits<float>::lowest());
    std::size_t count = 0;
    const auto scatter = [&](const std::uint8_t* bytes) {
      float values[5];
      std::memcpy(values, bytes, sizeof values);
      for (std::size_t c = 0; c < 5; ++c) {
        columns[c][count] = values[c];
        low[c] = std::min(low[c], values[c]);
        high[c] = std::max(high[c], values[c]);
      }
      ++count;
    };
    const int fd = ::open(path.c_str(), O_RDONLY);
    ::lseek(fd, static_cast<off_t>(pointOffset), SEEK_SET);
    for (;;) {
      std::size_t filled = 0;
      for (ssize_t got;
           filled < kPiece && (got = ::read(fd, buffer.data() + filled, kPiece - filled)) > 0;) {
        filled += static_cast<std::size_t>(got);
      }
      const std::size_t records = filled / files::kRecordBytes;
      for (std::size_t r = 0; r < records && count + files::kPointsPerRecord <= kPoints; ++r) {
        for (std::size_t i = 0; i < files::kPointsPerRecord; ++i) {
          scatter(buffer.data() + r * files::kRecordBytes + i * files::kPointBytes);
        }
      }
      if (filled < kPiece) {
        for (std::size_t at = records * files::kRecordBytes;
             at + files::kPointBytes <= filled && count < kPoints; at += files::kPointBytes) {
          scatter(buffer.data() + at);
        }
        break;
      }
    }
    ::close(fd);
    if (count != kPoints) state.SkipWithError("not every point was read");
    benchmark::DoNotOptimize(columns);
    benchmark::DoNotOptimize(low);
    benchmark::DoNotOptimize(high);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(path)));
}

void Load(benchmark::State& state, std::size_t layout) {
  const std::string& path = benchFile(layout);
  timeLoads(state, path);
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

// The question whether a curve holds unsaved work, as every exit and close asks it of each
// curve: the bytes a save would write are digested and compared with those of the last read.
void ChangeCheck(benchmark::State& state, std::size_t layout) {
  std::unique_ptr<curve::Curve> curve = bigCurve(pathOf(layout));
  documents::noteCurveStored(*curve);
  for (auto _ : state) {
    if (documents::curveChanged(*curve))
      state.SkipWithError("an untouched curve counts as changed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(
      state.iterations() * files::curveFileBytes(*curve, kLayouts[layout].kind).size()));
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
  timeLoads(state, path);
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
  timeLoads(state, path);
}

// The area bigCurve gives point i.
float areaOf(std::size_t i) {
  return 100.0f - static_cast<float>(i) * 0.1f * 1e-4f;
}
float pressureOf(std::size_t i) {
  return static_cast<float>(i) * 0.1f * 5e-5f;
}

// Gives the curve one Calc Ax and one Calc Am pick when stretches is 1, and that many distinct
// Ax stretches between recorded points otherwise (as a crafted file can hold).
void addStretches(curve::Curve& curve, std::size_t points, std::size_t stretches) {
  if (stretches == 0) return;
  if (stretches == 1) {
    analysis::ResultEntry& ax = curve.axList.first();
    ax.point1X = areaOf(points / 10), ax.point1Y = pressureOf(points / 10);
    ax.point2X = areaOf(points / 2), ax.point2Y = pressureOf(points / 2);
    ax.holdsResult = true;
    analysis::ResultEntry& am = curve.amList.first();
    am.point1X = pressureOf(points / 10), am.point1Y = areaOf(points / 10);
    am.point2X = pressureOf(points / 2), am.point2Y = areaOf(points / 2);
    am.holdsResult = true;
    return;
  }
  for (std::size_t k = 0; k < stretches; ++k) {
    analysis::ResultEntry& ax = k == 0 ? curve.axList.first() : curve.axList.appendEntry();
    const std::size_t from = (k * 7919) % (points / 2);
    const std::size_t to = from + 1 + (k * 104729) % (points / 2);
    ax.point1X = areaOf(from), ax.point1Y = pressureOf(from);
    ax.point2X = areaOf(to), ax.point2Y = pressureOf(to);
    ax.holdsResult = true;
  }
}

// Loads a million-point isotherm with the stretches addStretches gives it.
void LoadWithStretches(benchmark::State& state, std::size_t points, std::size_t stretches) {
  const std::string path =
      (directory() / ("S" + std::to_string(stretches) + "-" + std::to_string(points) + ".ISO"))
          .string();
  {
    std::unique_ptr<curve::Curve> curve = bigCurve(path, points);
    addStretches(*curve, points, stretches);
    std::string problem;
    files::HostFileStore store;
    files::writeBytesSafely(store, path, files::curveFileBytes(*curve, CurveKind::ISO), problem);
  }
  timeLoads(state, path);
}

// Loads an isotherm whose pressure carries a little measuring noise (it turns at almost every
// point, so no stretch is a run of neighbours) with that many distinct Calc Am stretches
// between recorded pressures.
void LoadNoisyAmStretches(benchmark::State& state, std::size_t points, std::size_t stretches) {
  const std::string path =
      (directory() / ("N" + std::to_string(stretches) + "-" + std::to_string(points) + ".ISO"))
          .string();
  {
    auto curve = std::make_unique<curve::Curve>(path);
    const files::CurveReadRequest request = requestFor(path);
    curve::PointAppender appender(*curve, request.xQuantity, request.yQuantity);
    std::vector<float> pressures(points);
    std::uint32_t seed = 1;
    for (std::size_t i = 0; i < points; ++i) {
      seed = seed * 1664525u + 1013904223u;
      pressures[i] = pressureOf(i) + static_cast<float>(seed >> 24) * 1e-4f;
      appender.add({areaOf(i), pressures[i], static_cast<float>(i) * 0.1f, 300, 20});
    }
    appender.finish();
    for (std::size_t k = 0; k < stretches; ++k) {
      analysis::ResultEntry& am = k == 0 ? curve->amList.first() : curve->amList.appendEntry();
      const std::size_t from = (k * 7919) % (points / 2);
      const std::size_t to = from + 1 + (k * 104729) % (points / 2);
      am.point1X = pressures[from], am.point1Y = areaOf(from);
      am.point2X = pressures[to], am.point2Y = areaOf(to);
      am.holdsResult = true;
    }
    std::string problem;
    files::HostFileStore store;
    files::writeBytesSafely(store, path, files::curveFileBytes(*curve, CurveKind::ISO), problem);
  }
  timeLoads(state, path);
}

}  // namespace

// curve_io_bench --make-record PATH POINTS [STRETCHES] writes a record of that many points (the
// layout of PATH's extension; STRETCHES as addStretches takes it) and ends, for measuring other
// commands on it (bench/info_rss).
int makeRecord(const std::string& path, std::size_t points, std::size_t stretches) {
  const std::optional<CurveKind> kind = curve::kindOfPath(path);
  if (!kind) return 2;
  const std::unique_ptr<curve::Curve> curve = bigCurve(path, points);
  addStretches(*curve, points, stretches);
  files::HostFileStore store;
  std::string problem;
  const auto produce = [&](files::ByteSink& sink) {
    return files::writeCurveBytes(*curve, *kind, sink);
  };
  if (!store.writeSafely(path, produce, problem)) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    return 1;
  }
  return 0;
}

int main(int argc, char** argv) {
  if ((argc == 4 || argc == 5) && std::string_view(argv[1]) == "--make-record") {
    return makeRecord(argv[2], std::stoull(argv[3]), argc == 5 ? std::stoull(argv[4]) : 0);
  }
  for (std::size_t i = 0; i < std::size(kLayouts); ++i) {
    const std::string kind(curve::extensionOf(kLayouts[i].kind).substr(1));
    benchmark::RegisterBenchmark(("PlainRead/" + kind).c_str(), PlainRead, i)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("MinimalLoad/" + kind).c_str(), MinimalLoad, i)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Load/" + kind).c_str(), Load, i)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Write/" + kind).c_str(), Write, i)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("ChangeCheck/" + kind).c_str(), ChangeCheck, i)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("LoadLongLists", LoadLongLists)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("LoadDamagedCount", LoadDamagedCount)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("LoadStretches/plain/1M", LoadWithStretches, kPoints, 0)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("LoadStretches/oneAxOneAm/1M", LoadWithStretches, kPoints, 1)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("LoadStretches/plain/200k", LoadWithStretches, 200'000, 0)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("LoadStretches/crafted20000/200k", LoadWithStretches, 200'000,
                               20'000)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("LoadStretches/noisyAm0/200k", LoadNoisyAmStretches, 200'000, 0)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("LoadStretches/noisyAm20000/200k", LoadNoisyAmStretches, 200'000,
                               20'000)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("LoadStretches/crafted65535/1M", LoadWithStretches, kPoints, 65'535)
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
