#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "figures/figure.h"
#include "files/output_guard.h"

namespace figures {

enum class FigureFormat { svg, pdf, png };

// The format a file name's extension names (".svg", ".pdf", ".png", letter case aside).
std::optional<FigureFormat> formatOfPath(std::string_view path);

// True when head, the start of a file, is the start of a figure file of that format.
bool isFigureFile(FigureFormat format, std::string_view head);
// The guard of a figure's file: never a record, and of the existing files only a figure of
// the format is replaced.
files::OutputGuard figureGuard(FigureFormat format);

// The size in pixels of a PNG of the figure at dpi dots per inch.
struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};
PixelSize pixelSize(double widthMm, double heightMm, int dpi);

// The figure as the bytes of a file: SVG (sizes in pt), PDF (one page), or a PNG of dpi dots
// per inch that records its resolution. Returns the problem when cairo cannot make it.
std::optional<std::string> renderFigure(const Figure& figure, FigureFormat format, int dpi,
                                        std::string& bytes);

// Draws the figure into the file at path in the format its name gives (PNG at dpi), through a
// new file that replaces an old one only once it is complete. Returns the problem, worded for
// the user, when the figure cannot be drawn or written.
std::optional<std::string> writeFigure(const Figure& figure, const std::string& path, int dpi);

}  // namespace figures
