#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/graph_interaction.h"
#include "app/program.h"
#include "documents/curve_loading.h"
#include "documents/curve_panels.h"
#include "graph/curve_setup.h"
#include "graph/graph_session.h"
#include "graph/window_redraw.h"
#include "graph/window_switching.h"
#include "results/results_table.h"
#include "tests/support/curve_builder.h"
#include "tests/support/script_machine.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace results {

// One graph window with one curve, drawn on a scripted screen, for the tables and markers
// to be opened on. The script starts once the window is drawn.
class TableTest : public ::testing::Test {
 protected:
  // Every shared part of the screens, fresh for each test.
  std::optional<app::Program> program_;
  void SetUp() override { program_.emplace(); }
  void TearDown() override { graph::disposeWindowList(); }

  // An isotherm window over A 0 … 100 and Π 0 … 50 with the curve of the points.
  curve::Curve& isotherm(const std::string& script, const std::vector<curve::PointValues>& points) {
    return open("C:\\T\\ONE.ISO", script, points, {50, 100, 0, 0}, 10, 5);
  }

  // A deposition window over T 0 … 1000 and S 0 … 200.
  curve::Curve& deposition(const std::string& script,
                           const std::vector<curve::PointValues>& points) {
    return open("C:\\T\\RUN.DPS", script, points, {200, 1000, 0, 0}, 100, 20);
  }

  curve::Curve& open(const std::string& path, const std::string& script,
                     const std::vector<curve::PointValues>& points, graph::AxisRange view,
                     float xStep, float yStep) {
    backend = &test_support::installScript("move 100 400\nwait 300\n" + script);
    test_support::screen().putPixel(0, 0, 9);
    ui::xorBrush() = test_support::screen().getImage(0, 0, 1, 1);
    graph::session().currentPath = path;
    curve::Curve& curve = graph::newWindowWithCurve();
    curve.fileName = path;
    graph::GraphWindow& window = *graph::currentWindow();
    test_support::fillPoints(curve, points, window.xQuantity, window.yQuantity);
    if (curve.isDeposition && !curve.depositionList)
      curve.depositionList = curve::makeDepositionList();
    documents::buildCurvePanels(curve);
    graph::session().viewRange = view;
    window.shownRange = window.autoRange = window.zoomBackRange = view;
    window.xStep = xStep;
    window.yStep = yStep;
    redraw();
    return curve;
  }

  // A window for the file at the host path, read as File Open reads it and drawn.
  curve::Curve& load(const std::string& hostPath, const std::string& script) {
    backend = &test_support::installScript("move 100 400\nwait 300\n" + script);
    test_support::screen().putPixel(0, 0, 9);
    ui::xorBrush() = test_support::screen().getImage(0, 0, 1, 1);
    graph::session().currentPath = hostPath;
    graph::newWindowWithCurve();
    EXPECT_TRUE(documents::loadCurve());
    redraw();
    return *graph::currentCurve();
  }

  static void redraw() { graph::redrawCurrentWindow(); }

  // The curve's table of the kind, opened at (x, y) on the window's axes.
  static ResultsTable& openTable(curve::Curve& curve, analysis::ResultKind kind, int x, int y) {
    const graph::GraphWindow& window = *graph::currentWindow();
    ResultsTable* table = openResultsTable(
        curve, std::make_unique<ResultsTable>("Table", x, y, kind, window.xQuantity,
                                              window.yQuantity, curve));
    EXPECT_NE(table, nullptr);
    return *table;
  }

  // Runs the graph interaction on the rest of the script, then leaves it for the main bar.
  static void interact() {
    // A run that left for the main bar left the pointer there; the next one starts once the
    // script has moved it away.
    try {
      while (ui::pointerY(ui::mouseState()) >= graph::kMaxY - 1) ui::delayMs(1);
      ui::showPointer(ui::mouseState());
      app::runGraphInteraction();
    } catch (const platform::ScriptEnded& end) {
      ADD_FAILURE() << "the script ended inside the interaction: " << end.message;
    }
  }

 public:
  static int at(int x, int y) {
    return test_support::screen().page(0)[static_cast<std::size_t>(y * 640 + x)];
  }

 protected:
  static std::vector<std::uint8_t> screenPixels() {
    const auto& page = test_support::screen().page(0);
    return {page.begin(), page.end()};
  }

  // The first pixel where two screens differ, outside the quantity bar in the top right
  // corner (whose readouts follow the pointer), as "x,y", or "" when none does.
  static std::string firstDifference(const std::vector<std::uint8_t>& a,
                                     const std::vector<std::uint8_t>& b) {
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        if (x >= 490 && y <= 70) continue;
        const auto i = static_cast<std::size_t>(y * 640 + x);
        if (a[i] != b[i]) return std::to_string(x) + "," + std::to_string(y);
      }
    }
    return "";
  }

  platform::ScriptBackend* backend = nullptr;
};

// The script lines that leave the graph interaction for the main bar.
inline const std::string kLeave = "move 300 479\nwait 100\n";

inline curve::PointValues isoPoint(float area, float pressure) {
  curve::PointValues p;
  p.area = area;
  p.pressure = pressure;
  return p;
}

inline curve::PointValues depositionPoint(float time, float troughArea) {
  curve::PointValues p;
  p.time = time;
  p.troughArea = troughArea;
  return p;
}

}  // namespace results
