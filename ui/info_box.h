#pragma once

#include <cstddef>
#include <string_view>

#include "platform/image.h"

namespace ui {

// A one-line notice centred on the screen under the title "info", with the screen under it
// saved while it is shown.
struct InfoBox {
  platform::Image image;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Texts longer than this leave the line empty (the box is still sized for them).
constexpr std::size_t kInfoLineLength = 75;

// Draws the notice for text, 8 × length + 22 pixels wide and 38 high; leaves the pointer
// shown. The caller waits for what it wants and then calls closeInfoBox.
void showInfoBox(std::string_view text, InfoBox& box);
// Puts the saved screen back; shows the pointer.
void closeInfoBox(InfoBox& box);

}  // namespace ui
