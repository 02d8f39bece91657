/*
 * Turns an axis's quantity code into positioned pieces of text and draws them for the current
 * window. One table per axis gives the pieces, a shared step drops the empty ones, and drawing
 * picks a text routine for each piece. Quantity, relative flag and time unit are read from the
 * window and the session at each draw, so a change shows only when the title is drawn again.
 */
#include "graph/axis_titles.h"

#include "graph/graph_session.h"
#include "platform/machine.h"
#include "ui/drawing.h"

namespace graph {

namespace {

// Anchors of the x titles hang from the bottom-right corner of the screen.
constexpr int right(int fromMaxX) {
  return kMaxX - fromMaxX;
}
constexpr int bottom(int fromMaxY) {
  return kMaxY - fromMaxY;
}

std::string timeTitle(char timeUnit) {
  switch (timeUnit) {
    case 's':
      return "t, s";
    case 'm':
      return "t, min";
    case 'h':
      return "t, hour";
    case 'a':
      return "hh:mm:ss";
    default:
      return {};
  }
}

// The distance from kMaxX is 8 for each character plus 3, so longer titles start further left: the
// 4 characters of "t, s" give 35, the 8 of "hh:mm:ss" give 67.
int timeTitleX(char timeUnit) {
  switch (timeUnit) {
    case 'm':
      return right(51);
    case 'h':
      return right(59);
    case 'a':
      return right(67);
    default:
      return right(35);
  }
}

const std::string kPressure = "\x14,mH/m";
// The literal is split because A is a hex digit: in one piece, \x14A would be read as a single
// escape.
const std::string kProduct =
    "\x14"
    "A, zJ";
const std::string kTroughArea = "S, cm\xFD";
const std::string kRelativeTroughArea = "S/So";
const std::string kRingSquared = "\xF8\xFD";

// relative changes the trough area title only, and timeUnit matters only for time.
std::vector<AxisTitlePart> xTitle(QuantityCode code, bool relative, char timeUnit) {
  switch (code) {
    case QuantityCode::area:
      return {{"A, A", right(38), bottom(8)}, {kRingSquared, right(14), bottom(12)}};
    case QuantityCode::pressure:
      return {{kPressure, right(49), bottom(9), true}};
    case QuantityCode::troughArea:
      return {{relative ? kRelativeTroughArea : kTroughArea, right(43), bottom(14)}};
    case QuantityCode::temperature:
      return {{"T, C", right(43), bottom(9)}};
    case QuantityCode::pressureArea:
      return {{kProduct, right(43), bottom(14), true}};
    case QuantityCode::time:
      return {{timeTitle(timeUnit), timeTitleX(timeUnit), bottom(9)}};
  }
  return {};
}

std::vector<AxisTitlePart> yTitle(QuantityCode code, bool relative, char timeUnit) {
  switch (code) {
    case QuantityCode::area:
      return {{"A, A", 5, 10}, {kRingSquared, 30, 4}};
    case QuantityCode::pressure:
      return {{kPressure, 2, 4, true}};
    case QuantityCode::troughArea:
      return {{relative ? kRelativeTroughArea : kTroughArea, 2, 5}};
    case QuantityCode::temperature:
      return {{"T, C", 1, 9}};
    case QuantityCode::pressureArea:
      return {{kProduct, 2, 5, true}};
    case QuantityCode::time:
      return {{timeTitle(timeUnit), 1, 9}};
  }
  return {};
}

}  // namespace

std::vector<AxisTitlePart> axisTitle(Axis axis, QuantityCode code, bool relative, char timeUnit) {
  std::vector<AxisTitlePart> parts =
      axis == Axis::x ? xTitle(code, relative, timeUnit) : yTitle(code, relative, timeUnit);
  // An unknown time unit yields a piece with empty text; dropping it here leaves nothing to draw.
  std::erase_if(parts, [](const AxisTitlePart& part) { return part.text.empty(); });
  return parts;
}

void drawAxisTitle(Axis axis, int colour) {
  const GraphWindow* window = currentWindow();
  if (window == nullptr) return;
  const bool x = axis == Axis::x;
  platform::Graphics& g = platform::machine().graphics;
  // outTextXY takes no colour and uses the one set here, while drawText is handed its own.
  g.setColor(colour);
  for (const AxisTitlePart& part :
       axisTitle(axis, x ? window->xQuantity : window->yQuantity,
                 x ? window->xRelative : window->yRelative, session().timeUnit)) {
    if (part.glyphs) {
      ui::drawText(part.x, part.y, colour, part.text);
    } else {
      g.outTextXY(part.x, part.y, part.text);
    }
  }
}

}  // namespace graph
