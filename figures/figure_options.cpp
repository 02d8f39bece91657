/*
 * Reads the figure options from the words of a command line into a FigureOptions. takeFigureOption
 * looks at one word at a time, fetches the value that follows when the option needs one, and hands
 * it to a small parser that checks syntax and range. Failures come back as text for the user, not
 * as exceptions of its own. The caller keeps the index and the options between calls, so an option
 * given later replaces an earlier one, except that labels add up.
 */
#include "figures/figure_options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace figures {

namespace {

// These limits are repeated as plain text in the messages of takeFigureOption, and the dpi ones in
// the usage text too, so a change here must be made there as well.
constexpr int kLowestDpi = 30;
constexpr int kHighestDpi = 2400;
constexpr double kSmallestMm = 20;
constexpr double kLargestMm = 1000;
constexpr double kSmallestFont = 4;
constexpr double kLargestFont = 30;
constexpr double kThinnestLine = 0.1;
constexpr double kThickestLine = 10;

struct NamedPlace {
  std::string_view name;
  LegendPlace place;
};
// The array size must match the number of entries: a spare slot would have an empty name and so
// match an empty value.
constexpr std::array<NamedPlace, 6> kPlaces{{
    {"best", LegendPlace::best},
    {"upper-right", LegendPlace::upperRight},
    {"upper-left", LegendPlace::upperLeft},
    {"lower-right", LegendPlace::lowerRight},
    {"lower-left", LegendPlace::lowerLeft},
    {"off", LegendPlace::off},
}};

struct NamedStyle {
  std::string_view name;
  DrawStyle style;
};
constexpr std::array<NamedStyle, 3> kStyles{{
    {"lines", DrawStyle::lines},
    {"markers", DrawStyle::markers},
    {"both", DrawStyle::both},
}};

// from_chars stops at the first character that does not fit, so "300x" is caught by the comparison
// of `end`. By then value already holds 300; do not use it after a false result.
bool parseWhole(const std::string& text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// A finite decimal number taking the whole text.
bool parseNumber(std::string_view text, double& value) {
  // strtod would consume nothing from an empty text and still end at its end, which the test below
  // would accept as 0.
  if (text.empty()) return false;
  // strtod needs a terminating zero, which a view into a longer text lacks: the "0" of "0,50" is
  // followed by the comma, not by an end.
  const std::string copy(text);
  char* end = nullptr;
  value = std::strtod(copy.c_str(), &end);
  return end == copy.c_str() + copy.size() && std::isfinite(value);
}

bool parseMm(std::string_view text, double& value) {
  return parseNumber(text, value) && value >= kSmallestMm && value <= kLargestMm;
}

// Parses into a local first, so a rejected text leaves the caller's value as it was.
bool parseInRange(const std::string& text, double low, double high, double& value) {
  double v = 0;
  if (!parseNumber(text, v) || v < low || v > high) return false;
  value = v;
  return true;
}

// Returns an empty string on success. "0,50;0,300" is cut at index 4 and gives two ranges;
// ";0,300" gives an empty entry and then a range, so positions keep matching panels. An empty text
// gives one empty entry. After a failure, out holds the entries read so far.
std::string parseYLimits(const std::string& text, std::vector<std::optional<AxisLimits>>& out) {
  out.clear();
  std::size_t from = 0;
  while (true) {
    const std::size_t cut = text.find(';', from);
    const std::string part = text.substr(from, cut == std::string::npos ? cut : cut - from);
    if (part.empty()) {
      out.emplace_back();
    } else if (const std::optional<AxisLimits> limits = parseLimits(part)) {
      out.push_back(limits);
    } else {
      return "--ylim wants MIN,MAX with MIN below MAX, one range per panel separated by ';'";
    }
    if (cut == std::string::npos) return "";
    from = cut + 1;
  }
}

}  // namespace

std::optional<AxisLimits> parseLimits(const std::string& text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos) return std::nullopt;
  AxisLimits limits;
  // The strict comparison also refuses "5,5", so limits returned from here never span zero.
  if (!parseNumber(std::string_view(text).substr(0, comma), limits.minimum) ||
      !parseNumber(std::string_view(text).substr(comma + 1), limits.maximum) ||
      !(limits.minimum < limits.maximum))
    return std::nullopt;
  return limits;
}

