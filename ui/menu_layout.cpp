/*
 * Computes the item places and overall size of a menu from caption lengths alone, giving one place
 * per caption in the same order, with widths taken from the caption as shown.
 */
#include "ui/menu_layout.h"

#include <algorithm>

namespace ui {

std::string shownCaption(std::string_view caption) {
  // The literal is split because A is a hex digit and would otherwise join the escape before it.
  if (caption == "G")
    return "\x14"
           "A";
  return std::string(caption);
}

int captionWidth(std::string_view caption) {
  return 8 * static_cast<int>(shownCaption(caption).size()) + 10;
}

MenuLayout barLayout(std::span<const std::string> captions, int x, int y) {
  MenuLayout layout;
  layout.width = 2;
  layout.height = kItemHeight;
  int itemX = x;
  for (const std::string& caption : captions) {
    const int width = captionWidth(caption);
    layout.items.push_back({itemX, y, width});
    layout.width += width + 4;
    // The spacing counts the caption's own characters, so a "G" item (shown two characters
    // wide) overlaps its right neighbour by 5 pixels.
    itemX += 8 * static_cast<int>(caption.size()) + 13;
  }
  return layout;
}

MenuLayout pullDownLayout(std::span<const std::string> captions, int x, int y) {
  MenuLayout layout;
  // With y = 100, three items go to y 78, 57 and 36, and the height is 18 + 21 * 2 = 60.
  int itemY = y - 22;
  for (const std::string& caption : captions) {
    const int width = captionWidth(caption);
    layout.items.push_back({x, itemY, width});
    layout.width = std::max(layout.width, width + 4);
    itemY -= 21;
  }
  layout.height = kItemHeight + 21 * (static_cast<int>(captions.size()) - 1);
  return layout;
}

}  // namespace ui
