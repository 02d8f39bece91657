#pragma once

#include <cstdint>

#include "platform/image.h"

namespace graph {

// The cross-hair the analysis pick modes move along a curve: a horizontal and a vertical
// bar put with XOR, so that drawing it twice in the same place leaves the screen as it was.
// Nothing under it is saved.
struct CurveCursor {
  // The pixel the cross-hair is centred on; the caller sets it before each draw.
  std::int16_t x = 0;
  std::int16_t y = 0;
  bool drawn = false;
  platform::Image horizontalBar;  // 10 × 2 pixels
  platform::Image verticalBar;    // 2 × 10 pixels
  // Where the last draw put it, for erasing it there.
  std::int16_t drawnX = 0;
  std::int16_t drawnY = 0;
};

// Draws the two bars in colour with thick lines near the top-left corner of the active page
// and keeps them as the cross-hair's images. Start-up does this once, on the hidden page 1.
void createCurveCursor(int colour);
// XORs the cross-hair on at (x, y); every covered pixel of a white cross-hair takes the
// complementary colour, except the 2 × 2 pixels where the bars cross.
void drawCurveCursor();
// XORs it off again where the last draw put it. Does nothing when it is not drawn.
void eraseCurveCursor();

}  // namespace graph
