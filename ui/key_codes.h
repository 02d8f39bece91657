#pragma once

#include <cstdint>

namespace ui::keys {

// The codes loops find in lastKey: a key's character code, or the scan code of a key without
// one (so Up and "H" share 72), and the values loops leave there for each other.
inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kTab = 9;
inline constexpr std::uint8_t kNeutral = 10;  // left by some menu loops when they end
inline constexpr std::uint8_t kEnter = 13;    // also an activation by the mouse
inline constexpr std::uint8_t kCtrlX = 24;    // also Alt+O, whose scan code is 24
inline constexpr std::uint8_t kEsc = 27;
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kDel = 83;
inline constexpr std::uint8_t kCtrlLeft = 115;
inline constexpr std::uint8_t kCtrlRight = 116;

}  // namespace ui::keys
