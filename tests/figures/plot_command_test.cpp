// lbtrough plot on the sample records: the files it writes are read back (the SVG by an XML
// parser, the PDF rendered by pdftoppm, the PNG decoded) and the curve is looked for where the
// figure's axes put its points.
#include "figures/plot_command.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "figures/figure_axis.h"
#include "figures/figure_layout.h"
#include "figures/figure_options.h"
#include "figures/figure_output.h"
#include "figures/modulus_command.h"
#include "figures/record_figure.h"
#include "figures/record_loading.h"
#include "tests/figures/png_image.h"
#include "tests/support/curve_files.h"
#include "tests/support/program_run.h"

namespace figures {
namespace {

using figures_test::PngImage;
using figures_test::readPng;

const std::string kSamples = LBTROUGH_SAMPLES;
const std::string kStearic = kSamples + "/STEARIC.ISO";
const std::string kArachid = kSamples + "/ARACHID.TXT";
// Darker than this is ink; the curve's centre line is far darker.
constexpr int kInk = 250;

// The failed load is reported with EXPECT because the fatal ASSERT macros only work in functions
// that return void. The record is added even then, so the result has the length and order of the
// paths.
std::vector<LoadedRecord> loaded(const std::vector<std::string>& paths) {
  std::vector<LoadedRecord> records;
  for (const std::string& path : paths) {
    LoadedRecord record;
    EXPECT_FALSE(loadRecord(path, record)) << path;
    records.push_back(std::move(record));
  }
  return records;
}

// The share of a series' points at which the image is inked, scale pixels per point.
double inkedShare(const PngImage& image, const Figure& figure, const Series& series, double scale) {
  // Only the first panel is looked at, so this suits figures with a single y quantity. The figure
  // must be built from the same request as the image, or the points map to other places on the
  // page.
  const Box frame = layoutFor(figure).panels[0];
  int inked = 0;
  for (const PlotPoint& p : series.points) {
    const double x = pageX(frame, figure.x, p.x) * scale;
    // pageX and pageY give points of 1/72 inch, and scale turns them into pixels: at 150 dpi it is
    // 150 / 72, about 2.08.
    const double y = pageY(frame, figure.panels[0].y, p.y) * scale;
    if (image.darknessNear(x, y, 1) > kInk) ++inked;
  }
  // A series without points gives 0 / 0, which is not a number and fails both the equality and the
  // greater-than checks of the callers.
  return static_cast<double>(inked) / static_cast<double>(series.points.size());
}

class PlotCommand : public testing::Test {
 protected:
  // The command reports on one stream only and its result is the file it writes. The stream is
  // emptied so that each run is judged by its own messages.
  int run(std::vector<std::string> args) {
    err.str("");
    return runPlotCommand(args, err);
  }
  // Only builds the name and creates nothing, so it serves for output files and for records that
  // are meant to be missing.
  std::string path(const std::string& name) const { return (folder / name).string(); }

