/*
 * Repaints a window in layers, from the background and axes up to the current curve, which goes
 * last so that no other curve covers it. The drawing calls work on the current curve, so
 * window.currentCurve is moved along the list during the passes. currentCurveNumber stays
 * unchanged meanwhile and tells which curve to return to.
 */
#include "graph/window_redraw.h"

#include "graph/axis_drawing.h"
#include "graph/curve_display.h"
#include "graph/curve_marks.h"
#include "graph/graph_session.h"
#include "graph/plot_area.h"
#include "platform/machine.h"
#include "ui/input.h"

namespace graph {

namespace {

using platform::FillPattern;

void paintScreenBackground(platform::Graphics& g) {
  g.setFillStyle(FillPattern::kSolid, platform::kCyan);
  g.bar(kPlotLeft, kPlotTop, kPlotRight, kPlotBottom);
  // Everything around the plot that is not cyan becomes a margin.
  g.setFillStyle(FillPattern::kSolid, platform::kLightGrey);
  // The fill spreads from (1, 10) and stops at cyan, so the plot has to be painted before it.
  g.floodFill(1, 10, platform::kCyan);
  g.bar(1, 1, kPlotLeft - 1, kMaxY);
  g.bar(kPlotLeft, kMaxY - 17, kMaxX, kMaxY);
  g.setColor(platform::kDarkGrey);
  g.rectangle(kPlotLeft, kPlotTop, kPlotRight, kPlotBottom);
  g.setColor(platform::kWhite);
  g.line(0, 0, 0, kMaxY);
  g.line(0, 0, kMaxX, 0);
  g.line(kPlotLeft - 1, kMaxY - 17, kMaxX - 3, kMaxY - 17);
  g.line(kMaxX - 2, kMaxY - 17, kMaxX - 2, 3);
}

void paintPrintBackground(platform::Graphics& g) {
  g.setFillStyle(FillPattern::kSolid, platform::kWhite);
  g.bar(0, 0, kMaxX, kMaxY);
  g.setColor(platform::kBlack);
  g.rectangle(kPlotLeft, kPlotTop, kPlotRight, kPlotBottom);
}

}  // namespace

void redrawWindow(GraphWindow& window) {
  platform::Graphics& g = platform::machine().graphics;
  ui::hidePointer(ui::mouseState());
  // Takes the whole screen as the viewport, so that one set earlier cannot shift or clip the
  // painting.
  g.setViewPort(0, 0, g.getMaxX(), g.getMaxY(), true);
  g.setLineStyle(platform::LineStyle::kSolid, platform::LineThickness::kNormal);
  for (curve::Curve* c = window.firstCurve.get(); c != nullptr; c = c->nextCurve.get()) {
    eraseCurveMarks(*c);
  }

  // The axes are drawn while the current curve is current: the range lines of a trough-area
  // axis come from its providers.
  for (curve::Curve* c = window.firstCurve.get(); c != nullptr; c = c->nextCurve.get()) {
    window.currentCurve = c;
    // Background and axes are painted only for the curve with the current number: with curves 1, 2
    // and 3 and number 2, the second pass paints. If no curve has the number, neither is painted.
    if (c->curveNumber != window.currentCurveNumber) continue;
    if (session().printMode) {
      paintPrintBackground(g);
    } else {
      paintScreenBackground(g);
    }
    drawXAxis();
    drawYAxis();
  }

  curve::Curve* current = nullptr;
  for (curve::Curve* c = window.firstCurve.get(); c != nullptr; c = c->nextCurve.get()) {
    if (c->curveNumber == window.currentCurveNumber) {
      // Held back here and drawn after the loop.
      current = c;
      continue;
    }
    window.currentCurve = c;
    drawCurve(*c, platform::kBlack);
  }
  if (current == nullptr) return;
  // The loop above left currentCurve on another curve, so it is restored before the last drawing.
  window.currentCurve = current;
  drawCurve(*current, platform::kYellow);
}

void redrawCurrentWindow() {
  GraphWindow* window = currentWindow();
  if (window == nullptr) return;
  // The child windows come off while the old picture is still there; drawing the current curve
  // puts them back.
  if (window->currentCurve != nullptr) hideChildWindows(*window->currentCurve);
  redrawWindow(*window);
  // Ends the hiding done in redrawWindow, which does not show the pointer itself.
  ui::showPointer(ui::mouseState());
}

}  // namespace graph
