// drawCurve: one curve of the current window as dots or as a line clipped to the plot.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "graph/curve_display.h"
#include "graph/curve_marks.h"
#include "graph/graph_session.h"
#include "graph/pixel_mapping.h"
#include "graph/pixel_runs.h"
#include "graph/plot_area.h"
#include "graph/quantity_functions.h"
#include "graph/resolved_transform.h"
#include "platform/machine.h"
#include "ui/input.h"
#include "ui/view_port_scope.h"

namespace graph {

namespace {

// The plot's view port while the lines of a curve are drawn: pixels count from its corner and
// nothing lands outside it; the screen's view port comes back at the end.
class PlotViewPort {
 public:
  PlotViewPort() { session().viewportRelative = true; }
  ~PlotViewPort() { session().viewportRelative = false; }
  PlotViewPort(const PlotViewPort&) = delete;
  PlotViewPort& operator=(const PlotViewPort&) = delete;

 private:
  ui::ViewPortScope port_{kPlotLeft, kPlotTop, kPlotRight, kPlotBottom, true};
};

struct Pixel {
  std::int16_t x = 0;
  std::int16_t y = 0;
  bool operator==(const Pixel&) const = default;
};

PixelKey keyOf(Pixel pixel) {
  return graph::keyOf(pixel.x, pixel.y);
}
Pixel pixelOf(PixelKey key) {
  return {keyColumn(key), keyRow(key)};
}

// One point as plotted: its values and whether the view holds it.
struct PlottedPoint {
  float x = 0;
  float y = 0;
  bool inside = false;
};

// The points of one block as plotted: values and the keys of their pixels mapped ahead
// (kOutside for a point outside the view).
struct BlockPoints {
  const float* x;
  const float* y;
  const PixelKey* keys;
};

// toPixelX and toPixelY of the view for many points; the pixel mapped last goes to
// plotPoint when the pass ends, as mapping one by one would leave it.
class PointMapping {
 public:
  explicit PointMapping(const AxisRange& v) : view_(v, session().plotWidth, session().plotHeight) {}
  ~PointMapping() {
    if (!mapped_) return;
    session().plotPoint.x = last_.x;
    session().plotPoint.y = last_.y;
  }
  PointMapping(const PointMapping&) = delete;
  PointMapping& operator=(const PointMapping&) = delete;

  Pixel operator()(const PlottedPoint& point) {
    return note({view_.x()(point.x), view_.y()(point.y)});
  }
  // A pixel mapped ahead (by mapAll) as it is taken.
  Pixel note(Pixel pixel) {
    last_ = pixel;
    mapped_ = true;
    return pixel;
  }
  const ViewMapping& view() const { return view_; }

 private:
  ViewMapping view_;
  Pixel last_;
  bool mapped_ = false;
};

// Both points lie at or beyond the same edge of the view, so no part of the segment
// between them can be seen.
bool beyondSameEdge(const AxisRange& v, const PlottedPoint& a, const PlottedPoint& b) {
  return (a.x >= v.xMax && b.x >= v.xMax) || (a.x <= v.xMin && b.x <= v.xMin) ||
         (a.y >= v.yMax && b.y >= v.yMax) || (a.y <= v.yMin && b.y <= v.yMin);
}

// Dots: one pixel per screen position, skipping a point that maps to the pixel put last.
class DotPen {
  // Column runs shorter than this are put point by point.
  static constexpr std::size_t kShortRun = 8;

 public:
  DotPen(platform::Graphics& g, PointMapping& map) : g_(g), map_(map) {}

