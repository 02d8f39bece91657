// drawCurve: one curve of the current window as dots or as a line clipped to the plot.
#include <cstdint>

#include "graph/curve_display.h"
#include "graph/display_settings.h"
#include "graph/graph_state.h"
#include "graph/markers.h"
#include "graph/pixel_mapping.h"
#include "graph/plot_area.h"
#include "graph/quantity_functions.h"
#include "graph/redraw_request.h"
#include "platform/machine.h"
#include "ui/input.h"

namespace graph {

namespace {

struct Pixel {
  std::int16_t x = 0;
  std::int16_t y = 0;
  bool operator==(const Pixel&) const = default;
};

// One point as plotted: its values and whether the view holds it.
struct PlottedPoint {
  float x = 0;
  float y = 0;
  bool inside = false;
};

Pixel pixelOf(const PlottedPoint& point) {
  const AxisRange& v = viewRange;
  const std::int16_t px = toPixelX(point.x, v.xMax - v.xMin, v.xMin, plotWidth);
  const std::int16_t py = toPixelY(point.y, v.yMax - v.yMin, v.yMin, plotHeight);
  return {px, py};
}

bool insideView(float x, float y) {
  const AxisRange& v = viewRange;
  return v.xMin <= x && x <= v.xMax && v.yMin <= y && y <= v.yMax;
}

// Both points lie at or beyond the same edge of the view, so no part of the segment
// between them can be seen.
bool beyondSameEdge(const PlottedPoint& a, const PlottedPoint& b) {
  const AxisRange& v = viewRange;
  return (a.x >= v.xMax && b.x >= v.xMax) || (a.x <= v.xMin && b.x <= v.xMin) ||
         (a.y >= v.yMax && b.y >= v.yMax) || (a.y <= v.yMin && b.y <= v.yMin);
}

// Dots: one pixel per screen position, skipping a point that maps to the pixel put last.
class DotPen {
 public:
  explicit DotPen(platform::Graphics& g) : g_(g) {}

  void add(const PlottedPoint& point, int colour) {
    if (!point.inside) return;
    const Pixel pixel = pixelOf(point);
    if (pixel == last_) return;
    g_.putPixel(pixel.x, pixel.y, colour);
    plotPoint.put = 1;
    last_ = pixel;
  }

 private:
  platform::Graphics& g_;
  Pixel last_;
};

// Lines in plot-relative pixels; the viewport clips the segments that cross its border.
// The pen goes down when the curve enters the view and up when it leaves; while it is up,
// segments between two outside points are drawn unless both lie beyond the same edge.
class LinePen {
 public:
  explicit LinePen(platform::Graphics& g) : g_(g) {}

  void add(const PlottedPoint& point, int colour) {
    if (!started_) {
      last_ = point;
      started_ = true;
    }
    if (!down_) previous_ = last_;
    if (colour != colour_) {
      g_.setColor(colour);
      colour_ = colour;
    }
    if (point.inside) {
      const Pixel pixel = pixelOf(point);
      if (!down_) {
        pen_ = pixelOf(previous_);
        down_ = true;
        line(pixel, pen_);
        pen_ = pixel;
      } else if (pixel != drawn_) {
        line(pixel, pen_);
        pen_ = drawn_ = pixel;
      }
    } else if (down_) {
      down_ = false;
      line(pen_, pixelOf(point));
    } else if (!beyondSameEdge(previous_, point)) {
      const Pixel pixel = pixelOf(point);
      line(pixelOf(previous_), pixel);
      pen_ = pixel;
    }
    last_ = point;
  }

 private:
  void line(Pixel from, Pixel to) { g_.line(from.x, from.y, to.x, to.y); }

  platform::Graphics& g_;
  bool started_ = false;
  bool down_ = false;
  PlottedPoint previous_;
  PlottedPoint last_;
  Pixel pen_;
  Pixel drawn_;
  int colour_ = -1;
};

// Walks the points of the curve (the current curve of the current window) with pointIndex
// and cursorBlock on each, handing every plotted point and its colour to the pen.
template <class Pen>
void plotPoints(curve::Curve& curve, int colour, Pen& pen) {
  const GraphWindow& window = *currentWindow();
  const ValueTransform xTransform = window.xTransform;
  const ValueTransform yTransform = window.yTransform;
  // A hysteresis curve changes colour after its split time. Each point's time tells, unless
  // time is on an axis: then every point counts as time 0.
  const bool hysteresis = curve.isHysteresis;
  const bool timeOnAxis =
      window.xQuantity == QuantityCode::time || window.yQuantity == QuantityCode::time;
  const double splitTime = curve.header.hysSplitTime;
  const int splitColour = colour == platform::kYellow ? platform::kLightBlue : platform::kBlue;
  curve::forEachPoint(curve, [&](curve::PointBlock& block, int i) {
    if (block.xColumn == nullptr || block.yColumn == nullptr) return;
    pointIndex = static_cast<std::int16_t>(i);
    const auto k = static_cast<std::size_t>(i);
    PlottedPoint point;
    point.x = xTransform(block.xColumn[k]);
    point.y = yTransform(block.yColumn[k]);
    point.inside = insideView(point.x, point.y);
    int pointColour = colour;
    if (hysteresis) {
      const double tv = timeOnAxis ? 0.0 : relativeTimeTransform(block.time[k]);
      if (tv > splitTime) pointColour = splitColour;
    }
    pen.add(point, pointColour);
  });
}

}  // namespace

void drawCurve(curve::Curve& curve, int colour) {
  redrawRequested = false;
  platform::Graphics& g = platform::machine().graphics;
  ui::hidePointer(ui::mouseState());
  curve.cursorBlock = curve.firstBlock;
  const curve::PointBlock* first = curve.firstBlock;
  const bool bound = first != nullptr && first->xColumn != nullptr && first->yColumn != nullptr;
  if (printMode && colour == platform::kYellow) colour = platform::kBlack;

  const GraphWindow* window = currentWindow();
  if (bound && window != nullptr && window->xTransform != nullptr &&
      window->yTransform != nullptr) {
    if (curve.pointsOnly) {
      DotPen pen(g);
      plotPoints(curve, colour, pen);
    } else {
      viewportRelative = true;
      g.setViewPort(kPlotLeft, kPlotTop, kPlotRight, kPlotBottom, true);
      g.setLineStyle(platform::LineStyle::kSolid, platform::LineThickness::kNormal);
      LinePen pen(g);
      plotPoints(curve, colour, pen);
      viewportRelative = false;
      g.setViewPort(0, 0, g.getMaxX(), g.getMaxY(), true);
    }
  }

  const bool current = colour == platform::kYellow;
  drawMarkers(curve, current);
  if (current) showChildWindows(curve);
  noGraphWindows = false;
  newWindowNeeded = false;
}

}  // namespace graph
