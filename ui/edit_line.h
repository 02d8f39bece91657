#pragma once

#include <string>
#include <string_view>

namespace ui {

// Lets the user edit a copy of text in a box at (x, y), 8 × widthChars pixels wide, with a
// blinking caret that starts at the left end; the caller has drawn the text there already.
// Enter or a left click anywhere confirms: the text goes into editResult and the answer is
// true. Esc gives false and leaves editResult alone. lastKey is 27 afterwards.
bool editLine(int x, int y, int widthChars, std::string_view text);

}  // namespace ui