  void add(const PlottedPoint& point, Pixel mapped, int colour) {
    if (!point.inside) return;
    const Pixel pixel = map_.note(mapped);
    if (pixel == last_) return;
    g_.putPixel(pixel.x, pixel.y, colour);
    session().plotPoint.put = 1;
    putOnce_ = true;
    last_ = pixel;
  }
  // Until the first pixel is put, passes over the points from k on that add would only take
  // note of (points outside the view and points on the pixel put last) and returns the first
  // other. Once a pixel is put, puts all the rest of the block in the curve's colour, run by
  // run: a pixel put again in the same colour stays as it is, so the order of the puts and
  // the repeats add would skip change nothing, and the points add would only take note of
  // are passed over.
  std::size_t skipQuiet(std::size_t k, std::size_t count, const BlockPoints& p, int colour) {
    if (!putOnce_) {
      const std::size_t from = k;
      const PixelKey last = keyOf(last_);
      k = endOfOutsideOr(p.keys, k, count, last);
      if (std::find(p.keys + from, p.keys + k, last) != p.keys + k) map_.note(last_);
      return k;
    }
    constexpr std::size_t kChunk = 64;
    std::int16_t shownColumns[kChunk];
    std::int16_t shownRows[kChunk];
    std::size_t from = k;
    while ((from = endOfOutsideOr(p.keys, from, count, keyOf(last_))) < count) {
      // A pixel that the next point keeps, as a smooth curve gives, is put alone; the scan
      // then passes over the points that keep it.
      if (from + 1 < count && p.keys[from + 1] == p.keys[from]) {
        last_ = map_.note(pixelOf(p.keys[from]));
        g_.putPixel(last_.x, last_.y, colour);
        ++from;
        continue;
      }
      // A run in one column and less than 32 rows high, as a noisy curve or a steep one
      // gives, puts each of its pixels once.
      const std::int16_t column = keyColumn(p.keys[from]);
      const ColumnRun run = columnRun(p.keys, from, count, column);
      std::size_t n = 0;
      std::size_t to = 0;
      if (run.end - from >= kShortRun && run.highest - run.lowest < 32) {
        to = run.end;
        for (std::uint32_t bits = rowBits(p.keys, from, to, run.lowest); bits != 0;
             bits &= bits - 1) {
          shownColumns[n] = column;
          shownRows[n] = static_cast<std::int16_t>(run.lowest + std::countr_zero(bits));
          ++n;
        }
      } else {
        // Otherwise a chunk of points; those outside the view, keyed kOutside, go far off
        // the screen, where putPixels clips them away.
        to = std::min(from + kChunk, count);
        for (std::size_t j = from; j < to; ++j, ++n) {
          shownColumns[n] = keyColumn(p.keys[j]);
          shownRows[n] = keyRow(p.keys[j]);
        }
      }
      g_.putPixels(shownColumns, shownRows, n, colour);
      // The run begins with a point inside the view.
      std::size_t lastShown = to - 1;
      while (p.keys[lastShown] == kOutside) --lastShown;
      last_ = map_.note(pixelOf(p.keys[lastShown]));
      from = to;
    }
    return count;
  }
  void finish() {}

 private:
  platform::Graphics& g_;
  PointMapping& map_;
  Pixel last_;
  bool putOnce_ = false;
};

// Solid thin segments of one colour, drawn so that a chain of segments along one column or
// one row becomes a single line: the pixels such a line covers are the union of theirs.
// Everything pending is drawn before the colour changes and at finish.
class SegmentRuns {
 public:
  explicit SegmentRuns(platform::Graphics& g) : g_(g) {}

  void add(Pixel a, Pixel b) {
    if (a.x == b.x && extend(Run::column, a.x, a.y, b.y)) return;
    if (a.y == b.y && extend(Run::row, a.y, a.x, b.x)) return;
    flush();
    if (a.x == b.x) {
      start(Run::column, a.x, a.y, b.y);
    } else if (a.y == b.y) {
      start(Run::row, a.y, a.x, b.x);
    } else {
      g_.line(a.x, a.y, b.x, b.y);
    }
  }

  void flush() {
    if (run_ == Run::column) g_.line(at_, low_, at_, high_);
    if (run_ == Run::row) g_.line(low_, at_, high_, at_);
    run_ = Run::none;
  }

 private:
  enum class Run { none, column, row };

  // Widens the pending run by the segment from → to on its line when they touch.
  bool extend(Run run, int at, int from, int to) {
    if (run != run_ || at != at_) return false;
    const int low = std::min(from, to);
    const int high = std::max(from, to);
    if (low > high_ + 1 || high < low_ - 1) return false;
    low_ = std::min(low_, low);
    high_ = std::max(high_, high);
    return true;
  }
  void start(Run run, int at, int from, int to) {
    run_ = run;
    at_ = at;
    low_ = std::min(from, to);
    high_ = std::max(from, to);
  }

