#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace ui {

// One item of a menu that runs commands: its caption, as shown, and the command it stands for,
// one of the enumerators the code running the menu dispatches on.
struct MenuEntry {
  template <typename Command>
  requires std::is_enum_v<Command> MenuEntry(std::string_view caption, Command command)
      : caption(caption), command(static_cast<int>(command)) {}

  std::string_view caption;
  int command;
};

// The constant list of captions a menu is built from. The menu's items are the captions up
// to the first empty one; a caption's position is the index its item reports back, and its
// command the id its item carries (the position, unless the definition names commands).
struct MenuDefinition {
  static constexpr std::size_t kSlots = 16;
  static constexpr std::size_t kCaptionLength = 20;

  MenuDefinition() = default;
  // Captions beyond the 16 slots are dropped; each is cut to 20 characters.
  MenuDefinition(std::initializer_list<std::string_view> list) {
    std::size_t i = 0;
    for (std::string_view caption : list) {
      if (i == kSlots) break;
      captions[i++] = std::string(caption.substr(0, kCaptionLength));
    }
  }
  MenuDefinition(std::initializer_list<MenuEntry> list) {
    std::size_t i = 0;
    for (const MenuEntry& entry : list) {
      if (i == kSlots) break;
      captions[i] = std::string(entry.caption.substr(0, kCaptionLength));
      commands[i] = entry.command;
      ++i;
    }
  }

  // The captions that become items. Item 0 is always built, even from an empty caption; a
  // definition with all 16 slots filled uses all 16.
  std::span<const std::string> inUse() const {
    std::size_t count = 1;
    while (count < kSlots && !captions[count].empty()) ++count;
    return {captions.data(), count};
  }

  std::array<std::string, kSlots> captions{};
  std::array<int, kSlots> commands{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
};

}  // namespace ui
