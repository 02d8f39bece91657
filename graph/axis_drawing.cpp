/*
 * Draws the axes by turning values within viewRange into pixels for the shared graphics object.
 * Each axis goes from the title to the grid or ticks with their labels, then to the solid marker
 * lines, which so lie on top of the grid. The ticks are spaced by the current window's step, so
 * that step must suit viewRange, as the axis fit leaves it. The pointer is hidden here and not
 * shown again, which is left to the caller.
 */
#include "graph/axis_drawing.h"

#include <cmath>

#include "curve/axis_step.h"
#include "graph/axis_titles.h"
#include "graph/graph_session.h"
#include "graph/pixel_mapping.h"
#include "graph/plot_area.h"
#include "graph/tick_label.h"
#include "graph/time_format.h"
#include "platform/machine.h"
#include "ui/edit_field_text.h"
#include "ui/input.h"
#include "ui/machine_access.h"

namespace graph {

namespace {

using platform::HorizontalJustify;
using platform::LineStyle;
using platform::LineThickness;
using platform::VerticalJustify;

constexpr int kTickLength = 5;

using ui::gfx;

int titleColour() {
  return session().printMode ? platform::kBlack : platform::kWhite;
}

// Grid lines are dotted and dark grey on the screen, dotted and black in a picture with a
// grid; a picture without a grid gets short solid ticks at both ends of the line instead.
bool drawsGrid() {
  return !session().printMode || session().printGrid;
}

// Called anew for every tick because the label before it left the colour black; otherwise the grid
// lines after the first would be black on the screen too.
void startGridLines() {
  gfx().setColor(session().printMode ? platform::kBlack : platform::kDarkGrey);
  gfx().setLineStyle(drawsGrid() ? LineStyle::kDotted : LineStyle::kSolid, LineThickness::kNormal);
}

void solidLine(int x1, int y1, int x2, int y2, int colour) {
  gfx().setColor(colour);
  gfx().setLineStyle(LineStyle::kSolid, LineThickness::kNormal);
  gfx().line(x1, y1, x2, y2);
}

// A time ignores step and keepBlanks. Leading blanks count in a text's width, so they would push a
// centred x label to the right; y labels start at a fixed column and keep them.
std::string labelText(float value, float step, QuantityCode code, bool keepBlanks) {
  if (code == QuantityCode::time) return formatTime(value, std::trunc(value), session().timeUnit);
  const std::string text = tickNumberText(value, step);
  return keepBlanks ? text : ui::withoutLeadingBlanks(text);
}

// Scales by viewRange and not by the window's autoRange, so that grid, labels and marker lines
// agree when the two differ.
int columnOf(float value) {
  return toPixelX(value, session().viewRange.xMax - session().viewRange.xMin,
                  session().viewRange.xMin, session().plotWidth);
}

int rowOf(float value) {
  return toPixelY(value, session().viewRange.yMax - session().viewRange.yMin,
                  session().viewRange.yMin, session().plotHeight);
}

}  // namespace

void drawXAxis() {
  const GraphWindow* window = currentWindow();
  if (window == nullptr) return;
  platform::Graphics& g = gfx();
  ui::hidePointer(ui::mouseState());
  drawAxisTitle(Axis::x, titleColour());

  const std::vector<float> ticks =
      curve::tickValues({session().viewRange.xMin, session().viewRange.xMax, window->xStep});
  g.setTextJustify(HorizontalJustify::kCentre, VerticalJustify::kTop);
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    const int px = columnOf(ticks[i]);
    startGridLines();
    if (drawsGrid()) {
      g.line(px, kPlotBottom, px, kPlotTop);
    } else {
      g.line(px, kPlotBottom, px, kPlotBottom - kTickLength);
      g.line(px, kPlotTop + kTickLength, px, kPlotTop);
    }
    // Ticks at 0, 10, 20 and 30 give labels at 0, 10 and 20; a single tick gets none.
    if (i + 1 < ticks.size()) {
      g.setColor(platform::kBlack);
      g.outTextXY(px, kMaxY - 13, labelText(ticks[i], window->xStep, window->xQuantity, false));
    }
  }

  if (session().viewRange.xMin < 0) {
    const int px = columnOf(0);
    solidLine(px, kPlotBottom, px, kPlotTop, platform::kLightRed);
  }
  if (window->xQuantity == QuantityCode::troughArea) {
    for (const RangeProvider provider : {window->xMinOf, window->xMaxOf}) {
      if (provider == nullptr) continue;
      const float value = provider();
      // The limits count as inside: in a drawn range of 50 to 200, a value of 50 gets its line and
      // a value of 30 gets none.
      if (value < session().viewRange.xMin || value > session().viewRange.xMax) continue;
      const int px = columnOf(value);
      solidLine(px, kPlotBottom, px, kPlotTop, platform::kBlue);
    }
  }
  g.setLineStyle(LineStyle::kSolid, LineThickness::kNormal);
  // The x labels' centring must not carry over to later text; drawYAxis sets no justification of
  // its own.
  g.setTextJustify(HorizontalJustify::kLeft, VerticalJustify::kCentre);
}

void drawYAxis() {
  const GraphWindow* window = currentWindow();
  if (window == nullptr) return;
  platform::Graphics& g = gfx();
  ui::hidePointer(ui::mouseState());
  drawAxisTitle(Axis::y, titleColour());

  const std::vector<float> ticks =
      curve::tickValues({session().viewRange.yMin, session().viewRange.yMax, window->yStep});
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    const int py = rowOf(ticks[i]);
    startGridLines();
    if (drawsGrid()) {
      g.line(kPlotLeft, py, kPlotRight, py);
    } else {
      g.line(kPlotLeft, py, kPlotLeft + kTickLength, py);
      g.line(kPlotRight - kTickLength, py, kPlotRight, py);
    }
    if (i + 1 < ticks.size()) {
      g.setColor(platform::kBlack);
      g.outTextXY(5, py - 4, labelText(ticks[i], window->yStep, window->yQuantity, true));
    }
  }

  // A range that starts at 0 has its zero at the limit itself and gets no extra line.
  if (session().viewRange.yMin < 0) {
    const int py = rowOf(0);
    solidLine(kPlotLeft, py, kPlotRight, py, platform::kRed);
  }
  g.setLineStyle(LineStyle::kSolid, LineThickness::kNormal);
}

}  // namespace graph
