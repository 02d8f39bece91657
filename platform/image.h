#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// A rectangle of screen pixels saved by getImage: width × height colour indices, row by row.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  bool empty() const { return pixels.empty(); }
  std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  bool operator==(const Image&) const = default;
};

}  // namespace platform
