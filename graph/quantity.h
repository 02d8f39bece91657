#pragma once

#include "curve/quantity_code.h"

namespace graph {

using curve::QuantityCode;

// Turns a stored value into the plotted value of a quantity. Like the range providers it acts
// on the current curve of the current window.
using ValueTransform = float (*)(float value);
// The largest or smallest plotted value of a quantity on the current curve.
using RangeProvider = float (*)();

enum class Axis { x, y };

// The quantities the axis menu offers.
enum class QuantityChoice {
  area,                // "A"
  pressure,            // "Π"
  pressureArea,        // "ΠA"
  troughArea,          // "S"
  time,                // "Time"
  temperature,         // "T, C"
  relativeTroughArea,  // "S/So" (Π/Πo on a pressure–time curve)
  relativePressure,    // "Π/Πo"
};

}  // namespace graph
