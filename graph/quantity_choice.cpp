/*
 * Translates an axis choice into a quantity code, a transform, two range providers and a relative
 * flag, and installs the five together so that an axis never mixes two quantities. A menu choice
 * goes through chooseQuantity, which also binds the columns; installInitialQuantities sets both
 * axes from a path's kind and leaves the binding to others.
 */
#include "graph/quantity_choice.h"

#include "curve/curve_kind.h"
#include "graph/bind_columns.h"
#include "graph/graph_session.h"
#include "graph/quantity_functions.h"

namespace graph {

QuantityFunctions functionsOf(QuantityChoice choice, bool pressureTimeCurve) {
  switch (choice) {
    case QuantityChoice::area:
      return {QuantityCode::area, identityTransform, largestArea, smallestArea, false};
    case QuantityChoice::pressure:
      return {QuantityCode::pressure, identityTransform, largestPressure, smallestPressure, false};
    case QuantityChoice::pressureArea:
      return {QuantityCode::pressureArea, pressureAreaTransform, largestPressureArea,
              smallestPressureArea, false};
    case QuantityChoice::troughArea:
      return {QuantityCode::troughArea, identityTransform, largestTroughArea, smallestTroughArea,
              false};
    case QuantityChoice::time:
      return {QuantityCode::time, relativeTimeTransform, largestRelativeTime, smallestTime, false};
    case QuantityChoice::temperature:
      return {QuantityCode::temperature, identityTransform, largestTemperature, smallestTemperature,
              false};
    // On a pressure–time curve this choice falls through and becomes the pressure ratio, code
    // included.
    case QuantityChoice::relativeTroughArea:
      if (!pressureTimeCurve) {
        return {QuantityCode::troughArea, troughAreaRatioTransform, constantOne,
                smallestTroughAreaRatio, true};
      }
      [[fallthrough]];
    case QuantityChoice::relativePressure:
      return {QuantityCode::pressure, pressureRatioTransform, constantOne, smallestPressureRatio,
              true};
  }
  // Reached only by a value outside the enumeration, which is plotted as area.
  return functionsOf(QuantityChoice::area, pressureTimeCurve);
}

// Writes one axis only; the window's ranges and steps keep their values.
void applyQuantityChoice(GraphWindow& window, Axis axis, QuantityChoice choice,
                         bool pressureTimeCurve) {
  const QuantityFunctions f = functionsOf(choice, pressureTimeCurve);
  if (axis == Axis::x) {
    window.xQuantity = f.code;
    window.xTransform = f.transform;
    window.xMaxOf = f.maxOf;
    window.xMinOf = f.minOf;
    window.xRelative = f.relative;
  } else {
    window.yQuantity = f.code;
    window.yTransform = f.transform;
    window.yMaxOf = f.maxOf;
    window.yMinOf = f.minOf;
    window.yRelative = f.relative;
  }
}

// Does nothing without a current window. A window without a current curve counts as not
// pressure–time, so relativeTroughArea then stays a trough area ratio.
void chooseQuantity(Axis axis, QuantityChoice choice) {
  GraphWindow* window = currentWindow();
  if (window == nullptr) return;
  const curve::Curve* curve = window->currentCurve;
  // Told by the extension alone, so that a folder named like "RUNS.P_T" changes nothing.
  const bool pressureTime =
      curve != nullptr && curve::kindOfPath(curve->fileName) == curve::CurveKind::P_T;
  applyQuantityChoice(*window, axis, choice, pressureTime);
  // Must follow applyQuantityChoice, since it passes on the code just stored: relativeTroughArea
  // on a P_T curve binds pressure, not trough area.
  bindColumns(axis, axis == Axis::x ? window->xQuantity : window->yQuantity);
}

// An unrecognised path leaves kind empty, which compares unequal to ISO, so the window starts as
// trough area over time.
void installInitialQuantities(GraphWindow& window, std::string_view path) {
  const std::optional<curve::CurveKind> kind = curve::kindOfPath(path);
  const bool isotherm = kind == curve::CurveKind::ISO || (kind && curve::isImport(*kind));
  applyQuantityChoice(window, Axis::x, isotherm ? QuantityChoice::area : QuantityChoice::time,
                      false);
  applyQuantityChoice(window, Axis::y,
                      isotherm ? QuantityChoice::pressure : QuantityChoice::troughArea, false);
}

}  // namespace graph
