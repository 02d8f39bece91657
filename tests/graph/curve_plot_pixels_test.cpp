// The plotting of whole curves against a plain reference drawing: every point transformed
// through the window's transform, mapped with toPixelX and toPixelY, and every segment drawn
// with its own line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "graph/curve_display.h"
#include "graph/pixel_mapping.h"
#include "graph/quantity_choice.h"
#include "graph/quantity_functions.h"
#include "tests/support/plot_fixture.h"
#include "tests/support/print_case.h"

namespace graph {
namespace {

struct Plotted {
  float x = 0, y = 0;
  bool inside = false;
};

struct Pixel {
  int x = 0, y = 0;
  bool operator==(const Pixel&) const = default;
};

Pixel pixelOf(const Plotted& p) {
  const AxisRange& v = session().viewRange;
  return {toPixelX(p.x, v.xMax - v.xMin, v.xMin, session().plotWidth),
          toPixelY(p.y, v.yMax - v.yMin, v.yMin, session().plotHeight)};
}

// The curve drawn point by point and segment by segment, as the plot is defined.
void referenceDraw(curve::Curve& curve, int colour) {
  platform::Graphics& g = platform::machine().graphics;
  const GraphWindow& window = *currentWindow();
  const AxisRange& v = session().viewRange;
  // Lines are clipped to the plot by the viewport, as their ends may lie outside it. Dots need no
  // clipping, because points outside the view are dropped one by one.
  const bool lines = !curve.pointsOnly;
  if (lines) {
    session().viewportRelative = true;
    g.setViewPort(kPlotLeft, kPlotTop, kPlotRight, kPlotBottom, true);
  }
  const bool timeOnAxis =
      window.xQuantity == QuantityCode::time || window.yQuantity == QuantityCode::time;
  // The colour after the split follows from the one passed in: yellow turns to light blue, any
  // other colour to blue.
  const int splitColour = colour == platform::kYellow ? platform::kLightBlue : platform::kBlue;
  // While lines are drawn, down means that the last point lay inside the view, and pen is the
  // pixel where the next line starts. previous is used only while down is false and is then the
  // point before the present one.
  bool started = false, down = false;
  Plotted previous, last;
  Pixel pen, drawn, dot;
  const auto line = [&](Pixel a, Pixel b) { g.line(a.x, a.y, b.x, b.y); };
  curve::forEachPoint(curve, [&](curve::PointBlock& block, int i) {
    if (block.xColumn == nullptr || block.yColumn == nullptr) return;
    // Set before the transforms are called, as they are passed only the value and not the index of
    // its point.
    session().pointIndex = static_cast<std::int16_t>(i);
    const auto k = static_cast<std::size_t>(i);
    Plotted p{window.xTransform(block.xColumn[k]), window.yTransform(block.yColumn[k])};
    // The limits themselves belong to the view. A missing value is NaN, which fails each
    // comparison, so its point counts as outside.
    p.inside = v.xMin <= p.x && p.x <= v.xMax && v.yMin <= p.y && p.y <= v.yMax;
    int c = colour;
    // With time on an axis, 0 is compared with the split time instead of the point's own time, so
    // the whole curve has one colour: the split colour for a split time of -1, the given colour
    // for 2000.
    if (curve.isHysteresis &&
        (timeOnAxis ? 0.0 : relativeTimeTransform(block.time[k])) > curve.header.hysSplitTime) {
      c = splitColour;
    }
    if (!lines) {
      if (!p.inside) return;
      const Pixel px = pixelOf(p);
      // Points that follow each other on one pixel are put once, so the pixel keeps the colour of
      // the first of them even if the split falls in between.
      if (px == dot) return;
      g.putPixel(px.x, px.y, c);
      dot = px;
      return;
    }
    // The first point serves as its own predecessor, so a curve that starts inside begins with a
    // line of one pixel.
    if (!started) last = p, started = true;
    if (!down) previous = last;
    g.setColor(c);
    // Two ends on or past the same edge cannot have the view between them. With y from 0 to 50,
    // ends at 60 and 70 are beyond; ends at 60 and -10, at an x inside the view, are not, and
    // their line is drawn and clipped.
    const auto beyond = [&](const Plotted& a, const Plotted& b) {
      return (a.x >= v.xMax && b.x >= v.xMax) || (a.x <= v.xMin && b.x <= v.xMin) ||
             (a.y >= v.yMax && b.y >= v.yMax) || (a.y <= v.yMin && b.y <= v.yMin);
    };
    if (p.inside) {
      const Pixel px = pixelOf(p);
      // Coming in, the line runs from the new pixel back to the point before it, and the viewport
      // cuts it at the border. The order of the two ends matters, since a sloping line may take
      // other pixels when they are swapped.
      if (!down) {
        pen = pixelOf(previous);
        down = true;
        line(px, pen);
        pen = px;
      } else if (px != drawn) {
        line(px, pen);
        pen = drawn = px;
      }
    } else if (down) {
      // Going out, the line is drawn all the way to the outside point and cut by the viewport.
      down = false;
      line(pen, pixelOf(p));
    } else if (!beyond(previous, p)) {
      const Pixel px = pixelOf(p);
      line(pixelOf(previous), px);
      pen = px;
    }
    last = p;
  });
  // The flag and the viewport are put back together, or later drawing would still be clipped to
  // the plot.
  if (lines) {
    session().viewportRelative = false;
    g.setViewPort(0, 0, g.getMaxX(), g.getMaxY(), true);
  }
}

// What the run of points does beside swinging.
enum class Shape {
  swinging,
  // Values missing here and there, and a stretch of them.
  withGaps,
  // Held still, or still in one column, across the ends of the blocks.
  stillAcrossBlocks,
  // Pressure held at the view's top and bottom limits where it would leave the view.
  onTheEdges,
};

struct PlotCase {
  const char* name;
  const char* path;
  bool dots;
  double noise;  // of the plotted y value, in pixels
  QuantityChoice x, y;
  AxisRange view;  // yMax, xMax, yMin, xMin
  Shape shape = Shape::swinging;
};

void PrintTo(const PlotCase& c, std::ostream* os) {
  test_support::printCase(c.name, os);
}

class CurvePlotPixels : public PlotTest, public ::testing::WithParamInterface<PlotCase> {};

// A run of 40,000 points (three blocks) that swings up and down across a part of the plot
// and leaves it at both ends, with a little noise.
std::vector<curve::PointValues> swingingRun(double noise) {
  std::mt19937 random(7);
  std::normal_distribution<double> jitter(0, noise);
  std::vector<curve::PointValues> points(40'000);
  for (std::size_t i = 0; i < points.size(); ++i) {
    // s goes from 0 to just under 1 and takes the area from 110 down to about 10. Without noise
    // the first and last tenth of the run are thus outside an area view of 20 to 100, while the
    // pressure swings between -5 and 55 and leaves a view of 0 to 50 at the top and the bottom.
    const double s = static_cast<double>(i) / static_cast<double>(points.size());
    curve::PointValues& p = points[i];
    p.time = static_cast<float>(i) * 0.1f;
    p.area = static_cast<float>(110 - 100 * s + jitter(random) * 0.2);
    p.pressure = static_cast<float>(25 + 30 * std::sin(s * 40) + jitter(random) * 0.1);
    p.troughArea = static_cast<float>(150 + 60 * std::sin(s * 25) + jitter(random) * 0.3);
    p.temperature = 20;
  }
  return points;
}

std::vector<curve::PointValues> runOf(const PlotCase& c) {
  std::vector<curve::PointValues> points = swingingRun(c.noise);
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  switch (c.shape) {
    case Shape::swinging:
      break;
    case Shape::withGaps:
      // The strides of 97 and 131 take out single values in two different columns; the last loop
      // takes out 50 pressures in a row.
      for (std::size_t i = 0; i < points.size(); i += 97) points[i].pressure = kNaN;
      for (std::size_t i = 5; i < points.size(); i += 131) points[i].area = kNaN;
      for (std::size_t i = 20'000; i < 20'050; ++i) points[i].pressure = kNaN;
      break;
    case Shape::stillAcrossBlocks:
      // Blocks hold 16,000 points: one pixel from 15,000 to 17,500, then one column with the
      // pressure still moving from 31,000 to 33,000.
      for (std::size_t i = 15'000; i < 17'500; ++i) points[i] = points[15'000];
      // The block ends at 16,000 and 32,000 fall inside the two still stretches. In this one the
      // pressure is left alone, so the plot moves up and down in one column.
      for (std::size_t i = 31'000; i < 33'000; ++i) {
        points[i].area = points[31'000].area;
        points[i].troughArea = points[31'000].troughArea;
        points[i].time = points[31'000].time;
      }
      break;
    case Shape::onTheEdges:
      // These are the pressure limits of kAreaView, and a point exactly on a limit counts as
      // inside.
      for (curve::PointValues& p : points) p.pressure = std::clamp(p.pressure, 0.0f, 50.0f);
      break;
  }
  return points;
}

TEST_P(CurvePlotPixels, DrawTheSamePixelsAsTheReference) {
  const PlotCase& c = GetParam();
  for (const bool current : {false, true}) {
    curve::Curve& curve = openWindow(c.path, runOf(c));
    curve.pointsOnly = c.dots;
    // The time in the run goes from 0 to about 4,000, so the split falls within it.
    curve.header.hysSplitTime = 2000;
    curve.header.timeZero = 300;
    chooseQuantity(Axis::x, c.x);
    chooseQuantity(Axis::y, c.y);
    session().viewRange = c.view;
    const int colour = current ? platform::kYellow : platform::kBlack;

    // Cyan is none of the colours a curve is given here, so any other colour on the page comes
    // from the curve.
    const auto blank = [&] {
      g->initGraph();
      g->setFillStyle(platform::FillPattern::kSolid, platform::kCyan);
      g->bar(0, 0, kMaxX, kMaxY);
    };
    blank();
    referenceDraw(curve, colour);
    // The page and the plot point are copied before the screen is cleared for the second drawing.
    const platform::Page expected = g->page(0);
    const PlotPoint expectedPoint = session().plotPoint;
    // Two empty screens would be equal as well, so the reference must have drawn more than 200
    // pixels for the comparison to mean anything.
    EXPECT_GT(std::ranges::count_if(expected, [](std::uint8_t p) { return p != platform::kCyan; }),
              200)
        << "the curve shows";
    blank();
    drawCurve(curve, colour);
    EXPECT_TRUE(g->page(0) == expected) << c.name << (current ? ", current" : "");
    EXPECT_EQ(session().plotPoint.x, expectedPoint.x);
    EXPECT_EQ(session().plotPoint.y, expectedPoint.y);
    disposeWindowList();
  }
}

constexpr AxisRange kAreaView{50, 100, 0, 20};       // Π 0 … 50 over A 20 … 100
constexpr AxisRange kTimeView{200, 3500, 100, 500};  // S 100 … 200 over t 500 … 3500

INSTANTIATE_TEST_SUITE_P(
    Cases, CurvePlotPixels,
    ::testing::Values(
        PlotCase{"smooth lines", "C:\\T\\A.ISO", false, 0, QuantityChoice::area,
                 QuantityChoice::pressure, kAreaView},
        PlotCase{"noisy lines", "C:\\T\\A.ISO", false, 8, QuantityChoice::area,
                 QuantityChoice::pressure, kAreaView},
        PlotCase{"smooth dots", "C:\\T\\A.ISO", true, 0, QuantityChoice::area,
                 QuantityChoice::pressure, kAreaView},
        PlotCase{"noisy dots", "C:\\T\\A.ISO", true, 8, QuantityChoice::area,
                 QuantityChoice::pressure, kAreaView},
        PlotCase{"noisy run lines", "C:\\T\\R.DPS", false, 4, QuantityChoice::time,
                 QuantityChoice::troughArea, kTimeView},
        PlotCase{"hysteresis lines", "C:\\T\\H.HYS", false, 4, QuantityChoice::area,
                 QuantityChoice::pressure, kAreaView},
        PlotCase{"hysteresis dots", "C:\\T\\H.HYS", true, 4, QuantityChoice::area,
                 QuantityChoice::pressure, kAreaView},
        PlotCase{"relative trough area",
                 "C:\\T\\R.P_T",
                 false,
                 4,
                 QuantityChoice::time,
                 QuantityChoice::relativeTroughArea,
                 {1.2f, 3000, 0.5f, 0}},
        PlotCase{"pressure times area",
                 "C:\\T\\A.ISO",
                 false,
                 4,
                 QuantityChoice::area,
                 QuantityChoice::pressureArea,
                 {50, 100, 0, 20}},
        PlotCase{"lines with gaps", "C:\\T\\A.ISO", false, 4, QuantityChoice::area,
                 QuantityChoice::pressure, kAreaView, Shape::withGaps},
        PlotCase{"dots with gaps", "C:\\T\\A.ISO", true, 4, QuantityChoice::area,
                 QuantityChoice::pressure, kAreaView, Shape::withGaps},
        PlotCase{"lines still across blocks", "C:\\T\\A.ISO", false, 8, QuantityChoice::area,
                 QuantityChoice::pressure, kAreaView, Shape::stillAcrossBlocks},
        PlotCase{"dots still across blocks", "C:\\T\\A.ISO", true, 8, QuantityChoice::area,
                 QuantityChoice::pressure, kAreaView, Shape::stillAcrossBlocks},
        PlotCase{"smooth lines on the edges", "C:\\T\\A.ISO", false, 0, QuantityChoice::area,
                 QuantityChoice::pressure, kAreaView, Shape::onTheEdges},
        PlotCase{"noisy lines on the edges", "C:\\T\\A.ISO", false, 8, QuantityChoice::area,
                 QuantityChoice::pressure, kAreaView, Shape::onTheEdges},
        PlotCase{"dots on the edges", "C:\\T\\A.ISO", true, 8, QuantityChoice::area,
                 QuantityChoice::pressure, kAreaView, Shape::onTheEdges},
        PlotCase{"lines in a narrow view",
                 "C:\\T\\A.ISO",
                 false,
                 8,
                 QuantityChoice::area,
                 QuantityChoice::pressure,
                 {30, 60, 20, 40}},
        PlotCase{"dots in a narrow view",
                 "C:\\T\\A.ISO",
                 true,
                 8,
                 QuantityChoice::area,
                 QuantityChoice::pressure,
                 {30, 60, 20, 40}}),
    [](const auto& info) {
      std::string name = info.param.name;
      // GoogleTest takes only letters, digits and underscores in these names, so "noisy lines"
      // becomes "noisylines"; the names must still differ after that. The cast is needed because
      // isalnum is undefined for negative char values.
      std::erase_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
      return name;
    });

}  // namespace
}  // namespace graph
