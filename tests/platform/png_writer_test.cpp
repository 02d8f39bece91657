/*
 * Writes a 640 by 480 page of colour indexes with writePng() and checks the result on disk. The
 * fixture gives a test its own temporary directory and a patterned page. The round trip reads the
 * picture back with libpng through decode(), repeatability is judged on the raw bytes, and the
 * remaining tests list the directory to see which files a successful or failed write leaves there.
 */
#include "platform/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

// A PNG as libpng reads it back: palette, bit depth and one index per pixel.
struct DecodedPng {
  // Set only after the last row has been read, so a default-constructed value stands for any
  // failure.
  bool ok = false;
  int width = 0, height = 0, bitDepth = 0, colourType = 0;
  std::vector<std::array<int, 3>> palette;
  std::vector<std::uint8_t> pixels;
};

DecodedPng decode(const fs::path& path) {
  DecodedPng result;
  // The deleter closes the file on each return path; it is not called when fopen() gave null.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                       &std::fclose);
  if (!file) return result;
  // With null handlers libpng uses its own error handling, which jumps to the setjmp() point below
  // instead of returning an error code.
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // An error in any later libpng call lands here a second time with a non-zero value. The answer
  // is then a new, empty DecodedPng, so half-read data never reaches a test.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return DecodedPng{};
  }
  png_init_io(png, file.get());
  png_read_info(png, info);
  result.width = static_cast<int>(png_get_image_width(png, info));
  result.height = static_cast<int>(png_get_image_height(png, info));
  result.bitDepth = png_get_bit_depth(png, info);
  result.colourType = png_get_color_type(png, info);
  png_colorp colours = nullptr;
  int count = 0;
  // The colours belong to libpng's structures and are copied out before those are destroyed.
  // Without a palette the count stays 0 and the copy loop does nothing.
  png_get_PLTE(png, info, &colours, &count);
  for (int i = 0; i < count; ++i)
    result.palette.push_back({colours[i].red, colours[i].green, colours[i].blue});
  // A row has one byte per pixel only at 8 bits and one channel, which the round trip checks
  // separately. There it is 640 bytes, and the rows follow one another without gaps, just as in
  // the page.
  const std::size_t rowBytes = png_get_rowbytes(png, info);
  result.pixels.resize(rowBytes * static_cast<std::size_t>(result.height));
  for (int y = 0; y < result.height; ++y)
    png_read_row(png, result.pixels.data() + rowBytes * static_cast<std::size_t>(y), nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  result.ok = true;
  return result;
}

// A file that cannot be opened gives an empty string, and two of those would compare equal; the
// caller therefore asserts first that both writes succeeded.
std::string bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class PngWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path so that the tests of this fixture do not share a
    // directory. Removing it first clears what an interrupted run may have left; a path that does
    // not exist is no error there.
    dir_ = fs::temp_directory_path() /
           ("png_writer_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // The colour changes every 7 pixels and shifts by one from row to row, so swapped or displaced
    // rows show. Pixel 650, the eleventh of the second row, gets (92 + 1) % 16 = 13. The first 112
    // pixels already use all 16 indexes.
    for (std::size_t i = 0; i < page_.size(); ++i)
      page_[i] = static_cast<std::uint8_t>((i / 7 + i / 640) % 16);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::vector<fs::path> filesInDir() const {
    // The order of a directory listing is unspecified, which does not matter while the tests
    // expect a single entry.
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir_)) files.push_back(entry.path());
    return files;
  }

  fs::path dir_;
  Page page_{};
};

TEST_F(PngWriterTest, RoundTripGivesTheSamePixelsAndTheEgaPalette) {
  const fs::path path = dir_ / "shot.png";
  ASSERT_TRUE(writePng(path.string(), page_));
  const DecodedPng png = decode(path);
  ASSERT_TRUE(png.ok);
  EXPECT_EQ(png.width, 640);
  EXPECT_EQ(png.height, 480);
  EXPECT_EQ(png.bitDepth, 8);
  EXPECT_EQ(png.colourType, PNG_COLOR_TYPE_PALETTE);
  // The order counts, as pixels refer to colours by position. Entry 6 breaks the regular pattern:
  // its green is 0x55 and not 0xAA, which makes it brown.
  const std::vector<std::array<int, 3>> ega = {
      {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
      {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
      {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
      {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF}};
  EXPECT_EQ(png.palette, ega);
  // The form with four iterators also compares the lengths, so missing or surplus rows fail too.
  EXPECT_TRUE(std::equal(page_.begin(), page_.end(), png.pixels.begin(), png.pixels.end()));
}

// Anything in the file that varies from one write to the next, such as a time stamp, would break
// this.
TEST_F(PngWriterTest, SamePageGivesTheSameBytes) {
  ASSERT_TRUE(writePng((dir_ / "a.png").string(), page_));
  ASSERT_TRUE(writePng((dir_ / "b.png").string(), page_));
  EXPECT_EQ(bytesOf(dir_ / "a.png"), bytesOf(dir_ / "b.png"));
}

TEST_F(PngWriterTest, ReplacesAnOldFileAndLeavesNoTemporaryBehind) {
  const fs::path path = dir_ / "shot.png";
  // The stream is a temporary that ends with the statement, so the old contents are flushed and
  // the file is closed before writePng() runs.
  std::ofstream(path) << "old";
  ASSERT_TRUE(writePng(path.string(), page_));
  EXPECT_TRUE(decode(path).ok);
  EXPECT_EQ(filesInDir(), std::vector<fs::path>{path});
}

TEST_F(PngWriterTest, FailureReturnsFalseAndWritesNothing) {
  // The parent directory does not exist and must not be created either: the listing at the end
  // would show it.
  EXPECT_FALSE(writePng((dir_ / "missing" / "shot.png").string(), page_));
  // A directory in the way: the picture cannot take its name, and the directory stays.
  fs::create_directory(dir_ / "taken.png");
  EXPECT_FALSE(writePng((dir_ / "taken.png").string(), page_));
  EXPECT_TRUE(fs::is_directory(dir_ / "taken.png"));
  EXPECT_EQ(filesInDir(), std::vector<fs::path>{dir_ / "taken.png"});
}

}  // namespace
}  // namespace platform
