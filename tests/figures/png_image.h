#pragma once

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace figures_test {

// A PNG read back as 8-bit RGB, with its resolution when it records one.
struct PngImage {
  int width = 0;
  int height = 0;
  std::optional<double> dpi;
  std::vector<std::uint8_t> rgb;

  // The darkness of a pixel: 0 for white, 765 for black; pixels off the image are white.
  int darkness(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
    return 765 - rgb[at] - rgb[at + 1] - rgb[at + 2];
  }
  // The darkest pixel within `radius` pixels of (x, y).
  int darknessNear(double x, double y, int radius) const {
    int darkest = 0;
    const int cx = static_cast<int>(x), cy = static_cast<int>(y);
    for (int dy = -radius; dy <= radius; ++dy)
      for (int dx = -radius; dx <= radius; ++dx)
        darkest = std::max(darkest, darkness(cx + dx, cy + dy));
    return darkest;
  }
};

// Reads any PNG, converted to 8-bit RGB; none when the file is not a PNG.
inline std::optional<PngImage> readPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  image.format = PNG_FORMAT_RGB;
  PngImage out;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) return std::nullopt;

  // The simplified reader does not report pHYs; the chunk is read with the full one.
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return out;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_read_info(png, info);
    png_uint_32 x = 0, y = 0;
    int unit = 0;
    if (png_get_pHYs(png, info, &x, &y, &unit) && unit == PNG_RESOLUTION_METER && x == y)
      out.dpi = x * 0.0254;
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return out;
}

}  // namespace figures_test
