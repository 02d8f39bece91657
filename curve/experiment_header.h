#pragma once

#include <cstdint>

namespace curve {

// The experiment parameters a curve file stores, every field of every kind's header (the
// ISO layout leaves out troughAreaRef and timeZero, the HYS layout those two and adds
// relaxationTime and hysSplitTime; substrateSize sits in the deposition section).
struct ExperimentHeader {
  float pressureRef = 0;  // Π0, mN/m
  float reserved1 = 0;
  float reserved2 = 0;
  float reserved3 = 0;
  float reserved4 = 0;
  float reserved5 = 0;
  float molarMass = 0;           // M
  float concentration = 0;       // Cv, mg/ml
  float spreadVolume = 0;        // v1, µl
  float evaporationTime = 0;     // T evap, min
  float relaxationTime = 0;      // Trelax, s (HYS)
  float barrierSpeed = 0;        // V bar, cm/min
  float depositionPressure = 0;  // Π dep, mN/m
  float apod = 0;                // Apod, Å²
  std::int32_t processTime = 0;  // s
  float day = 0;
  float month = 0;
  float startTime = 0;        // s since midnight
  std::int32_t dateCode = 0;  // year × 65536 + month × 256 + day
  float year = 0;
  // The area extremes as a file stores them. Reading drops them (a curve's area range always
  // comes from its points) and writing stores the curve's own extremes.
  float areaMaximum = 0;
  float areaMinimum = 0;
  float troughAreaRef = 0;        // S0, cm² (P_T, DPS)
  float timeZero = 0;             // t0, s (P_T, DPS)
  std::int32_t hysSplitTime = 0;  // s (HYS)
  float substrateSize = 0;        // S, cm² (DPS)

  bool operator==(const ExperimentHeader&) const = default;
};

}  // namespace curve
