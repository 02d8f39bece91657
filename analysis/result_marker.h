#pragma once

#include <cstdint>

#include "platform/image.h"

namespace analysis {

// The numbered arrow that stands on a picked point on the plot (resultMarker). Its drawing
// and dragging belong to the plot annotations; a result entry only holds it.
struct ResultMarker {
  std::int16_t x = 0;
  std::int16_t y = 0;
  bool shown = false;
  bool highlighted = false;
  platform::Image savedBackground;
  std::int16_t number = 0;
  std::int16_t activeColour = 0;
  std::int16_t inactiveColour = 0;
  // When it was last put on the screen, counted over all markers: the later of two
  // overlapping markers lies on top and must be taken off first.
  std::uint32_t shownOrder = 0;
};

}  // namespace analysis
