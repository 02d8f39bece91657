/*
 * Encodes colour indices as a palette PNG in memory, then puts the bytes into the host file
 * through a FileReplacement. The page overload only supplies the screen size, and libpng reaches
 * the output string through a write callback.
 */
#include "platform/png_writer.h"

#include <png.h>

#include <array>
#include <csetjmp>
#include <cstdint>
#include <string>

#include "platform/dos_binary_file.h"
#include "platform/palette.h"

namespace platform {

namespace {

// The default EGA/VGA palette in libpng's form.
std::array<png_color, 16> pngPalette() {
  std::array<png_color, 16> palette{};
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const std::uint32_t argb = kPaletteArgb[i];
    // The casts keep the low eight bits of each shift and alpha is dropped: 0xFFAA5500 becomes red
    // 0xAA, green 0x55, blue 0x00.
    palette[i] = {static_cast<png_byte>(argb >> 16), static_cast<png_byte>(argb >> 8),
                  static_cast<png_byte>(argb)};
  }
  return palette;
}

// Called by libpng for each piece of output; the io pointer is the string that encode registered.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), length);
}

// libpng reports errors by a long jump back into this function, so it holds nothing that
// needs a destructor. No time or text chunks are written: the same pixels give the same bytes.
bool encode(std::string* bytes, const std::uint8_t* pixels, int width, int height) {
  const std::array<png_color, 16> palette = pngPalette();
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // setjmp returns 0 at first; an error in a libpng call below comes back here with a non-zero
  // value, and both structures are freed.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, bytes, appendBytes, nullptr);
  // Bit depth 8 gives each index a whole byte, so the loop below can pass rows straight from the
  // caller's buffer without packing them.
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  png_write_info(png, info);
  for (int y = 0; y < height; ++y)
    png_write_row(png, pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool writePng(const std::string& hostPath, const Page& page) {
  return writePng(hostPath, page.data(), Graphics::kWidth, Graphics::kHeight);
}

bool writePng(const std::string& hostPath, const std::uint8_t* pixels, int width, int height) {
  std::string bytes;
  if (!encode(&bytes, pixels, width, height)) return false;
  // Begun only after encoding has succeeded, so a libpng error leaves the host file untouched.
  auto [error, replacement] = FileReplacement::begin(hostPath);
  if (error != DosError::none) return false;
  replacement.file().write(bytes);
  return replacement.commit() == DosError::none;
}

}  // namespace platform
