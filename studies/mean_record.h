#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "curve/curve.h"

namespace studies {

// The bytes of an isotherm record (.ISO) of the mean curve of replicates: the parameters and
// texts of the first replicate, the commentary naming the replicates (their names cut to what
// the text holds, characters outside ASCII as '?'), the points of meanCurve and no results.
std::vector<std::uint8_t> meanRecordBytes(const curve::Curve& first,
                                          std::span<const std::string> replicateNames,
                                          std::span<const curve::PointValues> meanCurve);

}  // namespace studies
