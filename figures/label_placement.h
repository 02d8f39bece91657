#pragma once

#include <span>
#include <string>
#include <vector>

#include "figures/figure.h"
#include "figures/figure_text.h"
#include "figures/polyline_thinning.h"

namespace figures {

// A label that belongs to a point of the plot: its text, the point, and the box it takes where
// it sits unmoved.
struct LabelRequest {
  std::string text;
  PagePoint anchor;
  Box preferred;
  Rgb colour;
};

// Where a label goes; a label moved away from its point gets a leader line to it.
struct PlacedLabel {
  std::string text;
  PagePoint anchor;
  Box box;
  Rgb colour;
  bool leader = false;
};

// Places labels in turn so that no two overlap, none overlaps a taken box (the legend, the marks'
// symbols) and all stay inside the frame: each where it prefers to sit when that is free,
// otherwise at the nearest free place around its point that covers the fewest curve points
// (ink), with a leader line. Labels of equal text at one spot are merged into one. When no free
// place is left a label takes the one that overlaps least.
std::vector<PlacedLabel> placeLabels(std::span<const LabelRequest> requests, const Box& frame,
                                     std::vector<Box> taken, std::span<const PagePoint> ink);

}  // namespace figures
