#include "graph/quantity_bar.h"

#include "curve/path_split.h"

namespace graph {

namespace {

constexpr int kLastPointedMenuItem = 0;

std::string label(QuantityCode code) {
  return std::string(1, static_cast<char>(code));
}

}  // namespace

std::string quantityBarTitle(const curve::Curve& curve) {
  const curve::PathParts parts = curve::splitPath(curve.fileName);
  return std::string(parts.name) + std::string(parts.extension) +
         std::to_string(curve.curveNumber) + "(" + std::to_string(kLastPointedMenuItem) + ")";
}

std::unique_ptr<ui::FieldGroup> makeQuantityBar(const curve::Curve& curve, QuantityCode x,
                                                QuantityCode y) {
  auto bar = std::make_unique<ui::FieldGroup>(quantityBarTitle(curve), curve.panelX, curve.panelY,
                                              label(x), 0, 1, kQuantityBarLabelChars,
                                              kQuantityBarValueChars, kQuantityBarDecimals, '.');
  bar->addField(label(y), 0);
  return bar;
}

}  // namespace graph
