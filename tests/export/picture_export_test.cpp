// The "pcx" command run in process on scripted input, writing into a host folder mapped as
// drive D:; the written picture is decoded here and compared with the print rendering.
#include "export/picture_export.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <optional>

#include "app/program.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "documents/curve_panels.h"
#include "export/picture_file_name.h"
#include "graph/curve_display.h"
#include "graph/curve_setup.h"
#include "graph/graph_session.h"
#include "graph/print_mode.h"
#include "graph/window_redraw.h"
#include "graph/window_switching.h"
#include "platform/palette.h"
#include "tests/platform/dos_temp_folder.h"
#include "tests/support/curve_builder.h"
#include "tests/support/script_machine.h"

namespace picture {
namespace {

using Page = platform::Page;

// The pixels of a full-screen 4-plane PCX file, or nothing when its header or data do not
// fit that layout.
std::unique_ptr<Page> decodePcx(const std::string& file) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(file[i]); };
  const auto word = [&](std::size_t i) { return byte(i) | (byte(i + 1) << 8); };
  if (file.size() < 128 || byte(0) != 10 || byte(2) != 1 || byte(3) != 1 || byte(65) != 4 ||
      word(8) != 639 || word(10) != 479 || word(66) != 80) {
    return nullptr;
  }
  auto page = std::make_unique<Page>();
  std::size_t at = 128;
  std::vector<std::uint8_t> line;
  for (int y = 0; y < 480; ++y) {
    line.clear();
    while (line.size() < 320) {
      if (at >= file.size()) return nullptr;
      std::uint8_t value = byte(at++);
      std::size_t count = 1;
      if (value >= 0xC0) {
        if (at >= file.size()) return nullptr;
        count = value - 0xC0u;
        value = byte(at++);
      }
      line.insert(line.end(), count, value);
    }
    if (line.size() != 320) return nullptr;
    for (int x = 0; x < 640; ++x) {
      int colour = 0;
      for (int plane = 0; plane < 4; ++plane) {
        const std::uint8_t bits = line[static_cast<std::size_t>(plane * 80 + x / 8)];
        if (bits & (0x80 >> (x % 8))) colour |= 1 << plane;
      }
      (*page)[static_cast<std::size_t>(y * 640 + x)] = static_cast<std::uint8_t>(colour);
    }
  }
  return at == file.size() ? std::move(page) : nullptr;
}

// The colour indices of a 640 × 480 PNG in the default palette, or nothing when it is not one.
std::unique_ptr<Page> decodePng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return nullptr;
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (image.width != 640 || image.height != 480 ||
      !png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr))
    return nullptr;
  auto page = std::make_unique<Page>();
  for (std::size_t i = 0; i < page->size(); ++i) {
    const std::uint32_t colour =
        0xFF000000u | rgb[3 * i] << 16 | rgb[3 * i + 1] << 8 | rgb[3 * i + 2];
    const auto* index =
        std::find(platform::kPaletteArgb.begin(), platform::kPaletteArgb.end(), colour);
    if (index == platform::kPaletteArgb.end()) return nullptr;
    (*page)[i] = static_cast<std::uint8_t>(index - platform::kPaletteArgb.begin());
  }
  return page;
}

class PictureExport : public ::testing::Test {
 protected:
  // Every shared part of the screens, fresh for each test.
  std::optional<app::Program> program_;
  void SetUp() override {
    program_.emplace();
    install("wait 1\n");
  }
  void TearDown() override { graph::disposeWindowList(); }

  void install(const std::string& script) {
    backend = &test_support::installScript(script);
    ASSERT_TRUE(platform::machine().files.mapDrive('D', folder.path()));
  }

  static curve::Curve& addCurve(const std::string& path) {
    graph::session().currentPath = path;
    curve::Curve& curve = graph::newWindowWithCurve();
    curve.fileName = path;
    curve.header.troughAreaRef = 200;
    test_support::fillPoints(curve, test_support::threePointIsotherm(),
                             graph::currentWindow()->xQuantity, graph::currentWindow()->yQuantity);
    documents::buildCurvePanels(curve);
    // A shown range with steps, so that the axes get ticks or grid lines.
    graph::GraphWindow& window = *graph::currentWindow();
    graph::session().viewRange = {50, 100, 0, 0};
    window.shownRange = window.autoRange = graph::session().viewRange;
    window.xStep = 20;
    window.yStep = 10;
    return curve;
  }

  // The screen the window gives in print rendering, with or without the grid.
  static std::unique_ptr<Page> printRendering(bool grid) {
    graph::session().printGrid = grid;
    std::unique_ptr<Page> page;
    {
      const graph::PrintMode printing;
      graph::hideChildWindows(*graph::currentCurve());
      graph::redrawWindow(*graph::currentWindow());
      page = std::make_unique<Page>(test_support::screen().page(0));
    }
    graph::redrawWindow(*graph::currentWindow());
    return page;
  }