  platform::Graphics& g_;
  Run run_ = Run::none;
  int at_ = 0;
  int low_ = 0;
  int high_ = 0;
};

// Lines in plot-relative pixels; the viewport clips the segments that cross its border.
// The pen goes down when the curve enters the view and up when it leaves; while it is up,
// segments between two outside points are drawn unless both lie beyond the same edge.
class LinePen {
 public:
  LinePen(platform::Graphics& g, PointMapping& map, const AxisRange& view)
      : g_(g), map_(map), view_(view), runs_(g) {}

  void add(const PlottedPoint& point, Pixel mapped, int colour) {
    if (!started_) {
      last_ = point;
      started_ = true;
    }
    if (!down_) previous_ = last_;
    if (colour != colour_) {
      runs_.flush();
      g_.setColor(colour);
      colour_ = colour;
    }
    if (point.inside) {
      const Pixel pixel = map_.note(mapped);
      if (!down_) {
        pen_ = map_(previous_);
        down_ = true;
        runs_.add(pixel, pen_);
        pen_ = pixel;
      } else if (pixel != drawn_) {
        runs_.add(pixel, pen_);
        pen_ = drawn_ = pixel;
      }
    } else if (down_) {
      down_ = false;
      runs_.add(pen_, map_.note(mapped));
    } else if (!beyondSameEdge(view_, previous_, point)) {
      const Pixel pixel = map_.note(mapped);
      runs_.add(map_(previous_), pixel);
      pen_ = pixel;
    }
    last_ = point;
  }
  // Passes over the points from k on that add would only remember (inside the view, on the
  // pixel drawn last, in the pen's colour, while the pen is down), and then over a run that
  // stays in the column drawn last, as a noisy curve gives, adding the chain of vertical
  // segments through its points at once: their pixels are the column from the lowest to the
  // highest of the points' rows and the pen's. Returns the first other.
  std::size_t skipQuiet(std::size_t k, std::size_t count, const BlockPoints& p, int colour) {
    if (!down_ || colour != colour_) return k;
    const std::size_t from = k;
    k = endOfSame(p.keys, k, count, keyOf(drawn_));
    if (pen_ == drawn_) {
      const ColumnRun run = columnRun(p.keys, k, count, drawn_.x);
      const std::int16_t lowest = std::min(drawn_.y, run.lowest);
      const std::int16_t highest = std::max(drawn_.y, run.highest);
      k = run.end;
      if (lowest != highest) {
        runs_.add({drawn_.x, lowest}, {drawn_.x, highest});
        pen_ = drawn_ = {drawn_.x, keyRow(p.keys[k - 1])};
      }
    }
    if (k > from) {
      last_ = {p.x[k - 1], p.y[k - 1], true};
      map_.note(drawn_);
    }
    return k;
  }
  void finish() { runs_.flush(); }

