// Draws the program's icon with its own 16-colour graphics: an isotherm on the dark plot of
// a graph window, in the current curve's yellow, rising from the gaseous tail to a steep
// condensed branch and a collapse. Writes a square PNG of the given size in pixels.
//   icongen SIZE OUT.PNG
#include <png.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/graphics.h"

namespace {

constexpr int kDrawn = 64;  // drawn at 64 × 64 pixels, scaled by whole pixels

// The default EGA/VGA palette, as the program shows it.
constexpr std::array<png_color, 16> kPalette = {{{0x00, 0x00, 0x00},
                                                 {0x00, 0x00, 0xAA},
                                                 {0x00, 0xAA, 0x00},
                                                 {0x00, 0xAA, 0xAA},
                                                 {0xAA, 0x00, 0x00},
                                                 {0xAA, 0x00, 0xAA},
                                                 {0xAA, 0x55, 0x00},
                                                 {0xAA, 0xAA, 0xAA},
                                                 {0x55, 0x55, 0x55},
                                                 {0x55, 0x55, 0xFF},
                                                 {0x55, 0xFF, 0x55},
                                                 {0x55, 0xFF, 0xFF},
                                                 {0xFF, 0x55, 0x55},
                                                 {0xFF, 0x55, 0xFF},
                                                 {0xFF, 0xFF, 0x55},
                                                 {0xFF, 0xFF, 0xFF}}};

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

bool writeSquare(const char* path, const platform::Page& page, int size) {
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, size, size, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, kPalette.data(), static_cast<int>(kPalette.size()));
  png_write_info(png, info);
  std::vector<png_byte> row(static_cast<std::size_t>(size));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x)
      row[x] = page[static_cast<std::size_t>(y * kDrawn / size) * platform::Graphics::kWidth +
                    x * kDrawn / size];
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0;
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
  if (!writeSquare(argv[2], graphics.visible(), size)) {
    std::fprintf(stderr, "icongen: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
