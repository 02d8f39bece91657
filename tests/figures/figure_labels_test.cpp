// Labels and marks of the figures as a reader of the files sees them: the words of the PDF
// (poppler's boxes) never overlap and the analyses' labels stay inside the plot, on records
// crowded with Ax, point and collapse entries and on overlays; and no mark of the SVG begins
// with a line from wherever the drawing was before.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "figures/figure_layout.h"
#include "figures/plot_command.h"
#include "figures/record_figure.h"
#include "files/curve_writer.h"
#include "files/record_file.h"
#include "tests/figures/figure_files.h"
#include "tests/support/program_run.h"

namespace figures {
namespace {

using figures_test::PdfWord;

const std::string kSamples = LBTROUGH_SAMPLES;

// STEARIC.ISO with its entries crowded: a second Ax fit a hair from the first, a copy of the
// first, a marked point 4 on point 1 and 3 beside it, and the collapse twice.
void writeCrowded(const test_support::TempFolder& folder) {
  std::unique_ptr<curve::Curve> curve;
  ASSERT_FALSE(files::readRecordFile(kSamples + "/STEARIC.ISO", "", curve));
  const analysis::ResultEntry ax = curve->axList.first();
  analysis::ResultEntry& near = curve->axList.appendEntry();
  near = ax;
  near.point1X = 24.2f, near.point1Y = 7.0f;
  curve->axList.appendEntry() = ax;
  const analysis::ResultEntry one = curve->pointsList.first();
  analysis::ResultEntry& three = curve->pointsList.appendEntry();
  three = one;
  three.point1X = 25.8f, three.point1Y = 0.7f;
  curve->pointsList.appendEntry() = one;
  curve->collapseList.appendEntry() = curve->collapseList.first();
  int number = 0;
  for (analysis::ResultEntry& entry : curve->pointsList) entry.number = ++number;
  const std::vector<std::uint8_t> bytes = files::curveFileBytes(*curve, curve::CurveKind::ISO);
  folder.write("CROWDED.ISO", std::string(bytes.begin(), bytes.end()));
}

struct LabelCase {
  std::string name;
  std::vector<std::string> files;  // in the test folder, or samples
  std::vector<std::string> extra;
};

void PrintTo(const LabelCase& c, std::ostream* os) {
  *os << c.name;
}

class FigureLabels : public testing::TestWithParam<LabelCase> {
 protected:
  test_support::TempFolder folder;
  std::string path(const std::string& name) const { return (folder / name).string(); }
  std::string fileOf(const std::string& name) const {
    return name == "CROWDED.ISO" ? path(name) : kSamples + "/" + name;
  }
};

TEST_P(FigureLabels, NeverOverlapAndStayInsideThePlot) {
  writeCrowded(folder);
  std::vector<std::string> args;
  std::vector<LoadedRecord> records;
  for (const std::string& name : GetParam().files) {
    args.push_back(fileOf(name));
    LoadedRecord record;
    ASSERT_FALSE(loadRecord(fileOf(name), record));
    records.push_back(std::move(record));
  }
  args.insert(args.end(), GetParam().extra.begin(), GetParam().extra.end());
  args.insert(args.end(), {"-o", path("f.pdf")});
  std::ostringstream err;
  ASSERT_EQ(runPlotCommand(args, err), 0) << err.str();
  const std::vector<PdfWord> words = figures_test::pdfWords(path("f.pdf"), path("f.html"));
  ASSERT_FALSE(words.empty());

  for (std::size_t i = 0; i < words.size(); ++i)
    for (std::size_t j = i + 1; j < words.size(); ++j)
      EXPECT_FALSE(words[i].box.overlaps(words[j].box))
          << '"' << words[i].text << "\" at " << words[i].box.left << "," << words[i].box.top
          << " and \"" << words[j].text << "\" at " << words[j].box.left << "," << words[j].box.top;

  FigureRequest request;
  for (std::size_t i = 0; i < GetParam().extra.size(); ++i)
    if (GetParam().extra[i] == "--font-size") request.fontSize = std::stod(GetParam().extra[i + 1]);
  const Figure figure = buildFigure(records, request);
  const Box frame = layoutFor(figure).panels[0];
  int ax = 0, collapse = 0;
  for (const PdfWord& word : words) {
    if (word.text != "Ax" && word.text != "collapse") continue;
    (word.text == "Ax" ? ax : collapse) += 1;
    EXPECT_TRUE(frame.contains(word.box))
        << word.text << " at " << word.box.left << "," << word.box.top << " leaves the plot "
        << frame.left << "," << frame.top << "," << frame.right << "," << frame.bottom;
  }
  // Equal labels at one spot are one label.
  const bool crowded = GetParam().files.front() == "CROWDED.ISO";
  EXPECT_EQ(ax, crowded ? 2 : 1);
  EXPECT_EQ(collapse, 1);
  // The numbers of marked points on one spot stay words of their own, never run into "14".
  const auto shown = [&](const std::string& text) {
    return std::ranges::count(words, text, &PdfWord::text);
  };
  for (const char* number : {"1", "2"}) EXPECT_GE(shown(number), 1) << number;
  if (crowded) {
    for (const char* number : {"3", "4"}) EXPECT_GE(shown(number), 1) << number;
    for (const char* joined : {"14", "41", "13", "31", "34", "43"}) EXPECT_EQ(shown(joined), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Figures, FigureLabels,
    testing::Values(LabelCase{"crowded_record", {"CROWDED.ISO"}, {}},
                    LabelCase{"crowded_large_font", {"CROWDED.ISO"}, {"--font-size", "11"}},
                    LabelCase{"crowded_overlay", {"CROWDED.ISO", "CYCLES.HYS", "ARACHID.TXT"}, {}},
                    LabelCase{"isotherm_over_cycles", {"STEARIC.ISO", "CYCLES.HYS"}, {}},
                    LabelCase{"small_page", {"CROWDED.ISO", "ARACHID.TXT"}, {"--size", "60x45"}}),
    [](const auto& info) { return info.param.name; });

TEST(FigureMarks, NoMarkOfTheSvgBeginsWithALineFromThePointBefore) {
  test_support::TempFolder folder;
  writeCrowded(folder);
  const std::string svg = (folder / "f.svg").string();
  std::ostringstream err;
  ASSERT_EQ(runPlotCommand({(folder / "CROWDED.ISO").string(), kSamples + "/ARACHID.TXT",
                            kSamples + "/CYCLES.HYS", "--style", "both", "-o", svg},
                           err),
            0)
      << err.str();
  std::vector<figures_test::SvgPath> paths;
  ASSERT_TRUE(figures_test::svgPaths(folder.read("f.svg"), paths));
  // A round mark (a marked point's dot, a circle marker) is arcs alone: within each piece of a
  // path that begins with a move, a curve segment never follows a straight one.
  int arcs = 0;
  for (const figures_test::SvgPath& path : paths) {
    std::istringstream d(path.d);
    std::string token;
    bool line = false;
    while (d >> token) {
      if (token == "M") line = false;
      if (token == "L") line = true;
      if (token == "C") {
        ++arcs;
        EXPECT_FALSE(line) << "a line runs into a mark: " << path.d.substr(0, 80);
        break;
      }
    }
  }
  EXPECT_GT(arcs, 10);
}

}  // namespace
}  // namespace figures
