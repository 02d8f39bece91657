/*
 * Holds the four curve menus and decides which one applies and where it opens. The axis pair, and
 * for one pair the file's kind, gives a CurveMenuKind, which then selects one of the constant
 * menus. The anchor is worked out from the chosen menu's captions, so a longer caption or an extra
 * item moves it without further changes.
 */
#include "app/curve_menu_definitions.h"

#include <algorithm>
#include <string>

#include "curve/curve_kind.h"

namespace app {

namespace {

using enum CurveCommand;

// Items from the bottom one upward.
const ui::MenuDefinition kAxMenu{{"Parameters", showParameters},
                                 {"Load", load},
                                 {"Calc Ax", calcAx},
                                 {"Collapse", collapse},
                                 {"Points", points},
                                 {"Close Curve", closeCurve},
                                 {"Close Win", closeWindow},
                                 {"Line", line},
                                 {"Edit", edit},
                                 {"pcx", pcx}};
// "Collapse" and "Points" are missing here and in the two menus below; the Ax menu alone offers
// them.
const ui::MenuDefinition kKDepMenu{
    {"Parameters", showParameters}, {"Load", load}, {"K dep", kDep}, {"Close Curve", closeCurve},
    {"Close Win", closeWindow},     {"Line", line}, {"Edit", edit},  {"pcx", pcx}};
const ui::MenuDefinition kAmMenu{{"Parameters", showParameters},
                                 {"Load", load},
                                 {"Calc Am", calcAm},
                                 {"Close Curve", closeCurve},
                                 {"Close Win", closeWindow},
                                 {"Line", line},
                                 {"Edit", edit},
                                 {"pcx", pcx}};
const ui::MenuDefinition kGeneralMenu{{"Parameters", showParameters},
                                      {"Load", load},
                                      {"Close Curve", closeCurve},
                                      {"Close Win", closeWindow},
                                      {"Line", line},
                                      {"Edit", edit},
                                      {"pcx", pcx}};

// Height of one item in pixels; the anchor calculation multiplies it by the number of captions.
constexpr int kItemHeight = 25;

}  // namespace

// The order of x and y matters: area against pressure gives the Ax menu, while the same two
// swapped give the general one. The file name is looked at just for time against trough area,
// where a kind other than DPS, or none, also ends in the general menu.
CurveMenuKind curveMenuKindOf(graph::QuantityCode x, graph::QuantityCode y,
                              std::string_view fileName) {
  if (x == graph::QuantityCode::area && y == graph::QuantityCode::pressure)
    return CurveMenuKind::ax;
  if (x == graph::QuantityCode::pressure && y == graph::QuantityCode::pressureArea)
    return CurveMenuKind::am;
  if (x == graph::QuantityCode::time && y == graph::QuantityCode::troughArea &&
      curve::kindOfPath(fileName) == curve::CurveKind::DPS) {
    return CurveMenuKind::kDep;
  }
  return CurveMenuKind::general;
}

// The reference is to a constant with static lifetime, so callers may keep it. The general kind
// leaves the switch and shares the final return.
const ui::MenuDefinition& curveMenuDefinition(CurveMenuKind kind) {
  switch (kind) {
    case CurveMenuKind::ax:
      return kAxMenu;
    case CurveMenuKind::kDep:
      return kKDepMenu;
    case CurveMenuKind::am:
      return kAmMenu;
    case CurveMenuKind::general:
      break;
  }
  return kGeneralMenu;
}

// For the Ax menu the widest caption, "Close Curve", has 11 characters, giving 8 * 11 + 12 = 100,
// and ten items give a height of 250. With maxX 639 a click at (600, 100) is anchored at (539,
// 250).
graph::MenuAnchor curveMenuAnchor(const ui::MenuDefinition& definition, int px, int py, int maxX) {
  int width = 0;
  const auto captions = definition.inUse();
  for (const std::string& caption : captions) {
    width = std::max(width, 8 * static_cast<int>(caption.size()) + 12);
  }
  const int height = kItemHeight * static_cast<int>(captions.size());
  // The anchor is the menu's bottom left corner, as items stack upward: y must be at least the
  // height for the top to stay at 0 or below it.
  return {std::min(px, maxX - width), std::max(py, height)};
}

}  // namespace app
