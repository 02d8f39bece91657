#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace ui {

// The constant list of captions a menu is built from. The menu's items are the captions up
// to the first empty one; a caption's position is the index its item reports back.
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

  // The captions that become items. Item 0 is always built, even from an empty caption; a
  // definition with all 16 slots filled uses all 16.
  std::span<const std::string> inUse() const {
    std::size_t count = 1;
    while (count < kSlots && !captions[count].empty()) ++count;
    return {captions.data(), count};
  }

  std::array<std::string, kSlots> captions{};
};

}  // namespace ui
