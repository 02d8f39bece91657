#pragma once

#include <cstdint>

namespace curve {

// The one-character codes of the plotted quantities; each names the point column it is
// drawn from (G, the product Π·A, is computed from the pressure and area columns).
enum class QuantityCode : std::uint8_t {
  area = 'A',
  pressure = 0x14,  // drawn as Π
  troughArea = 'S',
  time = 'T',
  temperature = 'Z',
  pressureArea = 'G',
};

}  // namespace curve