 private:
  platform::Graphics& g_;
  PointMapping& map_;
  const AxisRange& view_;
  SegmentRuns runs_;
  bool started_ = false;
  bool down_ = false;
  PlottedPoint previous_;
  PlottedPoint last_;
  Pixel pen_;
  Pixel drawn_;
  int colour_ = -1;
};

// Walks the points of the curve (the current curve of the current window) as walkPoints
// does, block by block, with cursorBlock on each block and pointIndex left on the last point
// of each, handing every plotted point, its pixel and its colour to the pen. The transforms
// are resolved once (the walk changes nothing they read) and a block's points are mapped
// together.
template <class Pen>
void plotPoints(curve::Curve& curve, int colour, Pen& pen, const PointMapping& map) {
  const GraphWindow& window = *currentWindow();
  const curve::PointBlock& first = *curve.firstBlock;
  // The transforms are resolved only when a point is walked, as their first call would be.
  if (first.lastIndex < 0 || first.next == nullptr) return;
  const ResolvedTransform xTransform(window.xTransform, curve);
  const ResolvedTransform yTransform(window.yTransform, curve);
  // A hysteresis curve changes colour after its split time. Each point's time tells, unless
  // time is on an axis: then every point counts as time 0.
  const bool hysteresis = curve.isHysteresis;
  const bool timeOnAxis =
      window.xQuantity == QuantityCode::time || window.yQuantity == QuantityCode::time;
  const ResolvedTransform timeTransform(relativeTimeTransform, curve);
  const double splitTime = curve.header.hysSplitTime;
  const int splitColour = colour == platform::kYellow ? platform::kLightBlue : platform::kBlue;

  std::vector<float> xValues(curve::kBlockPoints);
  std::vector<float> yValues(curve::kBlockPoints);
  std::vector<std::int16_t> columns(curve::kBlockPoints);
  std::vector<std::int16_t> rows(curve::kBlockPoints);
  std::vector<PixelKey> keys(curve::kBlockPoints);
  // The plotted values of a column: the column itself when the transform is the identity.
  const auto plotted = [](const ResolvedTransform& transform, curve::PointBlock& block,
                          const float* column, std::size_t count, std::vector<float>& values) {
    if (transform.isIdentity()) return column;
    for (std::size_t k = 0; k < count; ++k) {
      session().pointIndex = static_cast<std::int16_t>(k);
      values[k] = transform(column[k], block, k);
    }
    return static_cast<const float*>(values.data());
  };
  curve.cursorBlock = curve.firstBlock;
  while (curve.cursorBlock != nullptr && curve.cursorBlock->next != nullptr) {
    curve::PointBlock& block = *curve.cursorBlock;
    const auto count = static_cast<std::size_t>(block.lastIndex + 1);
    if (block.xColumn != nullptr && block.yColumn != nullptr && count > 0) {
      const float* const xs = plotted(xTransform, block, block.xColumn, count, xValues);
      const float* const ys = plotted(yTransform, block, block.yColumn, count, yValues);
      session().pointIndex = static_cast<std::int16_t>(count - 1);
      map.view().mapAll(xs, ys, count, columns.data(), rows.data(), keys.data());
      const BlockPoints points{xs, ys, keys.data()};
      for (std::size_t k = 0; k < count;) {
        PlottedPoint point{xs[k], ys[k], keys[k] != kOutside};
        int pointColour = colour;
        if (hysteresis) {
          const double tv = timeOnAxis ? 0.0 : timeTransform(block.time[k], block, k);
          if (tv > splitTime) pointColour = splitColour;
        }
        pen.add(point, {columns[k], rows[k]}, pointColour);
        ++k;
        // Runs of points that change nothing, where every point has the curve's colour.
        if (!hysteresis) k = pen.skipQuiet(k, count, points, colour);
      }
    }
    if (!block.isFull()) break;
    curve.cursorBlock = block.next.get();
  }
  pen.finish();
}

}  // namespace

void drawCurve(curve::Curve& curve, int colour) {
  session().redrawRequested = false;
  platform::Graphics& g = platform::machine().graphics;
  ui::hidePointer(ui::mouseState());
  curve.cursorBlock = curve.firstBlock;
  const curve::PointBlock* first = curve.firstBlock;
  const bool bound = first != nullptr && first->xColumn != nullptr && first->yColumn != nullptr;
  if (session().printMode && colour == platform::kYellow) colour = platform::kBlack;

  const GraphWindow* window = currentWindow();
  if (bound && window != nullptr && window->xTransform != nullptr &&
      window->yTransform != nullptr) {
    const AxisRange view = session().viewRange;
    if (curve.pointsOnly) {
      PointMapping map(view);
      DotPen pen(g, map);
      plotPoints(curve, colour, pen, map);
    } else {
      const PlotViewPort plotView;
      g.setLineStyle(platform::LineStyle::kSolid, platform::LineThickness::kNormal);
      PointMapping map(view);
      LinePen pen(g, map, view);
      plotPoints(curve, colour, pen, map);
    }
  }

  const bool current = colour == platform::kYellow;
  drawCurveMarks(curve, current);
  if (current) showChildWindows(curve);
  session().noGraphWindows = false;
  session().newWindowNeeded = false;
}

}  // namespace graph
