#pragma once

namespace curve {

// The running extremes of a curve's columns. The start values are such that any measured
// value replaces them.
struct CurveRanges {
  float pressureMax = -65535;
  float pressureMin = 65535;
  float areaMax = -65535;
  float areaMin = 65535;
  float timeMin = 16777215;
  float timeMax = 0;
  float troughAreaMax = -65535;
  float troughAreaMin = 65535;
  float temperatureMax = 0.1f;
  float temperatureMin = 1000;
  // Π·A·0.01, in zJ.
  float productMax = -1e25f;
  float productMin = 1e25f;

  bool operator==(const CurveRanges&) const = default;
};

// The quantity G of a point: Π × A × 0.01 (zJ). Ranges, transforms and fits all form it the
// same way, so that a point's G equals the extreme it produced.
inline float pressureAreaProduct(float pressure, float area) {
  return static_cast<float>(static_cast<double>(pressure) * area * 0.01);
}

}  // namespace curve
