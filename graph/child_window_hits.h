#pragma once

#include "ui/button.h"

namespace graph {

// The height of a child window's title bar.
inline constexpr int kTitleBarHeight = 19;

// The pointer is on the window's title bar: x − 1 < px < x + width, y − 1 < py < y + 19.
bool inTitleBar(const ui::Button& window, int px, int py);
// The pointer is in the window below its title bar: x − 1 < px < x + width,
// y + 18 < py < y + height.
bool inBody(const ui::Button& window, int px, int py);

// Where a drag holds the window: the pointer's distance from the window's start on one axis,
// plus one, held to 0 … size − 1.
int grabOffset(int pointer, int start, int size);
// The outline corner for a pointer at p holding the window offset pixels from its corner.
int outlineCorner(int pointer, int offset);

}  // namespace graph
