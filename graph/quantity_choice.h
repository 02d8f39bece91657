#pragma once

#include <string_view>

#include "graph/graph_window.h"
#include "graph/quantity.h"

namespace graph {

// What one quantity choice installs on an axis.
struct QuantityFunctions {
  QuantityCode code;
  ValueTransform transform;
  RangeProvider maxOf;
  RangeProvider minOf;
  bool relative;

  bool operator==(const QuantityFunctions&) const = default;
};

// The functions of a choice. On a pressure–time curve S/So stands for Π/Πo.
QuantityFunctions functionsOf(QuantityChoice choice, bool pressureTimeCurve);

// Installs a choice's code, transform, providers and relative flag on one axis of a window,
// without binding columns.
void applyQuantityChoice(GraphWindow& window, Axis axis, QuantityChoice choice,
                         bool pressureTimeCurve);

// The axis menu's choice on the current window: installs the choice (S/So becomes Π/Πo when
// the current curve is a pressure–time record) and binds the column of its code in every
// block of every curve of the window.
void chooseQuantity(Axis axis, QuantityChoice choice);

// The quantities a window starts with, from the extension of the file it is opened for:
// A against Π for ".ISO" and ".TXT", time against S for every other kind. Both relative flags
// start cleared.
void installInitialQuantities(GraphWindow& window, std::string_view path);

}  // namespace graph
