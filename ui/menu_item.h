#pragma once

#include <cstdint>
#include <string_view>

#include "ui/button.h"

namespace ui {

// One entry of a menu: a button linked to its neighbours. The menu owns it.
class MenuItem : public Button {
 public:
  MenuItem(int x, int y, std::string_view caption, std::uint8_t index, int commandId)
      : Button(x, y, caption), index(index), commandId(commandId) {}

  // The command the item stands for, as the enumeration its menu's definition named it in.
  template <typename Command>
  Command command() const {
    return static_cast<Command>(commandId);
  }

  MenuItem* next = nullptr;
  MenuItem* prev = nullptr;
  // Position of the caption in the menu's definition.
  std::uint8_t index = 0;
  int commandId = 0;
};

}  // namespace ui
