/*
 * Draws, hides and hit-tests the numbered arrows of a curve's results. Each shown marker holds the
 * pixels it covers, so drawing goes through hide, place and show in that order, and markers that
 * may overlap are hidden in the reverse of the order they were shown. The session's markersShown
 * counter supplies that order. drawMarkers chooses kinds by the window's axes and the open tables,
 * while eraseMarkers goes by what is actually on the screen.
 */
#include "results/markers.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "graph/curve_screen.h"
#include "graph/graph_session.h"
#include "graph/pixel_mapping.h"
#include "platform/machine.h"
#include "results/results_table.h"
#include "ui/drawing.h"
#include "ui/input.h"
#include "ui/machine_access.h"

namespace results {

using ui::gfx;

namespace {

using analysis::ResultEntry;
using analysis::ResultKind;
using analysis::ResultList;
using analysis::ResultMarker;
using curve::QuantityCode;

// The kinds whose markers a window of these axes shows: A, O and N over x A / y Π, G over
// x Π / y G, the strokes over x T / y S of a deposition run.
bool showsKind(const graph::GraphWindow& window, const curve::Curve& curve, ResultKind kind) {
  const QuantityCode x = window.xQuantity;
  const QuantityCode y = window.yQuantity;
  switch (kind) {
    case ResultKind::ax:
    case ResultKind::collapse:
    case ResultKind::points:
      return x == QuantityCode::area && y == QuantityCode::pressure;
    case ResultKind::am:
      return x == QuantityCode::pressure && y == QuantityCode::pressureArea;
    case ResultKind::deposition:
      return x == QuantityCode::time && y == QuantityCode::troughArea && curve.isDeposition;
  }
  return false;
}

// Collapse and points entries stand on a single point and use marker1 alone.
bool twoMarkers(ResultKind kind) {
  return kind == ResultKind::ax || kind == ResultKind::am || kind == ResultKind::deposition;
}

}  // namespace

// Call this only on a hidden marker: hideMarker puts the background back at marker.x and marker.y,
// so a shown marker must be hidden before it moves.
void placeMarker(ResultMarker& marker, float xValue, float yValue) {
  const graph::AxisRange& v = graph::session().viewRange;
  const bool relative = graph::session().viewportRelative;
  // Switched off for both conversions and restored afterwards, so the place does not depend on the
  // caller's setting.
  graph::session().viewportRelative = false;
  // In a plot 500 pixels wide with a view from 20 to 120, the value 45 gives 50 + 500 × 25/100 =
  // 175.
  marker.x = graph::toPixelX(xValue, v.xMax - v.xMin, v.xMin, graph::session().plotWidth);
  marker.y = graph::toPixelY(yValue, v.yMax - v.yMin, v.yMin, graph::session().plotHeight);
  graph::session().viewportRelative = relative;
}

void showMarker(ResultMarker& marker, bool active) {
  platform::Graphics& g = gfx();
  ui::hidePointer(ui::mouseState());
  const int x = marker.x;
  const int y = marker.y;
  // A marker shown again without being hidden keeps its first background; a second save would take
  // in the arrow itself, and hiding would then leave it on the screen.
  if (marker.savedBackground.empty()) {
    marker.savedBackground =
        g.getImage(x, y - kMarkerAbove, x + kMarkerWidth - 1, y + kMarkerBelow);
  }
  g.setColor(marker.highlighted ? platform::kWhite : platform::kBlack);
  g.setLineStyle(platform::LineStyle::kSolid, platform::LineThickness::kThick);
  g.line(x + 2, y, x + 9, y);
  g.setLineStyle(platform::LineStyle::kSolid, platform::LineThickness::kNormal);
  // The arrow's tip points left, at x + 1, with the shaft running right from it.
  g.line(x + 1, y, x + 5, y - 3);
  g.line(x + 1, y, x + 5, y + 3);
  const int colour = active ? marker.activeColour : marker.inactiveColour;
  g.setColor(colour);
  g.setTextJustify(platform::HorizontalJustify::kLeft, platform::VerticalJustify::kCentre);
  // The number starts at x + 13, which leaves 17 columns of the saved box; hideMarker restores
  // nothing outside that box.
  ui::drawText(x + 13, y - 1, colour, std::to_string(marker.number));
  marker.shown = true;
  // A later marker gets a higher order, which tells the hiding code which of two overlapping
  // markers lies on top.
  marker.shownOrder = ++graph::session().markersShown;
}

void hideMarker(ResultMarker& marker) {
  if (!marker.shown) return;
  ui::hidePointer(ui::mouseState());
  if (!marker.savedBackground.empty()) {
    gfx().putImage(marker.x, marker.y - kMarkerAbove, marker.savedBackground,
                   platform::PutOperation::kCopy);
  }
  // Emptied so that the next showMarker saves the pixels of the new place.
  marker.savedBackground = {};
  marker.shown = false;
}

// The later marker's background may contain pixels of the earlier one; put back last, it would
// bring that arrow back.
void hideMarkers(ResultEntry& entry) {
  // The later of the two lies on top.
  if (entry.marker1.shownOrder > entry.marker2.shownOrder) {
    hideMarker(entry.marker1);
    hideMarker(entry.marker2);
  } else {
    hideMarker(entry.marker2);
    hideMarker(entry.marker1);
  }
}

// The edges do not count: a marker at (100, 60) answers to columns 101 to 128 and rows 58 to 64.
bool pointerOnMarker(const ResultMarker& marker, int px, int py) {
  return marker.shown && marker.x < px && px < marker.x + kMarkerWidth - 1 &&
         marker.y - kMarkerAbove < py && py < marker.y + kMarkerBelow;
}

// The pointer leads into the curve, which keeps ownership of the list.
ResultList* resultListOf(curve::Curve& curve, ResultKind kind) {
  switch (kind) {
    case ResultKind::deposition:
      return curve.depositionList.get();
    case ResultKind::ax:
      return &curve.axList;
    case ResultKind::am:
      return &curve.amList;
    case ResultKind::collapse:
      return &curve.collapseList;
    case ResultKind::points:
      return &curve.pointsList;
  }
  return nullptr;
}

namespace {

// Puts one marker of an entry on its plotted point when the view holds it.
void drawMarkerAt(ResultMarker& marker, float px, float py, const ResultEntry& entry, bool active) {
  if (!graph::session().viewRange.holds(px, py)) return;
  // Hidden while it still has its old place, where its background belongs.
  hideMarker(marker);
  placeMarker(marker, px, py);
  marker.highlighted = false;
  marker.number = static_cast<std::int16_t>(entry.number);
  showMarker(marker, active);
}

void drawList(const graph::GraphWindow& window, ResultList& list, ResultKind kind, bool active) {
  if (!list.holdsResults()) return;
  for (ResultEntry& entry : list) {
    if (!entry.shown) continue;
    // Strokes take x from the entry's times, not from point1X and point2X as the other kinds do.
    if (kind == ResultKind::deposition) {
      drawMarkerAt(entry.marker1, window.xTransform(entry.time1), window.yTransform(entry.point1Y),
                   entry, active);
      drawMarkerAt(entry.marker2, window.xTransform(entry.time2), window.yTransform(entry.point2Y),
                   entry, active);
      continue;
    }
    // An Am entry keeps the area per molecule; its markers stand on the product Π·A·0.01.
    const bool am = kind == ResultKind::am;
    // The window's product transform reads the session's current point, which an entry does not
    // set, so the product is formed here. Π 25 and area 40 give 25 × 40 × 0.01 = 10.
    const float y1 = am ? entry.point1X * entry.point1Y * 0.01f : window.yTransform(entry.point1Y);
    drawMarkerAt(entry.marker1, window.xTransform(entry.point1X), y1, entry, active);
    if (!twoMarkers(kind)) continue;
    const float y2 = am ? entry.point2X * entry.point2Y * 0.01f : window.yTransform(entry.point2Y);
    drawMarkerAt(entry.marker2, window.xTransform(entry.point2X), y2, entry, active);
  }
}

}  // namespace

void drawMarkers(curve::Curve& curve, std::optional<ResultKind> kind, bool active) {
  const graph::GraphWindow* window = graph::currentWindow();
  if (window == nullptr || window->xTransform == nullptr || window->yTransform == nullptr) return;
  const auto drawKind = [&](ResultKind each) {
    // Even a kind asked for by name is skipped when the window plots other axes.
    if (!showsKind(*window, curve, each)) return;
    if (ResultList* list = resultListOf(curve, each)) drawList(*window, *list, each, active);
  };
  if (kind) {
    drawKind(*kind);
    return;
  }
  // The strokes of a deposition run are drawn whatever tables are open.
  if (curve.isDeposition) drawKind(ResultKind::deposition);
  graph::ChildWindowList* windows = graph::childWindowsOf(curve);
  if (windows == nullptr) return;
  for (graph::ChildWindowList::Node& node : windows->nodes()) {
    const auto* table = dynamic_cast<const results::ResultsTable*>(node.window.get());
    // Child windows that are not results tables fail the cast and are passed over; deposition is
    // left out because its strokes were handled above.
    if (table != nullptr && table->kind() != ResultKind::deposition) drawKind(table->kind());
  }
}

void drawMarkers(curve::Curve& curve, bool active) {
  drawMarkers(curve, std::nullopt, active);
}

void eraseMarkers(curve::Curve& curve, std::optional<ResultKind> kind) {
  // Collected across all entries and kinds before anything is hidden, because markers of different
  // kinds can overlap too. Neither the axes nor the open tables are asked, so a marker goes even
  // when its table is closed.
  std::vector<ResultMarker*> shown;
  for (ResultKind each : {ResultKind::deposition, ResultKind::ax, ResultKind::am,
                          ResultKind::collapse, ResultKind::points}) {
    if (kind && *kind != each) continue;
    ResultList* list = resultListOf(curve, each);
    if (list == nullptr) continue;
    for (ResultEntry& entry : *list) {
      for (ResultMarker* marker : {&entry.marker1, &entry.marker2}) {
        if (marker->shown) shown.push_back(marker);
      }
    }
  }
  // Latest first: markers with the orders 4, 7 and 5 are hidden as 7, 5, 4.
  std::sort(shown.begin(), shown.end(), [](const ResultMarker* a, const ResultMarker* b) {
    return a->shownOrder > b->shownOrder;
  });
  for (ResultMarker* marker : shown) hideMarker(*marker);
}

void eraseMarkers(curve::Curve& curve) {
  eraseMarkers(curve, std::nullopt);
}

}  // namespace results
