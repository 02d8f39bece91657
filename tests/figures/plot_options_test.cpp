// The options of lbtrough plot, each drawn to PDF, SVG and PNG and read back: the PDF's words
// (poppler) and rendering, the SVG's paths (libxml2), the PNG decoded.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "figures/figure_layout.h"
#include "figures/plot_command.h"
#include "figures/record_figure.h"
#include "tests/figures/figure_files.h"
#include "tests/figures/png_image.h"
#include "tests/support/program_run.h"

namespace figures {
namespace {

using figures_test::PdfWord;

// The path is joined by the compiler, which works only while the build defines LBTROUGH_SAMPLES as
// a string literal.
const std::string kStearic = LBTROUGH_SAMPLES "/STEARIC.ISO";
const std::string kArachid = LBTROUGH_SAMPLES "/ARACHID.TXT";
const std::string kCycles = LBTROUGH_SAMPLES "/CYCLES.HYS";

struct OptionCase {
  std::string name;
  std::vector<std::string> args;
  // Words the PDF shows, and words it must not show.
  std::vector<std::string> shown;
  // A text of several words has to be listed word by word, as with stearic and acid, because the
  // PDF is read back as single words.
  std::vector<std::string> absent;
};

void PrintTo(const OptionCase& c, std::ostream* os) {
  *os << c.name;
}

// Compares whole words, so punctuation counts: the axis title's Π is found only with the comma
// that follows it.
bool hasWord(const std::vector<PdfWord>& words, const std::string& text) {
  return std::ranges::any_of(words, [&](const PdfWord& w) { return w.text == text; });
}

class PlotOption : public testing::TestWithParam<OptionCase> {
 protected:
  int run(const std::string& output) {
    // Copies the case's arguments, since the parameter is constant and is used again for each
    // format. The output's extension decides what is written.
    std::vector<std::string> args = GetParam().args;
    args.insert(args.end(), {"-o", (folder / output).string(), "--dpi", "100"});
    err.str("");
    return runPlotCommand(args, err);
  }
  test_support::TempFolder folder;
  std::ostringstream err;
};

TEST_P(PlotOption, DrawsEveryFormatThatReadsBack) {
  ASSERT_EQ(run("f.pdf"), 0) << err.str();
  const std::vector<PdfWord> words =
      figures_test::pdfWords((folder / "f.pdf").string(), (folder / "f.html").string());
  ASSERT_FALSE(words.empty());
  for (const std::string& text : GetParam().shown) EXPECT_TRUE(hasWord(words, text)) << text;
  for (const std::string& text : GetParam().absent) EXPECT_FALSE(hasWord(words, text)) << text;
  // Compares each pair of words once, so n words take n(n−1)/2 checks. This is what catches tick
  // labels, titles and legend entries that run into each other under any of the options.
  for (std::size_t i = 0; i < words.size(); ++i)
    for (std::size_t j = i + 1; j < words.size(); ++j)
      EXPECT_FALSE(words[i].box.overlaps(words[j].box)) << words[i].text << " / " << words[j].text;
  // The rendering is written as page.png, the name that is read back in the next line.
  ASSERT_TRUE(figures_test::renderPdf((folder / "f.pdf").string(), (folder / "page").string(), 72));
  EXPECT_TRUE(figures_test::readPng((folder / "page.png").string()));

  ASSERT_EQ(run("f.svg"), 0) << err.str();
  std::vector<figures_test::SvgPath> paths;
  ASSERT_TRUE(figures_test::svgPaths(folder.read("f.svg"), paths));
  EXPECT_GE(paths.size(), 1u);

  ASSERT_EQ(run("f.png"), 0) << err.str();
  const auto image = figures_test::readPng((folder / "f.png").string());
  ASSERT_TRUE(image);
  // The width is checked for every case, so a case that sets --size has to keep the width at 120
  // mm, as 120x140 does.
  EXPECT_EQ(image->width, 472);  // 120 mm at 100 dpi
}

// Words in the last list show that an option took effect: with limits 0 to 35 the label 60 must
// vanish, and names must go when labels replace them or the legend is off. The comma after
// CYCLES.HYS belongs to the word, as its legend entries go on after the file name. Pi and MODULUS
// show that the quantities are read in any case of letters.
INSTANTIATE_TEST_SUITE_P(
    Options, PlotOption,
    testing::Values(
        OptionCase{"xlim", {kStearic, "--xlim", "15,45"}, {"15", "25", "35", "45"}, {}},
        OptionCase{"ylim", {kStearic, "--ylim", "0,35"}, {"35"}, {"60"}},
        // Wide x labels from the left corner on, under the lowest y label.
        OptionCase{"wide_x_labels",
                   {kStearic, "--xlim", "1000,1001", "--ylim", "0,60"},
                   {"1000.0", "0"},
                   {}},
        OptionCase{"labels",
                   {kStearic, kArachid, "--label", "stearic acid", "--label", "arachidic"},
                   {"stearic", "acid", "arachidic"},
                   {"STEARIC.ISO", "ARACHID.TXT"}},
        OptionCase{"label_of_one_record", {kStearic, "--label", "C18"}, {"C18"}, {}},
        OptionCase{"legend_upper_left",
                   {kStearic, kArachid, "--legend", "upper-left"},
                   {"STEARIC.ISO"},
                   {}},
        OptionCase{"legend_lower_right",
                   {kStearic, kArachid, "--legend", "lower-right"},
                   {"ARACHID.TXT"},
                   {}},
        OptionCase{"legend_off",
                   {kStearic, kArachid, "--legend", "off"},
                   {},
                   {"STEARIC.ISO", "ARACHID.TXT"}},
        OptionCase{"markers", {kStearic, kArachid, "--style", "markers"}, {"STEARIC.ISO"}, {}},
        OptionCase{"lines_and_markers", {kStearic, kCycles, "--style", "both"}, {}, {}},
        OptionCase{"mono", {kStearic, kArachid, kCycles, "--mono"}, {"CYCLES.HYS,"}, {}},
        OptionCase{"font_size", {kStearic, kArachid, "--font-size", "11"}, {"STEARIC.ISO"}, {}},
        OptionCase{"line_width", {kStearic, "--line-width", "2.5"}, {}, {}},
        OptionCase{"stacked",
                   {kStearic, kArachid, "--y", "Pi,modulus", "--size", "120x140"},
                   {"Π,", "mN/m"},
                   {}},
        OptionCase{"stacked_limits",
                   {kStearic, "--y", "pi,MODULUS", "--ylim", "0,60;0,300", "--size", "120x140"},
                   {"300", "60"},
                   {"400"}}),
    [](const auto& info) { return info.param.name; });

// A record that fails to load keeps its place in the list, so the series of a figure still match
// the order of the paths.
std::vector<LoadedRecord> loaded(const std::vector<std::string>& paths) {
  std::vector<LoadedRecord> records;
  for (const std::string& path : paths) {
    LoadedRecord record;
    EXPECT_FALSE(loadRecord(path, record)) << path;
    records.push_back(std::move(record));
  }
  return records;
}

// The style attribute of the SVG's curves (stroked, not a glyph, not the frame's 0.6 pt).
std::vector<std::string> curveStyles(const std::string& svg, const std::string& width) {
  // The width is compared as text, so the caller must spell it as the SVG does: 1.5 and not 1.50.
  std::vector<figures_test::SvgPath> paths;
  EXPECT_TRUE(figures_test::svgPaths(svg, paths));
  std::vector<std::string> styles;
  // Other strokes can have the curve's width. Asking for more than 20 line segments leaves the
  // short ones out, so the result has one style for each curve.
  for (const figures_test::SvgPath& path : paths)
    if (path.style.find("stroke-width:" + width + ";") != std::string::npos &&
        std::ranges::count(path.d, 'L') > 20)
      styles.push_back(path.style);
  return styles;
}

TEST(PlotStyles, MonoDrawsBlackLinesInTurnsOfPatterns) {
  test_support::TempFolder folder;
  std::ostringstream err;
  const std::string svg = (folder / "m.svg").string();
  // A width of 1.5 differs from the default of 0.9, so finding curves at that width also shows
  // that --line-width reached the drawing.
  ASSERT_EQ(runPlotCommand({kStearic, kArachid, "--mono", "--line-width", "1.5", "-o", svg}, err),
            0)
      << err.str();
  const std::vector<std::string> styles = curveStyles(folder.read("m.svg"), "1.5");
  ASSERT_EQ(styles.size(), 2u);
  for (const std::string& style : styles)
    EXPECT_NE(style.find("stroke:rgb(0%,0%,0%)"), std::string::npos) << style;
  // The turns start with the solid line. Only the second curve has a dash pattern, which is what
  // tells the two apart when both are black.
  EXPECT_EQ(styles[0].find("stroke-dasharray"), std::string::npos) << styles[0];
  EXPECT_NE(styles[1].find("stroke-dasharray"), std::string::npos) << styles[1];

  // In colour the same records are solid and coloured.
  ASSERT_EQ(runPlotCommand({kStearic, kArachid, "--line-width", "1.5", "-o", svg}, err), 0);
  // The second run overwrote the same file, so it is read again. The second curve is the one to
  // check, as it was dashed and black before.
  const std::vector<std::string> colour = curveStyles(folder.read("m.svg"), "1.5");
  ASSERT_EQ(colour.size(), 2u);
  EXPECT_EQ(colour[1].find("stroke:rgb(0%,0%,0%)"), std::string::npos) << colour[1];
  EXPECT_EQ(colour[1].find("stroke-dasharray"), std::string::npos) << colour[1];
}

TEST(PlotStyles, TheFontSizeSetsTheTextHeight) {
  test_support::TempFolder folder;
  std::ostringstream err;
  const std::string pdf = (folder / "f.pdf").string();
  for (const double size : {7.5, 14.0}) {
    // std::to_string writes 7.5 as 7.500000, so the option also has to accept trailing zeros.
    ASSERT_EQ(
        runPlotCommand({kStearic, kArachid, "--font-size", std::to_string(size), "-o", pdf}, err),
        0);
    const std::vector<PdfWord> words = figures_test::pdfWords(pdf, (folder / "f.html").string());
    // The legend entry is found by its whole text. It must be present before its box is measured.
    const auto legend = std::ranges::find(words, std::string("ARACHID.TXT"), &PdfWord::text);
    ASSERT_NE(legend, words.end());
    // The height of a word's box grows in proportion to the font size: 7.5 pt should give 8.73 ±
    // 0.375 and 14 pt 16.3 ± 0.7. The two ranges are far apart, so an ignored option fails for at
    // least one size.
    EXPECT_NEAR(legend->box.height(), 1.164 * size, 0.05 * size);
  }
}

TEST(StackedPanels, ShareTheXAxisAndTakeTheirOwnLimits) {
  FigureRequest request;
  request.y = {PlotQuantity::pressure, PlotQuantity::modulus};
  request.heightMm = 140;
  // One pair of limits for two panels is allowed. It goes to the first panel and the second keeps
  // the axis fitted to its data.
  request.yLimits = {AxisLimits{0, 60}};
  const Figure figure = buildFigure(loaded({kStearic, kArachid}), request);
  ASSERT_EQ(figure.panels.size(), 2u);
  EXPECT_EQ(figure.panels[0].yTitle, "Π, mN/m");
  EXPECT_EQ(figure.panels[1].yTitle, "Cs⁻¹, mN/m");
  EXPECT_EQ(figure.panels[0].y, (curve::AxisFit{0, 60, 10}));
  // The modulus keeps its fitted axis; its noise below zero is more than 2 % of its span.
  EXPECT_LT(figure.panels[1].y.minimum, 0);
  EXPECT_GE(figure.panels[1].y.maximum, 300);
  // The Ax line belongs to the pressure panel only. Of the two records just one contributes a
  // line.
  EXPECT_TRUE(figure.panels[0].axLines.size() == 1 && figure.panels[1].axLines.empty());

  const FigureLayout layout = layoutFor(figure);
  ASSERT_EQ(layout.panels.size(), 2u);
  // The edges must be equal and not just close, since both panels are read against one x axis.
  EXPECT_EQ(layout.panels[0].left, layout.panels[1].left);
  EXPECT_EQ(layout.panels[0].right, layout.panels[1].right);
  // Page positions grow downwards, so a bottom smaller than the next top means that the first
  // panel stands above the second with a gap between them.
  EXPECT_LT(layout.panels[0].bottom, layout.panels[1].top);

  test_support::TempFolder folder;
  std::ostringstream err;
  const std::string png = (folder / "s.png").string();
  // These options repeat the request built above, including the height of 140 mm. The layout
  // computed from that request is used to look up points in this image.
  ASSERT_EQ(runPlotCommand({kStearic, kArachid, "--y", "pi,modulus", "--ylim", "0,60", "--size",
                            "120x140", "--dpi", "150", "-o", png},
                           err),
            0)
      << err.str();
  const auto image = figures_test::readPng(png);
  ASSERT_TRUE(image);
  const double scale = 150 / 72.0;
  for (std::size_t p = 0; p < 2; ++p) {
    for (const Series& series : figure.panels[p].series) {
      int inked = 0;
      // Each point is mapped with the frame and y axis of its own panel and the x axis of the
      // whole figure. Using the first panel throughout would look for the modulus curve in the
      // wrong half of the page.
      for (const PlotPoint& point : series.points)
        if (image->darknessNear(pageX(layout.panels[p], figure.x, point.x) * scale,
                                pageY(layout.panels[p], figure.panels[p].y, point.y) * scale,
                                1) > 250)
          ++inked;
      EXPECT_GT(inked, 0.99 * static_cast<double>(series.points.size())) << p << series.name;
    }
  }
}

TEST(PlotAxes, AnOverlayOfAnIsothermAndCyclesStartsBothAxesAtZero) {
  const Figure figure = buildFigure(loaded({kStearic, kCycles}), FigureRequest{});
  EXPECT_EQ(figure.x.minimum, 0);
  EXPECT_EQ(figure.panels[0].y.minimum, 0);
  // The cycles are drawn as strokes, one legend entry per cycle beside the isotherm's.
  EXPECT_EQ(figure.panels[0].series.size(), 7u);
  // The member inLegend serves as the condition. It is set for one stroke of each cycle, so 1
  // isotherm and 3 cycles make 4 entries out of 7 series.
  EXPECT_EQ(std::ranges::count_if(figure.panels[0].series, &Series::inLegend), 4);
  // The request names no legend place, so buildFigure has to choose one itself when there are
  // several entries to tell apart.
  EXPECT_NE(figure.legend, LegendPlace::off);
}

}  // namespace
}  // namespace figures
