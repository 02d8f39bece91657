#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "figures/record_figure.h"

namespace figures {

inline constexpr int kDefaultDpi = 300;

// The page and looks of a figure as the command line gives them; the figure commands share
// these options (--dpi, --size, --title, --xlim, --ylim, --label, --legend, --style, --mono,
// --font-size, --line-width) and their usage text, figureOptionsUsage.
struct FigureOptions {
  int dpi = kDefaultDpi;
  FigureRequest request;
  // --ylim as given: one range per panel, empty where a panel keeps its fitted axis.
  std::vector<std::optional<AxisLimits>> yLimits;
};

// The outcome of looking at one word of the command line.
struct OptionTaken {
  bool taken = false;
  // Set when the word is a figure option whose value cannot be understood.
  std::string problem;
};

// Takes args[i] when it is a figure option, with its value (i is moved onto the value).
OptionTaken takeFigureOption(const std::vector<std::string>& args, std::size_t& i,
                             FigureOptions& options);

// The lines of a usage text that describe the figure options.
const char* figureOptionsUsage();

// Reads "MIN,MAX" with MIN below MAX; none for anything else.
std::optional<AxisLimits> parseLimits(const std::string& text);

// Reads a size "W×H" or "WxH" in millimetres, with or without "mm"; false for anything else.
bool parseFigureSize(const std::string& text, double& widthMm, double& heightMm);

}  // namespace figures