  // Runs the command with the grid question answered by the key (Enter for Ok, Esc for
  // Cancel) and then the keys of later questions.
  void runExport(const std::string& answer, const std::string& later = "") {
    install("wait 50\nkey " + answer + "\nwait 100\n" + later);
    graph::redrawWindow(*graph::currentWindow());
    exportPicture();
  }

  static int at(int x, int y) { return test_support::screen().page(0)[y * 640 + x]; }

  platform::TempFolder folder;
  platform::ScriptBackend* backend = nullptr;
};

TEST_F(PictureExport, WritesThePrintRenderingNextToTheCurveFileAndRedrawsNormally) {
  for (const bool grid : {true, false}) {
    addCurve("D:\\S1.ISO");
    const std::unique_ptr<Page> expected = printRendering(grid);
    runExport(grid ? "Enter" : "Esc");
    EXPECT_FALSE(graph::session().printMode);
    EXPECT_EQ(graph::session().printGrid, grid);

    const std::unique_ptr<Page> written = decodePcx(folder.read("S1.PCX"));
    ASSERT_NE(written, nullptr) << grid;
    EXPECT_TRUE(*written == *expected) << "grid " << grid;
    EXPECT_EQ((*written)[0], platform::kWhite);
    // Its PNG twin beside it holds the same picture.
    const std::unique_ptr<Page> twin = decodePng((folder.path() / "S1.PNG").string());
    ASSERT_NE(twin, nullptr) << grid;
    EXPECT_TRUE(*twin == *expected) << "grid " << grid;
    // The window is back in its screen colours: a cyan plot area.
    EXPECT_EQ(at(300, 200), platform::kCyan);
    EXPECT_TRUE(backend->tones().empty());
    graph::disposeWindowList();
    graph::disposeWindowList();
  }
}

TEST_F(PictureExport, TheGridAnswerChangesThePicture) {
  addCurve("D:\\S1.ISO");
  runExport("Enter");
  const std::string withGrid = folder.read("S1.PCX");
  runExport("Esc");
  const std::string withTicks = folder.read("S1.PCX");
  EXPECT_TRUE(withGrid != withTicks);
}

TEST_F(PictureExport, ReplacesAnOldPictureWholly) {
  folder.write("S1.PCX", std::string(500000, 'x'));
  addCurve("D:\\S1.ISO");
  runExport("Enter");
  EXPECT_NE(decodePcx(folder.read("S1.PCX")), nullptr);
}

TEST_F(PictureExport, AFailedWriteIsReportedAndTheProgramGoesOn) {
  addCurve("D:\\GONE\\S1.ISO");
  // The second Enter closes the notice.
  runExport("Enter", "key Enter\nwait 100\n");
  EXPECT_FALSE(graph::session().printMode);
  EXPECT_EQ(backend->tones().size(), 1u);
  EXPECT_EQ(at(300, 200), platform::kCyan);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "GONE"));
}

TEST_F(PictureExport, ATwinThatCannotBeWrittenIsReportedAndThePcxStays) {
  // A folder where the PNG would go.
  std::filesystem::create_directories(folder.path() / "S1.PNG" / "X");
  addCurve("D:\\S1.ISO");
  runExport("Enter", "key Enter\nwait 100\n");
  EXPECT_NE(decodePcx(folder.read("S1.PCX")), nullptr);
  EXPECT_EQ(backend->tones().size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "S1.PNG" / "X"));
  EXPECT_EQ(at(300, 200), platform::kCyan);
}

struct NameCase {
  const char* curve;
  const char* picture;
};

TEST(PictureFileName, ReplacesTheCurveFilesExtension) {
  const NameCase cases[] = {
      {"C:\\DATA\\S1.ISO", "C:\\DATA\\S1.PCX"},
      {"D:\\RUN.2\\NOEXT", "D:\\RUN.2\\NOEXT.PCX"},
      {"A:S1.DPS", "A:S1.PCX"},
      {"S1.P_T", "S1.PCX"},
  };
  for (const NameCase& c : cases) EXPECT_EQ(pictureFileName(c.curve, ".PCX"), c.picture) << c.curve;
  EXPECT_EQ(pictureFileName("C:\\DATA\\S1.ISO", ".PNG"), "C:\\DATA\\S1.PNG");
  EXPECT_EQ(pictureFileName(std::string(300, 'A'), ".PCX").size(), 255u);
}

}  // namespace
}  // namespace picture
