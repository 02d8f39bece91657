#pragma once

#include <optional>
#include <string_view>

#include "graph/quantity.h"

namespace graph {

// The quantity an axis menu caption stands for, by what the caption contains: A, Π, ΠA, S,
// Time, "T, C", S/So and Π/Πo are tested in this order and the last match wins, so "ΠA" is
// the product and "Π/Πo" the ratio rather than Π. None for a caption that contains none.
std::optional<QuantityChoice> choiceOfCaption(std::string_view caption);

}  // namespace graph
