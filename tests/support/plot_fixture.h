#pragma once

#include <gtest/gtest.h>

#include "app/program.h"

#include <optional>
#include <string>
#include <vector>

#include "graph/curve_setup.h"
#include "graph/graph_session.h"
#include "graph/plot_area.h"
#include "graph/window_switching.h"
#include "platform/machine.h"
#include "tests/support/curve_builder.h"
#include "tests/support/script_machine.h"
#include "ui/input.h"

namespace graph {

// A fresh screen, opened as the program opens it, with no graph window; windows and curves
// are made the way File Open and Curve Load make them, filled with points in memory.
class PlotTest : public ::testing::Test {
 protected:
  // Every shared part of the screens, fresh for each test.
  std::optional<app::Program> program_;
  void SetUp() override {
    g = &test_support::installQuietMachine();
    program_.emplace();
  }
  void TearDown() override { disposeWindowList(); }

  // A new window (the first one, or one more) for a curve of the path's kind.
  curve::Curve& openWindow(const std::string& path, const std::vector<curve::PointValues>& points) {
    graph::session().currentPath = path;
    curve::Curve& curve = session().windowList == nullptr
                              ? newWindowWithCurve()
                              : appendWindowWithCurve(*session().windowList);
    fill(curve, points);
    return curve;
  }

  // One more curve in the current window, made current.
  curve::Curve& addCurve(const std::string& path, const std::vector<curve::PointValues>& points) {
    graph::session().currentPath = path;
    curve::Curve& curve = appendCurve(*currentWindow());
    fill(curve, points);
    return curve;
  }

  void view(float xMin, float xMax, float xStep, float yMin, float yMax, float yStep) {
    GraphWindow& window = *currentWindow();
    session().viewRange = {yMax, xMax, yMin, xMin};
    window.shownRange = window.autoRange = session().viewRange;
    window.xStep = xStep;
    window.yStep = yStep;
  }

  int at(int x, int y) const { return g->page(0)[static_cast<std::size_t>(y * 640 + x)]; }

  // How many pixels of the rectangle (corners included) have the colour.
  int count(int x1, int y1, int x2, int y2, int colour) const {
    int n = 0;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) n += at(x, y) == colour;
    }
    return n;
  }

  platform::Graphics* g = nullptr;

 private:
  void fill(curve::Curve& curve, const std::vector<curve::PointValues>& points) {
    const GraphWindow& window = *currentWindow();
    curve.fileName = graph::session().currentPath;
    test_support::fillPoints(curve, points, window.xQuantity, window.yQuantity);
  }
};

// A point at area a and pressure p, the rest 0.
inline curve::PointValues ap(float a, float p, float t = 0) {
  curve::PointValues point;
  point.area = a;
  point.pressure = p;
  point.time = t;
  return point;
}

}  // namespace graph
