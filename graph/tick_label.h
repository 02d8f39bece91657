#pragma once

#include <string>

#include "curve/quantity_code.h"

namespace graph {

// The number text of a tick label: the value right-aligned in 5 characters, with no
// decimals when the step is 1 or more and two decimals otherwise, cut to 5 characters.
// The x axis removes the leading blanks, the y axis keeps them.
std::string tickNumberText(double value, double step);

// The texts of a coordinate readout in a field valueChars characters wide: valueText is
// what the field keeps (no decimals for time, three for trough area, two for the rest), shown is
// what is drawn (for time the formatTime text unless raw is set).
struct ReadoutTexts {
  std::string valueText;
  std::string shown;
  bool operator==(const ReadoutTexts&) const = default;
};
ReadoutTexts readoutTexts(double value, curve::QuantityCode code, bool raw, int valueChars,
                          char timeUnit);

}  // namespace graph