bool parseFigureSize(const std::string& text, double& widthMm, double& heightMm) {
  std::string_view rest = text;
  // Only an ending at the very end is dropped: "120x90mm" becomes "120x90", while "120mmx90mm"
  // fails because "120mm" is not a number.
  if (rest.ends_with("mm")) rest.remove_suffix(2);
  std::size_t cut = rest.find('x');
  std::size_t separator = 1;
  if (cut == std::string_view::npos) {
    cut = rest.find("×");
    // This sign can take more than one byte, so the second number starts after the literal's full
    // length.
    separator = std::string_view("×").size();
  }
  if (cut == std::string_view::npos) return false;
  double w = 0, h = 0;
  // Both sides must pass before either output is written, so the caller never gets half a size.
  if (!parseMm(rest.substr(0, cut), w) || !parseMm(rest.substr(cut + separator), h)) return false;
  widthMm = w;
  heightMm = h;
  return true;
}

OptionTaken takeFigureOption(const std::vector<std::string>& args, std::size_t& i,
                             FigureOptions& options) {
  const std::string& arg = args[i];
  FigureRequest& request = options.request;
  if (arg == "--mono") {
    request.mono = true;
    return {true, ""};
  }
  constexpr std::array<std::string_view, 10> kWithValue{
      "--dpi",   "--size",   "--title", "--xlim",      "--ylim",
      "--label", "--legend", "--style", "--font-size", "--line-width"};
  // Each name in the list needs its own branch below; without one, its value would be swallowed
  // and success reported. An unknown word leaves i and options untouched.
  if (std::ranges::find(kWithValue, arg) == kWithValue.end()) return {false, ""};
  if (i + 1 >= args.size()) return {true, arg + " needs a value"};
  // i now stands on the value, and the caller has to step past it. arg still refers to the
  // option's own word. The value is taken as it stands, even when it looks like an option:
  // "--title --mono" sets the title to "--mono".
  const std::string& value = args[++i];
  if (arg == "--dpi") {
    if (!parseWhole(value, options.dpi) || options.dpi < kLowestDpi || options.dpi > kHighestDpi)
      return {true, "--dpi wants a whole number from 30 to 2400"};
  } else if (arg == "--size") {
    if (!parseFigureSize(value, request.widthMm, request.heightMm))
      return {true, "--size wants WIDTHxHEIGHT in mm, each from 20 to 1000, for example 120x90"};
  } else if (arg == "--title") {
    request.title = value;
  } else if (arg == "--xlim") {
    request.xLimits = parseLimits(value);
    if (!request.xLimits) return {true, "--xlim wants MIN,MAX with MIN below MAX"};
  } else if (arg == "--ylim") {
    if (std::string problem = parseYLimits(value, options.yLimits); !problem.empty())
      return {true, problem};
  } else if (arg == "--label") {
    request.labels.push_back(value);
  } else if (arg == "--legend") {
    const auto named = std::ranges::find(kPlaces, value, &NamedPlace::name);
    if (named == kPlaces.end())
      return {true, "--legend wants best, upper-right, upper-left, lower-right, lower-left or off"};
    request.legend = named->place;
    // Set for every accepted place, "best" included, so an explicit choice can be told from the
    // default.
    request.legendAsked = true;
  } else if (arg == "--style") {
    const auto named = std::ranges::find(kStyles, value, &NamedStyle::name);
    if (named == kStyles.end()) return {true, "--style wants lines, markers or both"};
    request.style = named->style;
  } else if (arg == "--font-size") {
    if (!parseInRange(value, kSmallestFont, kLargestFont, request.fontSize))
      return {true, "--font-size wants points from 4 to 30"};
  } else if (arg == "--line-width") {
    if (!parseInRange(value, kThinnestLine, kThickestLine, request.lineWidth))
      return {true, "--line-width wants points from 0.1 to 10"};
  }
  return {true, ""};
}

const char* figureOptionsUsage() {
  return "  --dpi N              PNG resolution, 30 to 2400 (default 300)\n"
         "  --size WxH           page size in mm (default 120x90)\n"
         "  --title TEXT         a title above the plot\n"
         "  --xlim MIN,MAX       the x axis from MIN to MAX instead of fitted to the data\n"
         "  --ylim MIN,MAX       the same for the y axis; with stacked panels one range per\n"
         "                       panel from the top, separated by ';' (\"0,50;0,300\"); a\n"
         "                       single range is the top panel's, an empty one keeps the fit\n"
         "  --label TEXT         the legend text of a record: once per file, in file order\n"
         "                       (default the file names)\n"
         "  --legend PLACE       best (default), upper-right, upper-left, lower-right,\n"
         "                       lower-left or off\n"
         "  --style lines|markers|both  how the records are drawn (default lines)\n"
         "  --mono               black and white: solid, dashed, dotted and dash-dot lines,\n"
         "                       circle, square, triangle and diamond markers\n"
         "  --font-size PT       the size of the labels in points (default 7.5; titles a\n"
         "                       little larger)\n"
         "  --line-width PT      the width of the curves in points (default 0.9)\n";
}

}  // namespace figures
