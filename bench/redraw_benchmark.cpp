// Redraw time of one graph window holding a million points, drawn as lines and as dots, for
// a smooth curve (most points fall on the pixel drawn last) and a noisy one (almost every
// point moves the pen). Reported as milliseconds per million points. The yardstick, barePass,
// maps the two plotted columns of the same window to pixels and does nothing else.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>

#include "app/program.h"
#include "graph/curve_setup.h"
#include "graph/graph_session.h"
#include "graph/window_redraw.h"
#include "graph/window_switching.h"
#include "platform/machine.h"
#include "tests/support/curve_builder.h"
#include "ui/input.h"

namespace {

constexpr int kPoints = 1'000'000;

// A deposition run of kPoints points: the trough area swings with the dipping strokes,
// with a little measuring noise of about noise pixels on the screen.
std::vector<curve::PointValues> depositionRun(double noise) {
  std::mt19937 random(1);
  std::normal_distribution<double> jitter(0, noise * 100.0 / 457.0);
  std::vector<curve::PointValues> points(kPoints);
  for (int i = 0; i < kPoints; ++i) {
    curve::PointValues& p = points[static_cast<std::size_t>(i)];
    p.time = static_cast<float>(i) * 0.1f;
    p.troughArea = static_cast<float>(150 + 45 * std::sin(i * 2e-5) + jitter(random));
    p.area = 50;
    p.pressure = 30;
  }
  return points;
}

void setUpWindow(bool pointsOnly, double noise) {
  platform::installMachine(std::make_unique<platform::NullBackend>()).graphics.initGraph();
  graph::session().currentPath = "C:\\BENCH\\RUN.DPS";
  curve::Curve& curve = graph::newWindowWithCurve();
  graph::GraphWindow& window = *graph::currentWindow();
  test_support::fillPoints(curve, depositionRun(noise), window.xQuantity, window.yQuantity);
  curve.pointsOnly = pointsOnly;
  graph::session().viewRange = {200, kPoints * 0.1f, 100, 0};
  window.xStep = 10000;
  window.yStep = 10;
}

void redraw(benchmark::State& state, bool pointsOnly, double noise) {
  app::Program program;
  setUpWindow(pointsOnly, noise);
  double milliseconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    graph::redrawWindow(*graph::currentWindow());
    milliseconds +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["ms_per_Mpoint"] =
      milliseconds / static_cast<double>(state.iterations()) / (kPoints / 1e6);
  graph::disposeWindowList();
}

void barePass(benchmark::State& state) {
  app::Program program;
  setUpWindow(false, 2);
  curve::Curve& curve = *graph::currentWindow()->currentCurve;
  const graph::AxisRange& v = graph::session().viewRange;
  const float xScale = static_cast<float>(graph::session().plotWidth) / (v.xMax - v.xMin);
  const float yScale = static_cast<float>(graph::session().plotHeight) / (v.yMax - v.yMin);
  double milliseconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    std::int64_t sum = 0;
    for (const curve::PointBlock* b = curve.firstBlock; b->next != nullptr; b = b->next.get()) {
      for (int i = 0; i <= b->lastIndex; ++i) {
        const auto k = static_cast<std::size_t>(i);
        sum += static_cast<int>((b->xColumn[k] - v.xMin) * xScale + 0.5f) +
               static_cast<int>((b->yColumn[k] - v.yMin) * yScale + 0.5f) * 640;
      }
    }
    benchmark::DoNotOptimize(sum);
    milliseconds +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["ms_per_Mpoint"] =
      milliseconds / static_cast<double>(state.iterations()) / (kPoints / 1e6);
  graph::disposeWindowList();
}
void linesSmooth(benchmark::State& state) {
  redraw(state, false, 0);
}
void linesNoisy(benchmark::State& state) {
  redraw(state, false, 2);
}
void dotsSmooth(benchmark::State& state) {
  redraw(state, true, 0);
}
void dotsNoisy(benchmark::State& state) {
  redraw(state, true, 2);
}

BENCHMARK(barePass)->Unit(benchmark::kMillisecond);
BENCHMARK(linesSmooth)->Unit(benchmark::kMillisecond);
BENCHMARK(linesNoisy)->Unit(benchmark::kMillisecond);
BENCHMARK(dotsSmooth)->Unit(benchmark::kMillisecond);
BENCHMARK(dotsNoisy)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
