#pragma once

#include <gtest/gtest.h>

#include "app/program.h"

#include <optional>
#include <string>
#include <vector>

#include "curve/point_appender.h"
#include "graph/curve_setup.h"
#include "graph/graph_session.h"
#include "graph/window_switching.h"

namespace graph_test {

// Starts every test without windows and with the shared state at its start values.
class GraphTest : public testing::Test {
 protected:
  // Every shared part of the screens, fresh for each test.
  std::optional<app::Program> program_;
  void SetUp() override { program_.emplace(); }
  void TearDown() override { graph::disposeWindowList(); }

  // Fills a curve set up for a window the way a reader does.
  static void fill(curve::Curve& curve, const graph::GraphWindow& window,
                   const std::vector<curve::PointValues>& points) {
    curve::PointAppender appender(curve, window.xQuantity, window.yQuantity);
    for (const curve::PointValues& p : points) appender.add(p);
    appender.finish();
    curve.areaSpan = curve.ranges.areaMax - curve.ranges.areaMin;
    curve.cursorBlock = curve.firstBlock;
  }

  static curve::Curve& openWindow(const std::string& path) {
    graph::session().currentPath = path;
    if (graph::session().windowList == nullptr) return graph::newWindowWithCurve();
    return graph::appendWindowWithCurve(*graph::session().windowList);
  }

  static curve::Curve& loadInto(graph::GraphWindow& window, const std::string& path) {
    graph::session().currentPath = path;
    return graph::appendCurve(window);
  }
};

}  // namespace graph_test
