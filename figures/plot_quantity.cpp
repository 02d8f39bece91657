/*
 * Ties each plot quantity to its option word and axis title through one table, and fetches its
 * value from a point. A new quantity needs a row in the table, whose size is fixed at six, and a
 * case in plottedValue.
 */
#include "figures/plot_quantity.h"

#include <array>

#include "curve/curve_kind.h"
#include "curve/curve_ranges.h"

namespace figures {

namespace {

struct QuantityName {
  PlotQuantity quantity;
  std::string_view option;
  std::string_view title;
};

constexpr std::array<QuantityName, 6> kQuantities{{
    {PlotQuantity::area, "A", "A, Å²/molecule"},
    {PlotQuantity::pressure, "Pi", "Π, mN/m"},
    {PlotQuantity::troughArea, "S", "S, cm²"},
    {PlotQuantity::time, "T", "t, s"},
    {PlotQuantity::pressureArea, "PiA", "ΠA, zJ"},
    {PlotQuantity::modulus, "modulus", "Cs⁻¹, mN/m"},
}};

}  // namespace

std::optional<PlotQuantity> quantityNamed(std::string_view name) {
  for (const QuantityName& q : kQuantities)
    if (curve::equalNoCase(q.option, name)) return q.quantity;
  return std::nullopt;
}

std::string_view axisTitle(PlotQuantity quantity) {
  for (const QuantityName& q : kQuantities)
    if (q.quantity == quantity) return q.title;
  return "";
}

double plottedValue(const curve::PointValues& point, PlotQuantity quantity) {
  switch (quantity) {
    case PlotQuantity::area:
      return point.area;
    case PlotQuantity::pressure:
      return point.pressure;
    case PlotQuantity::troughArea:
      return point.troughArea;
    case PlotQuantity::time:
      return point.time;
    case PlotQuantity::pressureArea:
      // Not stored in the point but formed here: 30 mN/m at 20 Å² gives 30 · 20 · 0.01 = 6 zJ.
      return curve::pressureAreaProduct(point.pressure, point.area);
    case PlotQuantity::modulus:
      // A recorded point carries no modulus, so 0 is returned. The overload for modulus points
      // answers this quantity.
      break;
  }
  return 0;
}

double plottedValue(const ModulusPoint& point, PlotQuantity quantity) {
  if (quantity == PlotQuantity::modulus) return point.modulus;
  // Must come before the fallback below, which would give the pressure of the recorded point
  // instead of the one belonging to the modulus.
  if (quantity == PlotQuantity::pressure) return point.pressure;
  return plottedValue(point.point, quantity);
}

}  // namespace figures
