/*
 * Converts recorded values to plotted ones and supplies axis limits, always for whichever curve is
 * current at the moment of the call. No function takes a curve, so the caller makes the right one
 * current first. Providers read the ranges stored with the curve instead of walking its points.
 * Some calls also write: the ratio functions may replace a reference in the header, and
 * largestArea moves the block cursor.
 */
#include "graph/quantity_functions.h"

#include "graph/graph_session.h"

namespace graph {

namespace {

bool columnsBound(const curve::Curve& curve) {
  return curve.cursorBlock != nullptr && curve.cursorBlock->xColumn != nullptr &&
         curve.cursorBlock->yColumn != nullptr;
}

// A flag on either axis is enough, because the time functions are not told which axis they serve.
bool timeIsRelative() {
  const GraphWindow* window = currentWindow();
  return window != nullptr && (window->xRelative || window->yRelative);
}

// Divides in double and rounds once to float. ResolvedTransform divides the same way, so both give
// identical plotted values.
float divided(float value, float divisor) {
  return static_cast<float>(static_cast<double>(value) / divisor);
}

// Replaces a reference of exactly 0 by 1 in the header before it divides anything.
float& nonZero(float& reference) {
  // The write goes through to the curve's header, so later calls see 1 as well: a value of 25 over
  // a reference of 0 plots as 25.
  if (reference == 0) reference = 1.0f;
  return reference;
}

// The statistic of the current curve when its columns are bound (or when no check is
// asked for), otherwise 0.
template <class Statistic>
float ofCurve(bool checkColumns, Statistic statistic) {
  curve::Curve* curve = currentCurve();
  if (curve == nullptr || (checkColumns && !columnsBound(*curve))) return 0;
  return statistic(*curve);
}

}  // namespace

// ResolvedTransform recognises the transforms by function address and repeats their arithmetic, so
// a change to one of them must be made there too.
float identityTransform(float value) {
  return value;
}

float pressureAreaTransform(float) {
  const curve::Curve* curve = currentCurve();
  if (curve == nullptr || curve->cursorBlock == nullptr || !curve->cursorBlock->hasColumns())
    return 0;
  // pointIndex has to be on the point being plotted before the call, as the argument does not
  // identify it.
  const auto i = static_cast<std::size_t>(session().pointIndex);
  return curve::pressureAreaProduct(curve->cursorBlock->pressure[i], curve->cursorBlock->area[i]);
}

// With timeZero 30, a time of 90 plots as 60, and recordedTime turns 60 back into 90.
float relativeTimeTransform(float time) {
  const curve::Curve* curve = currentCurve();
  if (curve == nullptr || !timeIsRelative()) return time;
  return time - curve->header.timeZero;
}

float recordedTime(float plottedTime) {
  const curve::Curve* curve = currentCurve();
  if (curve == nullptr || !timeIsRelative()) return plottedTime;
  return plottedTime + curve->header.timeZero;
}

float troughAreaRatioTransform(float troughArea) {
  curve::Curve* curve = currentCurve();
  if (curve == nullptr) return 0;
  return divided(troughArea, nonZero(curve->header.troughAreaRef));
}

float pressureRatioTransform(float pressure) {
  curve::Curve* curve = currentCurve();
  if (curve == nullptr) return 0;
  return divided(pressure, nonZero(curve->header.pressureRef));
}

float largestArea() {
  curve::Curve* curve = currentCurve();
  if (curve == nullptr) return 0;
  // Runs before the column check, which therefore looks at the first block.
  curve::rewindAndScaleArea(*curve);
  return columnsBound(*curve) ? curve->ranges.areaMax : 0;
}

float smallestArea() {
  return ofCurve(true, [](const curve::Curve& c) { return c.ranges.areaMin; });
}
float largestPressure() {
  return ofCurve(true, [](const curve::Curve& c) { return c.ranges.pressureMax; });
}
float smallestPressure() {
  return ofCurve(true, [](const curve::Curve& c) { return c.ranges.pressureMin; });
}
float largestPressureArea() {
  // The product and temperature providers skip the column check and return the stored range even
  // when no column is bound.
  return ofCurve(false, [](const curve::Curve& c) { return c.ranges.productMax; });
}
float smallestPressureArea() {
  return ofCurve(false, [](const curve::Curve& c) { return c.ranges.productMin; });
}
float largestTroughArea() {
  return ofCurve(true, [](const curve::Curve& c) { return c.ranges.troughAreaMax; });
}
float smallestTroughArea() {
  return ofCurve(true, [](const curve::Curve& c) { return c.ranges.troughAreaMin; });
}
float largestRelativeTime() {
  return ofCurve(true, [](const curve::Curve& c) {
    // With timeMax 600 and timeZero 60 this gives 540 while a relative flag is set, otherwise 600.
    return timeIsRelative() ? c.ranges.timeMax - c.header.timeZero : c.ranges.timeMax;
  });
}
float smallestTime() {
  return ofCurve(true, [](const curve::Curve& c) { return c.ranges.timeMin; });
}
float largestTemperature() {
  return ofCurve(false, [](const curve::Curve& c) { return c.ranges.temperatureMax; });
}
float smallestTemperature() {
  return ofCurve(false, [](const curve::Curve& c) { return c.ranges.temperatureMin; });
}

float constantOne() {
  return 1.0f;
}

float smallestTroughAreaRatio() {
  return ofCurve(true, [](curve::Curve& c) {
    return divided(c.ranges.troughAreaMin, nonZero(c.header.troughAreaRef));
  });
}

float smallestPressureRatio() {
  return ofCurve(true, [](curve::Curve& c) {
    const float reference = nonZero(c.header.pressureRef);
    // Dividing by a negative reference would flip the sign, 5 over -10 giving -0.5, so the minimum
    // is held at 0.
    return reference < 0 ? 0.0f : divided(c.ranges.pressureMin, reference);
  });
}

}  // namespace graph
