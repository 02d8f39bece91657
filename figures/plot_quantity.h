#pragma once

#include <optional>
#include <string_view>

#include "curve/point_block.h"
#include "figures/compression_modulus.h"

namespace figures {

// What an axis of a figure shows: the quantities of the graph windows (stored values, and the
// product Π·A·0.01 formed as the windows form it) and the compression modulus Cs⁻¹.
enum class PlotQuantity : char {
  area = 'A',
  pressure = 'P',
  troughArea = 'S',
  time = 'T',
  pressureArea = 'G',
  modulus = 'M',
};

// The quantity an option names ("A", "Pi", "S", "T", "PiA", "modulus", letter case aside).
std::optional<PlotQuantity> quantityNamed(std::string_view name);

// The axis title with its unit, in UTF-8: "A, Å²/molecule", "Π, mN/m", "S, cm²", "t, s",
// "ΠA, zJ", "Cs⁻¹, mN/m".
std::string_view axisTitle(PlotQuantity quantity);

// The plotted value of a recorded point; for the modulus, of a point of the modulus curve,
// whose pressure is the one the modulus belongs to.
double plottedValue(const curve::PointValues& point, PlotQuantity quantity);
double plottedValue(const ModulusPoint& point, PlotQuantity quantity);

}  // namespace figures