  // Every test gets a new fixture and with it a new folder, so tests can use the same file names
  // without meeting each other's output.
  test_support::TempFolder folder;
  std::ostringstream err;
};

TEST_F(PlotCommand, DrawsAPngOfTheAskedSizeAndResolutionWithTheCurveWhereItsPointsMap) {
  ASSERT_EQ(run({kStearic, "-o", path("s.png"), "--size", "100x80", "--dpi", "150"}), 0)
      << err.str();
  const std::optional<PngImage> image = readPng(path("s.png"));
  ASSERT_TRUE(image);
  // 100 mm / 25.4 × 150 is 590.55 and 80 mm gives 472.44, so the size in pixels is rounded to the
  // nearest whole number.
  EXPECT_EQ(image->width, 591);
  EXPECT_EQ(image->height, 472);
  ASSERT_TRUE(image->dpi);
  // 150 dpi is 5905.5 dots per metre. Stored as 5906 it reads back as 150.012, which is why the
  // comparison needs a tolerance.
  EXPECT_NEAR(*image->dpi, 150, 0.05);  // pHYs holds whole dots per metre

  // Repeats the size given on the command line, because the page positions computed from this
  // figure are used to find the curve in the image.
  FigureRequest request;
  request.widthMm = 100;
  request.heightMm = 80;
  const Figure figure = buildFigure(loaded({kStearic}), request);
  ASSERT_EQ(figure.panels[0].series.size(), 1u);
  EXPECT_EQ(inkedShare(*image, figure, figure.panels[0].series[0], 150 / 72.0), 1.0);
  // Far from the curve the page is white: above the flat start at 40 Å², and at 35 mN/m to the
  // right of the steep rise.
  const Box layout = layoutFor(figure).panels[0];
  const double scale = 150 / 72.0;
  EXPECT_EQ(image->darknessNear(pageX(layout, figure.x, 40) * scale,
                                pageY(layout, figure.panels[0].y, 20) * scale, 3),
            0);
  EXPECT_EQ(image->darknessNear(pageX(layout, figure.x, 30) * scale,
                                pageY(layout, figure.panels[0].y, 35) * scale, 3),
            0);
}

TEST_F(PlotCommand, OverlaysSeveralRecordsEachInItsColour) {
  ASSERT_EQ(run({kStearic, kArachid, "-o", path("two.png"), "--dpi", "200"}), 0) << err.str();
  const std::optional<PngImage> image = readPng(path("two.png"));
  ASSERT_TRUE(image);
  // The default request stands for a command line without drawing options. If a default of the
  // command and one of FigureRequest part ways, the points are looked for in the wrong place.
  const Figure figure = buildFigure(loaded({kStearic, kArachid}), FigureRequest{});
  ASSERT_EQ(figure.panels[0].series.size(), 2u);
  EXPECT_EQ(figure.panels[0].series[1].name, "ARACHID.TXT");
  const double scale = 200 / 72.0;
  for (const Series& series : figure.panels[0].series)
    EXPECT_GT(inkedShare(*image, figure, series, scale), 0.99) << series.name;
  // The text import's curve is the palette's blue where it rises alone (at 30 mN/m).
  const Box layout = layoutFor(figure).panels[0];
  // Takes the first point at or above 30 mN/m and relies on the record reaching that pressure,
  // since the result of the search is dereferenced at once.
  const auto& p = *std::find_if(figure.panels[0].series[1].points.begin(),
                                figure.panels[0].series[1].points.end(),
                                [](const PlotPoint& q) { return q.y >= 30; });
  const int x = static_cast<int>(pageX(layout, figure.x, p.x) * scale);
  const int y = static_cast<int>(pageY(layout, figure.panels[0].y, p.y) * scale);
  // The image holds three bytes per pixel, row after row without padding. In an image 10 pixels
  // wide, x = 2 and y = 1 start at byte (10 + 2) × 3 = 36.
  const std::size_t at = (static_cast<std::size_t>(y) * image->width + x) * 3;
  // Black, grey and white have equal red and blue, so a margin of 60 is met only by a pixel that
  // is clearly blue, not by the frame, the text or the empty page.
  EXPECT_GT(image->rgb[at + 2], image->rgb[at] + 60) << "not blue at " << x << "," << y;
}

TEST_F(PlotCommand, DrawsNamesLabelsAndTitlesThatAreNotUtf8) {
  // The literal is split because a hexadecimal escape takes every hex digit that follows: written
  // in one piece, the A would become part of the escape.
  const std::string latin1 = path(
      "ST\xE9"
      "A.ISO");
  std::filesystem::copy_file(kStearic, latin1);
  // The extension of the output picks the format, so one loop sends the same Latin-1 file name and
  // title through all three writers.
  for (const char* format : {"l.png", "l.svg", "l.pdf"}) {
    ASSERT_EQ(run({latin1, kArachid, "-o", path(format), "--dpi", "30", "--title", "Caf\xE9"}), 0)
        << format << ": " << err.str();
  }
  EXPECT_TRUE(readPng(path("l.png")));
  // Here the bad byte comes from a label instead of the file name. Two records need two labels, as
  // a different number is refused.
  ASSERT_EQ(run({latin1, kArachid, "-o", path("m.png"), "--dpi", "30", "--label", "caf\xE9",
                 "--label", "b"}),
            0)
      << err.str();
}

// The attribute of an element, or "".
std::string attribute(xmlNode* node, const char* name) {
  // xmlGetProp returns a newly allocated string that the caller must release with xmlFree, so the
  // text is copied before that.
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  if (value == nullptr) return "";
  std::string text(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return text;
}

void collectCurvePaths(xmlNode* node, std::vector<std::string>& paths) {
  // Goes along the siblings in the loop and down to the children by recursion, so paths at any
  // depth are found, in document order. Starting at the root is enough.
  for (; node != nullptr; node = node->next) {
    // Curves are told from other paths by their stroke width of 0.9, the width used when
    // --line-width is not given. The semicolon in the searched text keeps out longer numbers such
    // as 0.95. If the default width changes, this text must follow.
    if (node->type == XML_ELEMENT_NODE &&
        xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>("path")) == 0 &&
        attribute(node, "style").find("stroke-width:0.9;") != std::string::npos)
      paths.push_back(attribute(node, "d"));
    collectCurvePaths(node->children, paths);
  }
}

TEST_F(PlotCommand, WritesValidSvgWhoseCurveRunsThroughThePoints) {
  // The title holds characters that XML reserves. Unless the writer escapes them, the parser below
  // rejects the file.
  ASSERT_EQ(run({kStearic, "-o", path("s.svg"), "--title", "Stearic acid & <water>"}), 0)
      << err.str();
  const std::string text = folder.read("s.svg");
  // The network is barred from the parser, so the file must be readable on its own.
  xmlDoc* doc =
      xmlReadMemory(text.data(), static_cast<int>(text.size()), "s.svg", nullptr, XML_PARSE_NONET);
  ASSERT_NE(doc, nullptr) << "not well-formed XML";
  xmlNode* root = xmlDocGetRootElement(doc);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(root->name)), "svg");
  const std::string width = attribute(root, "width");
  const std::string height = attribute(root, "height");
  // std::stod stops at the unit, so a text such as 340.157pt reads as 340.157. Divided by the
  // points per millimetre that is 120, the default width, and the height comes to 90 in the same
  // way.
  EXPECT_NEAR(std::stod(width) / kPointsPerMm, 120, 0.01) << width;
  EXPECT_NEAR(std::stod(height) / kPointsPerMm, 90, 0.01) << height;
  EXPECT_TRUE(width.ends_with("pt")) << width;

