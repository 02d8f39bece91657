#pragma once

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

}  // namespace studies
