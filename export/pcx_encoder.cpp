/*
 * Turns a rectangle of a page of colour indices into the bytes of a PCX picture. encodePcx drives
 * the rest: it cuts the rectangle to the screen, writes the header, then splits each row into four
 * bit planes and run-length encodes them as one line. Two buffers are reused from row to row, and
 * the output leaves through the write callback.
 */
#include "export/pcx_encoder.h"

#include <algorithm>

namespace picture {

namespace {

constexpr int kPlanes = 4;
constexpr std::size_t kLongestRun = 63;

// Low byte first: 300, which is 0x012C, is stored as 2C 01.
void putWord(std::vector<std::uint8_t>& bytes, std::size_t offset, int value) {
  bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[offset + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

void writeRun(std::uint8_t value, std::size_t length, std::vector<std::uint8_t>& out) {
  // A byte of 0xC0 or more would be read back as a run length, so even a single one needs the
  // two-byte form: 0xC5 becomes C1 C5.
  if (length == 1 && value < 0xC0) {
    out.push_back(value);
    return;
  }
  out.push_back(static_cast<std::uint8_t>(0xC0 + length));
  out.push_back(value);
}

// The planes of one row, plane 0 first.
void splitRow(const platform::Page& page, const PcxRect& rect, int row,
              std::vector<std::uint8_t>& line) {
  const auto bytesPerPlane = static_cast<std::size_t>(pcxBytesPerPlane(rect));
  // The buffer still holds the previous row, and the loop below only sets bits, so it must be
  // cleared first.
  std::fill(line.begin(), line.end(), std::uint8_t{0});
  const std::size_t rowStart = static_cast<std::size_t>(row) * platform::Graphics::kWidth;
  for (int x = rect.left; x <= rect.right; ++x) {
    const std::uint8_t colour = page[rowStart + static_cast<std::size_t>(x)];
    const auto column = static_cast<std::size_t>(x - rect.left);
    // The leftmost pixel takes the top bit. Column 10 falls in byte 1 of each plane with mask
    // 0x20.
    const auto mask = static_cast<std::uint8_t>(0x80 >> (column % 8));
    for (int plane = 0; plane < kPlanes; ++plane) {
      if ((colour >> plane) & 1) {
        line[static_cast<std::size_t>(plane) * bytesPerPlane + column / 8] |= mask;
      }
    }
  }
}

}  // namespace

PcxRect clampToScreen(PcxRect rect) {
  rect.left = std::max(rect.left, 0);
  rect.top = std::max(rect.top, 0);
  rect.right = std::min(rect.right, platform::Graphics::kWidth - 1);
  rect.bottom = std::min(rect.bottom, platform::Graphics::kHeight - 1);
  return rect;
}

int pcxBytesPerPlane(const PcxRect& rect) {
  const int width = rect.right - rect.left + 1;
  // 640 pixels give 80 bytes, 641 give 81.
  return width / 8 + (width % 8 != 0 ? 1 : 0);
}

std::vector<std::uint8_t> pcxHeader(const PcxRect& rect) {
  std::vector<std::uint8_t> header(128, 0);
  header[0] = 10;  // manufacturer
  header[1] = 3;   // version
  header[2] = 1;   // run-length encoded
  header[3] = 1;   // bits per pixel in a plane
  putWord(header, 4, rect.left);
  putWord(header, 6, rect.top);
  putWord(header, 8, rect.right);
  putWord(header, 10, rect.bottom);
  putWord(header, 12, 300);
  putWord(header, 14, 300);
  for (std::size_t i = 0; i < 16; ++i) {
    const auto grey = static_cast<std::uint8_t>(17 * i);
    // Sixteen even steps from black to white: 17 * 15 is 255.
    header[16 + 3 * i] = grey;
    header[17 + 3 * i] = grey;
    header[18 + 3 * i] = grey;
  }
  header[65] = kPlanes;
  putWord(header, 66, pcxBytesPerPlane(rect));
  putWord(header, 68, 1);  // palette information
  return header;
}

void encodeRunLength(std::span<const std::uint8_t> line, std::vector<std::uint8_t>& out) {
  if (line.empty()) return;
  std::uint8_t value = line[0];
  std::size_t length = 1;
  for (std::size_t k = 0; k < line.size(); ++k) {
    // The length limit keeps 0xC0 + length within a byte, 0xFF at most. Seventy zero bytes come
    // out as a run of 63 and one of 7: FF 00 C7 00.
    if (k + 1 < line.size() && line[k + 1] == value && length < kLongestRun) {
      ++length;
      continue;
    }
    writeRun(value, length, out);
    if (k + 1 < line.size()) {
      value = line[k + 1];
      length = 1;
    }
  }
}

void encodePcx(const platform::Page& page, PcxRect rect,
               const std::function<void(std::span<const std::uint8_t>)>& write) {
  rect = clampToScreen(rect);
  write(pcxHeader(rect));
  // A rectangle wholly to the side of the screen has no columns after the cut, and a negative
  // width would turn into a huge buffer size below. One above or below the screen needs no check,
  // as the row loop then doesn't run.
  if (rect.right < rect.left) return;
  std::vector<std::uint8_t> line(static_cast<std::size_t>(kPlanes * pcxBytesPerPlane(rect)));
  std::vector<std::uint8_t> encoded;
  // At worst each byte becomes a pair, so this capacity holds any row without growing.
  encoded.reserve(2 * line.size());
  for (int row = rect.top; row <= rect.bottom; ++row) {
    splitRow(page, rect, row, line);
    encoded.clear();
    encodeRunLength(line, encoded);
    write(encoded);
  }
}

}  // namespace picture