  std::vector<std::string> paths;
  collectCurvePaths(root, paths);
  // The tree can go now because the attributes were copied into strings. The root pointer must not
  // be used after this.
  xmlFreeDoc(doc);
  // One isotherm is one unbroken path. A second match would mean that something else is drawn at
  // the curve's width.
  ASSERT_EQ(paths.size(), 1u);
  FigureRequest request;
  // The figure gets the same title as the file, so that both are laid out from the same request.
  request.title = "Stearic acid & <water>";
  const Figure figure = buildFigure(loaded({kStearic}), request);
  const Box layout = layoutFor(figure).panels[0];
  std::istringstream d(paths[0]);
  char command = 0;
  double x = 0, y = 0;
  // The path data is a letter followed by two numbers, again and again. Extraction skips the
  // spaces, so the first round reads the move to the curve's start.
  d >> command >> x >> y;
  EXPECT_EQ(command, 'M');
  EXPECT_NEAR(x, pageX(layout, figure.x, figure.panels[0].series[0].points.front().x), 0.01);
  EXPECT_NEAR(y, pageY(layout, figure.panels[0].y, figure.panels[0].series[0].points.front().y),
              0.01);
  // Counts the drawing steps after the initial move and ends when no further letter with two
  // numbers can be read.
  std::size_t segments = 0;
  while (d >> command >> x >> y) ++segments;
  EXPECT_GT(segments, 100u);
}

TEST_F(PlotCommand, WritesAPdfThatRendersWithTheCurveWhereItsPointsMap) {
  ASSERT_EQ(run({kStearic, "-o", path("s.pdf")}), 0) << err.str();
  EXPECT_EQ(folder.read("s.pdf").rfind("%PDF-", 0), 0u);
  // The paths are quoted for the shell. With -singlefile the image is named page.png without a
  // page number, and the tool's messages go to a file that is shown if it fails.
  const std::string command = "pdftoppm -r 144 -png -singlefile '" + path("s.pdf") + "' '" +
                              path("page") + "' 2> '" + path("pdftoppm.txt") + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << folder.read("pdftoppm.txt");
  const std::optional<PngImage> page = readPng(path("page.png"));
  ASSERT_TRUE(page);
  // 120 mm at 144 dpi is 680.3 pixels and 90 mm is 510.2. One pixel of tolerance covers whichever
  // way the renderer rounds.
  EXPECT_NEAR(page->width, 120 / 25.4 * 144, 1);
  EXPECT_NEAR(page->height, 90 / 25.4 * 144, 1);
  const Figure figure = buildFigure(loaded({kStearic}), FigureRequest{});
  // 144 dpi is exactly 2 pixels per point of 1/72 inch.
  EXPECT_EQ(inkedShare(*page, figure, figure.panels[0].series[0], 2.0), 1.0);
}

