/*
 * Builds a curve's two-field readout bar and names its fields. Both makeQuantityBar and
 * labelQuantityBar take captions from quantityName, but only the latter passes on the window's
 * relative flags.
 */
#include "graph/quantity_bar.h"

#include <string>

#include "curve/path_split.h"
#include "graph/quantity_captions.h"

namespace graph {

namespace {

constexpr int kLabelChars = 5;
constexpr int kValueChars = 9;
constexpr int kDecimals = 2;
constexpr int kLastPointedMenuItem = 0;

// Joins the parts without separators, so curve number 2 ends the title in "2(0)".
std::string titleOf(const curve::Curve& curve) {
  const curve::PathParts parts = curve::splitPath(curve.fileName);
  return std::string(parts.name) + std::string(parts.extension) +
         std::to_string(curve.curveNumber) + "(" + std::to_string(kLastPointedMenuItem) + ")";
}

}  // namespace

std::unique_ptr<ui::FieldGroup> makeQuantityBar(const curve::Curve& curve, QuantityCode x,
                                                QuantityCode y) {
  // The captions start in their absolute form; a window with relative axes needs labelQuantityBar
  // afterwards.
  auto bar = std::make_unique<ui::FieldGroup>(titleOf(curve), curve.panelX, curve.panelY,
                                              quantityName(x, false), 0, 1, kLabelChars,
                                              kValueChars, kDecimals, '.');
  bar->addField(quantityName(y, false), 0);
  return bar;
}

std::string quantityName(QuantityCode code, bool relative) {
  switch (code) {
    case QuantityCode::troughArea:
      if (relative) return "S/So";
      break;
    case QuantityCode::pressure:
      if (relative) return std::string(kPiRatioName);
      break;
    case QuantityCode::pressureArea:
      return std::string(kPiAreaName);
    case QuantityCode::temperature:
      return "T, C";
    default:
      break;
  }
  // The enumerator's value is itself the character shown, so absolute pressure and trough area,
  // and codes without a case, end up here.
  return std::string(1, static_cast<char>(code));
}

void labelQuantityBar(ui::FieldGroup& bar, const GraphWindow& window) {
  bar.first().caption = quantityName(window.xQuantity, window.xRelative);
  bar.last().caption = quantityName(window.yQuantity, window.yRelative);
}

}  // namespace graph
