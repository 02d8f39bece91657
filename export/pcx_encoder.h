#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/graphics.h"

namespace picture {

// A screen rectangle, corners inclusive.
struct PcxRect {
  int left = 0;
  int top = 0;
  int right = platform::Graphics::kWidth - 1;
  int bottom = platform::Graphics::kHeight - 1;
};

// The rectangle cut to the screen.
PcxRect clampToScreen(PcxRect rect);

// Bytes of one plane's part of a scan line: 8 pixels a byte, a partial byte counted whole.
int pcxBytesPerPlane(const PcxRect& rect);

// The 128-byte header of a 16-colour, 4-plane, run-length encoded picture of rect.
std::vector<std::uint8_t> pcxHeader(const PcxRect& rect);

// Run-length encodes one scan line: runs of up to 63 equal bytes become 0xC0 + length and
// the byte; a lone byte below 0xC0 stands for itself.
void encodeRunLength(std::span<const std::uint8_t> line, std::vector<std::uint8_t>& out);

// The picture of rect (cut to the screen) of a page of colour indices: the header, then each
// row from the top as planes 0…3 (bit k of each pixel's colour in plane k, leftmost pixel in
// the top bit), run-length encoded. Each piece is handed to write as it is made, so only one
// row is held at a time.
void encodePcx(const platform::Page& page, PcxRect rect,
               const std::function<void(std::span<const std::uint8_t>)>& write);

}  // namespace picture
