#pragma once

#include <cstdint>
#include <string_view>

#include "ui/button.h"

namespace ui {

// One entry of a menu: a button linked to its neighbours. The menu owns it.
class MenuItem : public Button {
 public:
  MenuItem(int x, int y, std::string_view caption, std::uint8_t index)
      : Button(x, y, caption), index(index) {}

  MenuItem* next = nullptr;
  MenuItem* prev = nullptr;
  // Position of the caption in the menu's definition.
  std::uint8_t index = 0;
};

}  // namespace ui
