#pragma once

#include <optional>

#include "analysis/result_kind.h"
#include "analysis/result_list.h"
#include "analysis/result_marker.h"
#include "curve/curve.h"
#include "graph/curve_marks.h"

namespace results {

// The numbered arrows that stand on the picked points of a curve's results. A marker is
// either hidden (no saved background) or shown (exactly one saved background); everything
// that moves or redraws a shown marker hides it first, so backgrounds never stack.

// The box a marker at (x, y) covers: x … x + kMarkerWidth − 1 by
// y − kMarkerAbove … y + kMarkerBelow.
constexpr int kMarkerWidth = 30;
constexpr int kMarkerAbove = 3;
constexpr int kMarkerBelow = 5;

// The marker's screen position for a plotted point, with the current viewRange: x = 50 +
// the nearest integer to plotWidth × (xValue − xMin)/(xMax − xMin), y = maxY − 18 − the
// nearest integer to plotHeight × (yValue − yMin)/(yMax − yMin).
void placeMarker(analysis::ResultMarker& marker, float xValue, float yValue);
// Saves the 30 × 9 background from (x, y − 3) and draws the arrow (white while highlighted,
// else black) and the number (in the active colour when active, else the inactive one).
void showMarker(analysis::ResultMarker& marker, bool active);
// Puts the saved background back and releases it. Does nothing to a hidden marker.
void hideMarker(analysis::ResultMarker& marker);
// Hides both markers of the entry.
void hideMarkers(analysis::ResultEntry& entry);
// The pointer at (px, py) lies on the shown marker: strictly inside x … x + 29 and
// y − 3 … y + 5.
bool pointerOnMarker(const analysis::ResultMarker& marker, int px, int py);

// The curve's list of the kind; none for a deposition list of a curve that has none.
analysis::ResultList* resultListOf(curve::Curve& curve, analysis::ResultKind kind);

// Draws the markers of the current curve of the current window, for the kinds whose table is
// open in the curve's child windows (allKinds) or for the one kind given; in their active
// colours or not. On a deposition window the strokes are drawn whatever is open.
void drawMarkers(curve::Curve& curve, std::optional<analysis::ResultKind> kind, bool active);
// Takes the curve's markers of the kind, or of every kind, off the screen.
void eraseMarkers(curve::Curve& curve, std::optional<analysis::ResultKind> kind);
// The forms the window redraw and the curve plotting use: every kind.
void eraseMarkers(curve::Curve& curve);
void drawMarkers(curve::Curve& curve, bool active);

// The markers as the view's redraw knows them: the program object hands these to the graph
// session, so that a redraw takes every kind off and puts them back.
class ResultMarks : public graph::CurveMarks {
 public:
  void draw(curve::Curve& curve, bool active) override { drawMarkers(curve, active); }
  void erase(curve::Curve& curve) override { eraseMarkers(curve); }
};

// Lets the markers of the current curve react to the pointer: highlighted while it rests on
// one, dragged along the curve with the left button, after which the result is recomputed
// and its table's rows drawn again. Only the lists of the curve's open tables take part.
// Called on every pass of the graph window's pointer loop.
void trackMarkers();

}  // namespace results
