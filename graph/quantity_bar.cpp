#include "graph/quantity_bar.h"

#include <string>

#include "curve/path_split.h"

namespace graph {

namespace {

constexpr int kLabelChars = 5;
constexpr int kValueChars = 9;
constexpr int kDecimals = 2;
constexpr int kLastPointedMenuItem = 0;

std::string label(QuantityCode code) {
  return std::string(1, static_cast<char>(code));
}

std::string titleOf(const curve::Curve& curve) {
  const curve::PathParts parts = curve::splitPath(curve.fileName);
  return std::string(parts.name) + std::string(parts.extension) +
         std::to_string(curve.curveNumber) + "(" + std::to_string(kLastPointedMenuItem) + ")";
}

}  // namespace

std::unique_ptr<ui::FieldGroup> makeQuantityBar(const curve::Curve& curve, QuantityCode x,
                                                QuantityCode y) {
  auto bar = std::make_unique<ui::FieldGroup>(titleOf(curve), curve.panelX, curve.panelY, label(x),
                                              0, 1, kLabelChars, kValueChars, kDecimals, '.');
  bar->addField(label(y), 0);
  return bar;
}

}  // namespace graph
