#include "platform/png_writer.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstdio>

#include "platform/palette.h"

namespace platform {

namespace {

// The default EGA/VGA palette in libpng's form.
std::array<png_color, 16> pngPalette() {
  std::array<png_color, 16> palette{};
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const std::uint32_t argb = kPaletteArgb[i];
    palette[i] = {static_cast<png_byte>(argb >> 16), static_cast<png_byte>(argb >> 8),
                  static_cast<png_byte>(argb)};
  }
  return palette;
}

// libpng reports errors by a long jump back into this function, so it holds nothing that
// needs a destructor. No time or text chunks are written: the same pixels give the same bytes.
bool encode(std::FILE* file, const std::uint8_t* pixels, int width, int height) {
  const std::array<png_color, 16> palette = pngPalette();
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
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

// A new file beside the target, so that the finished picture can be renamed into place.
int createTemporary(const std::string& hostPath, std::string& name) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = hostPath + ".part" + std::to_string(getpid()) + "-" + std::to_string(counter++);
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

bool writePng(const std::string& hostPath, const Page& page) {
  return writePng(hostPath, page.data(), Graphics::kWidth, Graphics::kHeight);
}

bool writePng(const std::string& hostPath, const std::uint8_t* pixels, int width, int height) {
  std::string temporary;
  const int fd = createTemporary(hostPath, temporary);
  if (fd < 0) return false;
  std::FILE* file = fdopen(fd, "wb");
  if (file == nullptr) {
    close(fd);
    std::remove(temporary.c_str());
    return false;
  }
  bool written = encode(file, pixels, width, height);
  written = std::fflush(file) == 0 && written;
  written = fsync(fileno(file)) == 0 && written;
  written = std::fclose(file) == 0 && written;
  if (written && std::rename(temporary.c_str(), hostPath.c_str()) == 0) return true;
  std::remove(temporary.c_str());
  return false;
}

}  // namespace platform
