// Draws the program's icon with its own 16-colour graphics: an isotherm on the dark plot of
// a graph window, in the current curve's yellow, rising from the gaseous tail to a steep
// condensed branch and a collapse. Writes a square PNG of the given size in pixels.
//   icongen SIZE OUT.PNG
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/graphics.h"
#include "platform/png_writer.h"

namespace {

constexpr int kDrawn = 64;  // drawn at 64 × 64 pixels, scaled by whole pixels

void drawIcon(platform::Graphics& g) {
  using namespace platform;
  g.initGraph();
  g.setFillStyle(FillPattern::kSolid, kLightGrey);
  g.bar(0, 0, kDrawn - 1, kDrawn - 1);
  g.setFillStyle(FillPattern::kSolid, kBlack);
  g.bar(3, 3, kDrawn - 4, kDrawn - 4);
  g.setColor(kDarkGrey);
  for (int x = 14; x < kDrawn - 4; x += 12) g.line(x, 4, x, kDrawn - 5);
  for (int y = 12; y < kDrawn - 4; y += 12) g.line(4, y, kDrawn - 5, y);
  g.setColor(kWhite);
  g.line(8, 6, 8, kDrawn - 8);
  g.line(8, kDrawn - 8, kDrawn - 6, kDrawn - 8);
  // Pressure against area: flat at large areas, steep once the film is condensed, and a
  // small drop at the collapse.
  g.setColor(kYellow);
  g.setLineStyle(LineStyle::kSolid, LineThickness::kThick);
  int lastX = -1, lastY = -1;
  for (int x = 12; x <= kDrawn - 9; ++x) {
    const double a = (x - 12) / double(kDrawn - 21);  // 0 at the collapse, 1 at large areas
    double pi = a < 0.08 ? 0.78 + 0.6 * a : 0.83 * std::exp(-5.0 * (a - 0.08));
    const int y = kDrawn - 10 - static_cast<int>(std::lround(pi * (kDrawn - 22)));
    if (lastX >= 0) g.line(lastX, lastY, x, y);
    lastX = x, lastY = y;
  }
  g.setLineStyle(LineStyle::kSolid, LineThickness::kNormal);
}

// The drawn corner of the page, scaled by whole pixels to size × size.
std::vector<std::uint8_t> scaledIcon(const platform::Page& page, int size) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      pixels[static_cast<std::size_t>(y * size + x)] =
          page[static_cast<std::size_t>(y * kDrawn / size) * platform::Graphics::kWidth +
               static_cast<std::size_t>(x * kDrawn / size)];
    }
  }
  return pixels;
}

}  // namespace

int main(int argc, char** argv) {
  const int size = argc == 3 ? std::atoi(argv[1]) : 0;
  if (size < kDrawn || size % kDrawn != 0) {
    std::fprintf(stderr, "usage: icongen SIZE OUT.PNG (SIZE a multiple of %d)\n", kDrawn);
    return 2;
  }
  platform::Graphics graphics;
  drawIcon(graphics);
  const std::vector<std::uint8_t> icon = scaledIcon(graphics.visible(), size);
  if (!platform::writePng(argv[2], icon.data(), size, size)) {
    std::fprintf(stderr, "icongen: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