// The stored analyses of the sample: an Ax line reaching Π = 0 at Ax, a collapse and two marked
// points, all over the A–Π curve only.
TEST_F(PlotCommand, DrawsTheStoredAnalysesOnAnAreaPressureFigure) {
  const std::vector<LoadedRecord> records = loaded({kStearic});
  const Figure figure = buildFigure(records, FigureRequest{});
  ASSERT_EQ(figure.panels[0].axLines.size(), 1u);
  // The expected foot of the line is the stored result of the record's first Ax entry, so the
  // figure must show the saved analysis.
  EXPECT_NEAR(figure.panels[0].axLines[0].ax, records[0].curve->axList.first().result1, 1e-4);
  EXPECT_EQ(figure.panels[0].axLines[0].to.y, 0);
  EXPECT_EQ(figure.panels[0].axLines[0].from.x, 21);
  // The collapse comes first and the marked points follow with their numbers counted from 1, so
  // the last of the three marks carries number 2.
  ASSERT_EQ(figure.panels[0].marks.size(), 3u);
  EXPECT_EQ(figure.panels[0].marks[0].kind, MarkKind::collapse);
  // The comparison is exact and PlotPoint holds doubles, so the f suffix matters: 56.08f widened
  // to double is not the same number as 56.08.
  EXPECT_EQ(figure.panels[0].marks[0].at, (PlotPoint{19.75f, 56.08f}));
  EXPECT_EQ(figure.panels[0].marks[2].number, 2);

  ASSERT_EQ(run({kStearic, "-o", path("s.png"), "--dpi", "100"}), 0) << err.str();
  const std::optional<PngImage> image = readPng(path("s.png"));
  ASSERT_TRUE(image);
  const Box layout = layoutFor(figure).panels[0];
  const double scale = 100 / 72.0;
  // The dashed line's foot, left of the curve at Π = 0.
  EXPECT_GT(image->darknessNear(pageX(layout, figure.x, figure.panels[0].axLines[0].ax) * scale,
                                pageY(layout, figure.panels[0].y, 0.7) * scale, 1),
            kInk);

  FigureRequest request;
  // With trough area on the y axis the stored analyses have no place, since their coordinates are
  // an area per molecule and a pressure. The same records must then give neither lines nor marks.
  request.y = {PlotQuantity::troughArea};
  const Figure other = buildFigure(records, request);
  EXPECT_TRUE(other.panels[0].axLines.empty());
  EXPECT_TRUE(other.panels[0].marks.empty());
}

TEST_F(PlotCommand, DrawsTheModulusTheModulusCommandComputes) {
  std::ostringstream out, modulusErr;
  // Neither command is given --smooth, so both work on the unsmoothed record and their numbers can
  // be compared point by point.
  ASSERT_EQ(runModulusCommand({kStearic, "-o", path("m.tsv")}, out, modulusErr), 0);
  ASSERT_EQ(run({kStearic, "--y", "modulus", "-o", path("m.png"), "--dpi", "200"}), 0) << err.str();
  FigureRequest request;
  request.y = {PlotQuantity::modulus};
  const Figure figure = buildFigure(loaded({kStearic}), request);
  EXPECT_EQ(figure.panels[0].yTitle, "Cs⁻¹, mN/m");

  std::istringstream table(folder.read("m.tsv"));
  std::string line;
  // The first line is the header and is dropped, as it would not parse as numbers.
  std::getline(table, line);
  Series fromTable;
  while (std::getline(table, line)) {
    double a = 0, p = 0, modulus = 0;
    // The pressure is read only to reach the third column. Fewer than three numbers in a line is a
    // fatal failure, so no half-read point gets into the series.
    ASSERT_EQ(std::sscanf(line.c_str(), "%lf\t%lf\t%lf", &a, &p, &modulus), 3) << line;
    fromTable.points.push_back({a, modulus});
  }
  // Must hold before the loop below, which uses one index for both series.
  ASSERT_EQ(fromTable.points.size(), figure.panels[0].series[0].points.size());
  for (std::size_t i = 0; i < fromTable.points.size(); ++i) {
    // The table went through text, so the values are compared as floats, with the few units in the
    // last place that this macro allows.
    EXPECT_FLOAT_EQ(fromTable.points[i].x, figure.panels[0].series[0].points[i].x);
    EXPECT_FLOAT_EQ(fromTable.points[i].y, figure.panels[0].series[0].points[i].y);
  }
  const std::optional<PngImage> image = readPng(path("m.png"));
  ASSERT_TRUE(image);
  // The points looked for are those read from the table, placed with the figure's axes. This ties
  // the drawn image to the other command's output and not just to buildFigure.
  EXPECT_EQ(inkedShare(*image, figure, fromTable, 200 / 72.0), 1.0);
}

