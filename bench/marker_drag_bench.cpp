// The drag of a stroke marker along a deposition run of a million points: the candidates are
// gathered from every block when the button goes down, the marker follows the pointer 200
// columns to the right, and the stroke is computed again when the button comes up. Reported
// as milliseconds per drag.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "app/program.h"
#include "documents/curve_panels.h"
#include "graph/curve_setup.h"
#include "graph/graph_session.h"
#include "graph/window_redraw.h"
#include "graph/window_switching.h"
#include "platform/machine.h"
#include "platform/script_backend.h"
#include "results/markers.h"
#include "results/results_table.h"
#include "tests/support/curve_builder.h"
#include "ui/input.h"

namespace {

constexpr int kPoints = 1'000'000;

// The trough area swings between 105 and 195, and the sine runs through 20 radians, a little over
// three swings in 100,000 s.
std::vector<curve::PointValues> depositionRun() {
  std::vector<curve::PointValues> points(kPoints);
  for (int i = 0; i < kPoints; ++i) {
    curve::PointValues& p = points[static_cast<std::size_t>(i)];
    p.time = static_cast<float>(i) * 0.1f;
    p.troughArea = static_cast<float>(150 + 45 * std::sin(i * 2e-5));
  }
  return points;
}

// Each call installs a new machine, so graphics mode and text settings are set again before
// anything is drawn.
void installScreen(std::unique_ptr<platform::Backend> backend) {
  platform::Graphics& g = platform::installMachine(std::move(backend)).graphics;
  g.initGraph();
  g.setTextStyle(5);
  g.setTextJustify(platform::HorizontalJustify::kLeft, platform::VerticalJustify::kCentre);
}

// A window over the run with one stroke and its table open, drawn.
curve::Curve& setUpRun() {
  installScreen(std::make_unique<platform::NullBackend>());
  // Set before the window is made, because the set-up of a new curve takes its path from here.
  graph::session().currentPath = "C:\\BENCH\\RUN.DPS";
  curve::Curve& curve = graph::newWindowWithCurve();
  curve.fileName = graph::session().currentPath;
  graph::GraphWindow& window = *graph::currentWindow();
  test_support::fillPoints(curve, depositionRun(), window.xQuantity, window.yQuantity);
  curve.depositionList = curve::makeDepositionList();
  documents::buildCurvePanels(curve);
  graph::session().viewRange = {200, kPoints * 0.1f, 100, 0};
  window.shownRange = graph::session().viewRange;
  window.xStep = 10000;
  window.yStep = 10;
  // Both ends lie on the curve: 10000 s is point 100,000, where the sine's argument is 2 and the
  // area about 190.9; 20000 s is point 200,000, argument 4, area about 115.9.
  analysis::ResultEntry& stroke = curve.depositionList->first();
  stroke.time1 = 10000;
  stroke.point1Y = 150 + 45 * std::sin(1e5 * 2e-5);
  stroke.time2 = 20000;
  stroke.point2Y = 150 + 45 * std::sin(2e5 * 2e-5);
  stroke.substrateArea = 2.5f;
  stroke.shown = stroke.holdsResult = true;
  results::openResultsTable(
      curve, std::make_unique<results::ResultsTable>("Calculation Kdep", 315, 150,
                                                     analysis::ResultKind::deposition,
                                                     window.xQuantity, window.yQuantity, curve));
  return curve;
}

void dragStroke(benchmark::State& state) {
  app::Program program;
  curve::Curve& curve = setUpRun();
  analysis::ResultEntry& stroke = curve.depositionList->first();
  double milliseconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The previous pass moved this end; putting it back starts every drag from the same place.
    stroke.time2 = 20000;
    // This redraw, still without a script, gives marker2 its screen position, which must be known
    // before the script can be written.
    installScreen(std::make_unique<platform::NullBackend>());
    graph::redrawWindow(*graph::currentWindow());
    const int x = stroke.marker2.x;
    const int y = stroke.marker2.y;
    // The button goes down 3 pixels right of the marker and comes up at x + 203, so the drag
    // covers 200 columns.
    const std::string script = "move " + std::to_string(x + 3) + " " + std::to_string(y) +
                               "\nwait 20\npress left\nwait 20\nmove " + std::to_string(x + 203) +
                               " " + std::to_string(y) +
                               "\nwait 20\nrelease left\nwait 20\nmove 100 100\nwait 20\n";
    installScreen(
        std::make_unique<platform::ScriptBackend>(platform::parseScript(script, "bench"), 0));
    // The window is drawn again on the machine just installed; the loop then holds the timing back
    // until the script's first move has arrived.
    graph::redrawWindow(*graph::currentWindow());
    while (ui::pointerX(ui::mouseState()) != x + 3) ui::delayMs(1);
    state.ResumeTiming();
    // The clock spans trackMarkers alone, so ms_per_drag leaves out the set-up, the redraws and
    // the cost of pausing the library's timer.
    const auto start = std::chrono::steady_clock::now();
    results::trackMarkers();
    milliseconds +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["ms_per_drag"] = milliseconds / static_cast<double>(state.iterations());
  // The later end of the stroke after the last pass, whichever field holds it; 20000 would mean
  // the marker had not moved.
  state.counters["moved_to_s"] = stroke.time1 > stroke.time2 ? stroke.time1 : stroke.time2;
  graph::disposeWindowList();
}

BENCHMARK(dragStroke)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
