#pragma once

#include <cstdint>

#include "curve/experiment_header.h"

namespace curve {

// year × 65536 + month × 256 + day, each truncated to an integer, day and month kept to their
// low 8 bits; the sum wraps like 32-bit arithmetic.
std::int32_t dateCodeOf(const ExperimentHeader& header);

}  // namespace curve
