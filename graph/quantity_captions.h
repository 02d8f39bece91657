#pragma once

#include <string_view>

namespace graph {

// The names of the pressure quantities in menus and on the quantityBar; 14h is the pi glyph.
inline constexpr std::string_view kPiName = "\x14";
inline constexpr std::string_view kPiAreaName =
    "\x14"
    "A";
inline constexpr std::string_view kPiRatioName = "\x14/\x14o";

}  // namespace graph