TEST_F(PlotCommand, LeavesOutRecordsItCannotDrawAndSaysSo) {
  // The only record has no modulus, so nothing is left to draw. The exit code is 1 and no empty
  // figure may be left behind.
  ASSERT_EQ(run({kSamples + "/DIPS.DPS", "--y", "modulus", "-o", path("none.png")}), 1);
  EXPECT_NE(err.str().find("DIPS.DPS: not an isotherm"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("nothing to draw"), std::string::npos) << err.str();
  EXPECT_FALSE(folder.exists("none.png"));

  // With one good record left the figure is written all the same, yet the exit code is 1 so that a
  // script notices the missing one.
  ASSERT_EQ(run({path("GONE.ISO"), kStearic, "-o", path("one.png")}), 1);
  EXPECT_NE(err.str().find("GONE.ISO: "), std::string::npos) << err.str();
  EXPECT_TRUE(readPng(path("one.png")));
}

TEST_F(PlotCommand, RefusesAPngTooLargeToDraw) {
  // 300 mm at 2400 dpi is 28346 pixels a side, about 800 million in all. Each option is acceptable
  // by itself, so the answer is 1 for a failed drawing and not 2 for a wrong command line.
  ASSERT_EQ(run({kStearic, "-o", path("huge.png"), "--dpi", "2400", "--size", "300x300"}), 1);
  EXPECT_NE(err.str().find("too large"), std::string::npos) << err.str();
  EXPECT_FALSE(folder.exists("huge.png"));
}

TEST_F(PlotCommand, PicksTheAxesOfTheRecordsKindAsAGraphWindowDoes) {
  // The same record fails when the modulus is asked for, but is drawn when no axes are named.
  ASSERT_EQ(run({kSamples + "/DIPS.DPS", "-o", path("d.svg")}), 0) << err.str();
  FigureRequest request;
  request.x = PlotQuantity::time;
  request.y = {PlotQuantity::troughArea};
  const Figure figure = buildFigure(loaded({kSamples + "/DIPS.DPS"}), request);
  EXPECT_EQ(figure.xTitle, "t, s");
  EXPECT_EQ(figure.panels[0].yTitle, "S, cm²");
  // The axes come from the program's step rule over the drawn values.
  double low = 1e9, high = -1e9;
  // The limits start far outside the data, so the first point replaces both and the rest widen the
  // range.
  for (const PlotPoint& p : figure.panels[0].series[0].points)
    low = std::min(low, p.x), high = std::max(high, p.x);
  const Box layout = layoutFor(figure).panels[0];
  // The third argument is the panel's width counted in steps of 12 mm: a panel 96 mm wide would
  // pass 8. The fitted axis must be the same for the same range, width and start rule.
  EXPECT_EQ(figure.x,
            fitAxis(low, high, layout.width() / (12 * kPointsPerMm), AxisStart::fromData));
}

struct BadLine {
  std::string name;
  std::vector<std::string> args;
};

void PrintTo(const BadLine& c, std::ostream* os) {
  *os << c.name;
}

class PlotCommandLine : public testing::TestWithParam<BadLine> {};

TEST_P(PlotCommandLine, IsRefusedWithTheUsage) {
  std::ostringstream err;
  // The code 2 stands for a line refused with the usage text, as against 1 for a record or figure
  // that fails later.
  EXPECT_EQ(runPlotCommand(GetParam().args, err), 2);
  EXPECT_NE(err.str().find("usage: lbtrough plot"), std::string::npos) << err.str();
}

// Several lines are wrong only in combination: one label for two records, two labels for one, or
// three pairs of limits for two panels. The others hold a value outside its range or form, such as
// 10 dpi, where 30 is accepted in a test above.
INSTANTIATE_TEST_SUITE_P(
    Lines, PlotCommandLine,
    testing::Values(BadLine{"no_output", {"A.ISO"}}, BadLine{"no_file", {"-o", "a.png"}},
                    BadLine{"unknown_format", {"A.ISO", "-o", "a.gif"}},
                    BadLine{"modulus_on_x", {"A.ISO", "-o", "a.png", "--x", "modulus"}},
                    BadLine{"time_on_y", {"A.ISO", "-o", "a.png", "--y", "T"}},
                    BadLine{"dpi_too_low", {"A.ISO", "-o", "a.png", "--dpi", "10"}},
                    BadLine{"dpi_not_whole", {"A.ISO", "-o", "a.png", "--dpi", "300.5"}},
                    BadLine{"size_too_small", {"A.ISO", "-o", "a.png", "--size", "5x5"}},
                    BadLine{"size_without_height", {"A.ISO", "-o", "a.png", "--size", "120"}},
                    BadLine{"smooth_even", {"A.ISO", "-o", "a.png", "--smooth", "6"}},
                    BadLine{"title_missing", {"A.ISO", "-o", "a.png", "--title"}},
                    BadLine{"fewer_labels", {"A.ISO", "B.ISO", "-o", "a.png", "--label", "a"}},
                    BadLine{"more_labels",
                            {"A.ISO", "-o", "a.png", "--label", "a", "--label", "b"}},
                    BadLine{"legend_place", {"A.ISO", "-o", "a.png", "--legend", "top"}},
                    BadLine{"style", {"A.ISO", "-o", "a.png", "--style", "dots"}},
                    BadLine{"xlim_reversed", {"A.ISO", "-o", "a.png", "--xlim", "50,10"}},
                    BadLine{"xlim_one_value", {"A.ISO", "-o", "a.png", "--xlim", "10"}},
                    BadLine{"ylim_text", {"A.ISO", "-o", "a.png", "--ylim", "0,ten"}},
                    BadLine{"ylim_more_than_panels",
                            {"A.ISO", "-o", "a.png", "--y", "pi,modulus", "--ylim", "0,1;0,2;0,3"}},
                    BadLine{"y_list_with_time", {"A.ISO", "-o", "a.png", "--y", "pi,T"}},
                    BadLine{"font_size_zero", {"A.ISO", "-o", "a.png", "--font-size", "0"}},
                    BadLine{"line_width_huge", {"A.ISO", "-o", "a.png", "--line-width", "50"}}),
    [](const auto& info) { return info.param.name; });

struct SizeCase {
  std::string name;
  std::string text;
  double width;
  double height;
};

void PrintTo(const SizeCase& c, std::ostream* os) {
  *os << c.name;
}

class FigureSize : public testing::TestWithParam<SizeCase> {};

TEST_P(FigureSize, IsReadInMillimetres) {
  // Both start at 0, which no case expects, so a call that returns true without setting them is
  // caught.
  double w = 0, h = 0;
  ASSERT_TRUE(parseFigureSize(GetParam().text, w, h));
  EXPECT_EQ(w, GetParam().width);
  EXPECT_EQ(h, GetParam().height);
}

// The multiplication sign takes two bytes in UTF-8 where the letter x takes one, so the
// separator's length must not be assumed. The unit at the end is optional.
INSTANTIATE_TEST_SUITE_P(Sizes, FigureSize,
                         testing::Values(SizeCase{"letter_x", "120x90", 120, 90},
                                         SizeCase{"times_sign", "85×60", 85, 60},
                                         SizeCase{"with_unit", "85.5x60mm", 85.5, 60}),
                         [](const auto& info) { return info.param.name; });

// A point marked at Π = 0 (the lift-off) is a stored result like any other and is marked.
TEST_F(PlotCommand, MarksAPointStoredAtZeroPressure) {
  // The record is made here and written to the folder with its analyses changed by the function
  // passed in, then loaded like any other file.
  test_support::writeCurveFile(folder, "LIFT.ISO", curve::CurveKind::ISO,
                               test_support::isothermPoints(), [](curve::Curve& curve) {
                                 analysis::ResultEntry& first = curve.pointsList.first();
                                 first.point1X = 100, first.point1Y = 0;
                                 // The list already has its first entry, so only the second is
                                 // appended. The reference to the first is used again below and
                                 // has to stay valid across this call.
                                 analysis::ResultEntry& second = curve.pointsList.appendEntry();
                                 second.point1X = 60, second.point1Y = 12.5f;
                                 // Both entries are flagged as holding a result, so a pressure of
                                 // 0 is a value of the point and not the sign of an unused entry.
                                 first.holdsResult = second.holdsResult = true;
                               });
  const Figure figure = buildFigure(loaded({path("LIFT.ISO")}), FigureRequest{});
  ASSERT_EQ(figure.panels[0].marks.size(), 2u);
  EXPECT_EQ(figure.panels[0].marks[0].at.y, 0);
}

}  // namespace
}  // namespace figures
