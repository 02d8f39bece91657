#pragma once

namespace graph {

// The value transforms and range providers of the quantity choices. All of them act on the
// current curve of the current window; with no window open they return 0. The providers of
// A, Π, S and time (and the S/So and Π/Πo minima) return 0 when the curve's cursorBlock has
// no x or y column bound.

float identityTransform(float value);
// Π × A × 0.01 of the point at pointIndex in the curve's cursorBlock; the argument is unused.
float pressureAreaTransform(float value);
// t − t0 while a relative flag of the window is set, otherwise t.
float relativeTimeTransform(float time);
// The recorded time of a plotted one: the inverse of relativeTimeTransform.
float recordedTime(float plottedTime);
// S / S0; a zero S0 is first replaced by 1 in the curve's header.
float troughAreaRatioTransform(float troughArea);
// Π / Π0; a zero Π0 is first replaced by 1 in the curve's header.
float pressureRatioTransform(float pressure);

// Also moves the curve's cursorBlock back to its first block and recomputes its area scale
// factor.
float largestArea();
float smallestArea();
float largestPressure();
float smallestPressure();
float largestPressureArea();
float smallestPressureArea();
float largestTroughArea();
float smallestTroughArea();
// The largest time, less t0 while a relative flag of the window is set.
float largestRelativeTime();
// The smallest time, never less t0.
float smallestTime();
float largestTemperature();
float smallestTemperature();
float constantOne();
float smallestTroughAreaRatio();
// 0 when Π0 is negative.
float smallestPressureRatio();

}  // namespace graph
