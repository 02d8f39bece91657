#pragma once

#include <string>

namespace samples {

// Each writes one sample record into directory through the curve writer (the text sample
// directly); false when it could not be written.
bool writeIsotherm(const std::string& directory);      // STEARIC.ISO
bool writeHysteresis(const std::string& directory);    // CYCLES.HYS
bool writePressureTime(const std::string& directory);  // RELAX.P_T
bool writeDeposition(const std::string& directory);    // DIPS.DPS
bool writeTextPoints(const std::string& directory);    // ARACHID.TXT

}  // namespace samples
