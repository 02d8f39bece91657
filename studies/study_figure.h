#pragma once

#include <optional>
#include <string>
#include <vector>

#include "figures/figure.h"

namespace studies {

// A figure of the analysis commands: panels stacked over one x axis, their series and bands
// already styled. The axes are fitted over everything drawn, from zero where the values
// allow it.
figures::Figure studyFigure(std::string xTitle, std::vector<figures::Panel> panels);

// A series of the i-th palette colour, solid or dashed.
figures::Series paletteSeries(std::string name, std::vector<figures::PlotPoint> points,
                              std::size_t colour, bool dashed = false);

// Draws the figure into path (SVG, PDF or PNG at 300 dpi by the extension) through the safe
// write; the problem when it cannot be drawn or written.
std::optional<std::string> writeStudyFigure(const figures::Figure& figure, const std::string& path);

}  // namespace studies
