// The PCX encoder on its own: the run-length code, the header and the plane split, against
// bytes worked out by hand.
#include "export/pcx_encoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace picture {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes repeated(std::size_t count, std::uint8_t value) {
  return Bytes(count, value);
}

struct RunCase {
  const char* name;
  Bytes line;
  Bytes encoded;
};

// A run is written as 0xC0 plus its length, then the value, and the six length bits limit it to
// 63. A lone byte below 0xC0 stands for itself; from 0xC0 up it would read as a count, so it is
// written as a run of one.
TEST(PcxRunLength, EncodesEachLineAsWorkedOutByHand) {
  // Five runs of 63 (0xFF 0xFF each) and one of 5 (0xC5 0xFF).
  Bytes whiteRow = repeated(10, 0xFF);
  whiteRow.push_back(0xC5);
  whiteRow.push_back(0xFF);
  Bytes sixtyFourZeros = {0xFF, 0x00, 0x00};
  // With the two added below this makes 65 sevens, a full run and a run of two, before the final
  // 8.
  Bytes mixed = repeated(63, 0x07);
  for (const std::uint8_t b : {0x07, 0x07, 0x08}) mixed.push_back(b);

  const RunCase cases[] = {
      {"all-white row: five runs of 63 and one of 5", repeated(320, 0xFF), whiteRow},
      {"alternating bytes stand for themselves",
       {0x12, 0x34, 0x12, 0x34, 0x12, 0x34},
       {0x12, 0x34, 0x12, 0x34, 0x12, 0x34}},
      {"a lone byte of 0xC0 or above gets a count", {0xC3}, {0xC1, 0xC3}},
      {"0xBF alone is written bare", {0xBF}, {0xBF}},
      {"0xC0 alone gets a count", {0xC0}, {0xC1, 0xC0}},
      {"a run of three then a lone byte", {0x00, 0x00, 0x00, 0x05}, {0xC3, 0x00, 0x05}},
      {"64 equal bytes: a full run and a lone byte", repeated(64, 0x00), sixtyFourZeros},
      {"the run after a full one continues the same byte", mixed, {0xFF, 0x07, 0xC2, 0x07, 0x08}},
      {"the last byte ends its run", {0x01, 0x02, 0x02}, {0x01, 0xC2, 0x02}},
      {"one byte", {0x00}, {0x00}},
  };
  for (const RunCase& c : cases) {
    Bytes out;
    encodeRunLength(c.line, out);
    EXPECT_EQ(out, c.encoded) << c.name;
  }
}

TEST(PcxHeader, HoldsTheFieldsOfAFullScreenPicture) {
  // A default PcxRect covers the whole screen, 0 to 639 by 0 to 479.
  const Bytes header = pcxHeader(PcxRect{});
  ASSERT_EQ(header.size(), 128u);
  // Words are stored low byte first: 0x7F 0x02 is 639, 0xDF 0x01 is 479 and 0x2C 0x01 is a
  // resolution of 300.
  const Bytes start = {10, 3, 1, 1, 0, 0, 0, 0, 0x7F, 0x02, 0xDF, 0x01, 0x2C, 0x01, 0x2C, 0x01};
  EXPECT_EQ(Bytes(header.begin(), header.begin() + 16), start);
  for (int i = 0; i < 16; ++i) {
    // The palette is a grey ramp with equal red, green and blue, from 0 for colour 0 to 17 × 15 =
    // 255 for colour 15.
    for (int c = 0; c < 3; ++c) EXPECT_EQ(header[16 + 3 * i + c], 17 * i) << i;
  }
  const Bytes middle = {0, 4, 80, 0, 1, 0, 0, 0, 0, 0};
  EXPECT_EQ(Bytes(header.begin() + 64, header.begin() + 74), middle);
  EXPECT_EQ(Bytes(header.begin() + 74, header.end()), Bytes(54, 0));
}

TEST(PcxHeader, CountsAPartialByteOfAPlaneWhole) {
  // Both edges belong to the rectangle: 0 to 7 is 8 pixels and fills one byte, 0 to 8 is 9 pixels
  // and needs two.
  EXPECT_EQ(pcxBytesPerPlane(PcxRect{0, 0, 7, 0}), 1);
  EXPECT_EQ(pcxBytesPerPlane(PcxRect{0, 0, 8, 0}), 2);
  EXPECT_EQ(pcxBytesPerPlane(PcxRect{3, 0, 12, 0}), 2);
}

class PcxEncode : public ::testing::Test {
 protected:
  Bytes encode(PcxRect rect) const {
    Bytes out;
    // The encoder hands its bytes over in pieces. Joining them keeps the tests independent of
    // where the pieces are cut.
    encodePcx(*page, rect, [&](std::span<const std::uint8_t> bytes) {
      out.insert(out.end(), bytes.begin(), bytes.end());
    });
    return out;
  }
  void set(int x, int y, std::uint8_t colour) {
    (*page)[static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x)] = colour;
  }
  // Pixels a test does not set stay 0, black, which the expected zero runs rely on.
  std::unique_ptr<platform::Page> page = std::make_unique<platform::Page>();
};

TEST_F(PcxEncode, SplitsEachRowIntoPlanesZeroToThreeLeftmostPixelInTheTopBit) {
  // Ten pixels: colour 5 (bits 0 and 2) at the left, 8 (bit 3) at the right.
  set(0, 0, 5);
  set(9, 0, 8);
  set(10, 0, 15);  // outside the rectangle
  // Pixel 9 is the second of its byte, hence 0x40. If pixel 10 leaked in, it would add 0x20 to the
  // second byte of all four planes.
  const Bytes out = encode(PcxRect{0, 0, 9, 0});
  ASSERT_EQ(out.size(), 128u + 7u);
  EXPECT_EQ(out[66], 2);
  // Planes: 80 00 | 00 00 | 80 00 | 00 40, the zeros run across plane boundaries.
  EXPECT_EQ(Bytes(out.begin() + 128, out.end()), (Bytes{0x80, 0xC3, 0x00, 0x80, 0xC2, 0x00, 0x40}));
}

TEST_F(PcxEncode, CutsTheRectangleToTheScreen) {
  // The edges are clipped to 0, 0, 639 and 479. Runs cross planes but stop at the end of a row, so
  // each row costs 6 × 2 = 12 bytes.
  const Bytes out = encode(PcxRect{-5, -5, 700, 500});
  const Bytes corners = {0, 0, 0, 0, 0x7F, 0x02, 0xDF, 0x01};
  EXPECT_EQ(Bytes(out.begin() + 4, out.begin() + 12), corners);
  // 480 black rows of 320 bytes: five full runs and one of 5 each.
  EXPECT_EQ(out.size(), 128u + 480u * 12u);
}

}  // namespace
}  // namespace picture
