#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// Every button and menu item is one text line high.
constexpr int kItemHeight = 18;

// The caption as it is shown: "G" stands for the pressure quantity and reads "ΠA"
// (14h is the pi glyph).
std::string shownCaption(std::string_view caption);
// 8 pixels per shown character plus a 10-pixel margin.
int captionWidth(std::string_view caption);

struct ItemPlace {
  int x = 0;
  int y = 0;
  int width = 0;
  bool operator==(const ItemPlace&) const = default;
};

// Where a menu's items go and the menu's overall size. The layouts depend only on the
// captions' character counts, never on the font.
struct MenuLayout {
  std::vector<ItemPlace> items;
  int width = 0;
  int height = 0;
};

// Side by side from (x, y), 3 pixels apart.
MenuLayout barLayout(std::span<const std::string> captions, int x, int y);
// Stacked upward from the anchor, 21 pixels apart, the first item at the bottom just above
// the anchor.
MenuLayout pullDownLayout(std::span<const std::string> captions, int x, int y);

}  // namespace ui
