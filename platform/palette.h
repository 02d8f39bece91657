#pragma once

#include <array>
#include <cstdint>

namespace platform {

// The default 16-colour EGA/VGA palette as 0xAARRGGBB.
inline constexpr std::array<std::uint32_t, 16> kPaletteArgb = {
    0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA, 0xFFAA5500, 0xFFAAAAAA,
    0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF, 0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF};

}  // namespace platform
