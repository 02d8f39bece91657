/*
 * Sorts a curve file into one of four menu kinds and supplies the caption list and screen position
 * for a kind. List and anchor have to be asked for with the same kind, since the y row is set for
 * that one menu.
 */
#include "graph/axis_menu_definitions.h"

#include "curve/curve_kind.h"
#include "graph/graph_session.h"
#include "graph/quantity_captions.h"

namespace graph {

AxisMenuKind axisMenuKindOf(std::string_view fileName) {
  // A path with no recognised kind counts as TXT and so gets the general menu through the default
  // case.
  switch (curve::kindOfPath(fileName).value_or(curve::CurveKind::TXT)) {
    case curve::CurveKind::ISO:
      return AxisMenuKind::isotherm;
    case curve::CurveKind::P_T:
      return AxisMenuKind::pressureTime;
    case curve::CurveKind::HYS:
      return AxisMenuKind::hysteresis;
    default:
      return AxisMenuKind::general;
  }
}

const ui::MenuDefinition& axisMenuDefinition(AxisMenuKind kind) {
  using enum QuantityChoice;
  // These tables are function statics, each built when first reached, so the returned reference
  // stays valid after the call.
  static const ui::MenuDefinition isotherm{
      {"A", area},           {kPiName, pressure},         {"S", troughArea},
      {"T, C", temperature}, {kPiAreaName, pressureArea}, {kPiRatioName, relativePressure},
      {"Time", time}};
  // Pressure–time records are offered the four plain quantities only.
  static const ui::MenuDefinition pressureTime{
      {"A", area}, {kPiName, pressure}, {"S", troughArea}, {"T, C", temperature}};
  static const ui::MenuDefinition hysteresis{
      {"A", area},           {kPiName, pressure},         {"S", troughArea},
      {"T, C", temperature}, {kPiAreaName, pressureArea}, {kPiRatioName, relativePressure},
      {"Time", time}};
  static const ui::MenuDefinition general{
      {"A", area},           {kPiName, pressure},         {"S", troughArea},
      {"T, C", temperature}, {kPiAreaName, pressureArea}, {kPiRatioName, relativePressure},
      {"Time", time},        {"S/So", relativeTroughArea}};
  switch (kind) {
    case AxisMenuKind::isotherm:
      return isotherm;
    case AxisMenuKind::pressureTime:
      return pressureTime;
    case AxisMenuKind::hysteresis:
      return hysteresis;
    case AxisMenuKind::general:
      break;
  }
  return general;
}

MenuAnchor axisMenuAnchor(AxisMenuKind kind, Axis axis) {
  // The x anchor is the same for the four kinds. The y row depends on the menu: seven entries at
  // 160 or 162, four at 152, eight at 182.
  if (axis == Axis::x) return {kMaxX - 50, kMaxY - 20};
  switch (kind) {
    case AxisMenuKind::isotherm:
      return {5, 160};
    case AxisMenuKind::pressureTime:
      return {5, 152};
    case AxisMenuKind::hysteresis:
      return {5, 162};
    case AxisMenuKind::general:
      break;
  }
  return {5, 182};
}

}  // namespace graph
