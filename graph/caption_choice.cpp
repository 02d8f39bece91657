/*
 * Finds the quantity of a menu caption by searching the caption for known names.
 */
#include "graph/caption_choice.h"

#include <array>
#include <utility>

#include "graph/quantity_captions.h"

namespace graph {

std::optional<QuantityChoice> choiceOfCaption(std::string_view caption) {
  static constexpr std::array<std::pair<std::string_view, QuantityChoice>, 8> kTests{{
      {"A", QuantityChoice::area},
      {kPiName, QuantityChoice::pressure},
      {kPiAreaName, QuantityChoice::pressureArea},
      {"S", QuantityChoice::troughArea},
      {"Time", QuantityChoice::time},
      {"T, C", QuantityChoice::temperature},
      {"S/So", QuantityChoice::relativeTroughArea},
      {kPiRatioName, QuantityChoice::relativePressure},
  }};
  std::optional<QuantityChoice> choice;
  // The loop must not stop at the first match: "S/So" contains "S" and is taken for the trough
  // area until its own, later entry overwrites that.
  for (const auto& [text, each] : kTests) {
    if (caption.find(text) != std::string_view::npos) choice = each;
  }
  return choice;
}

}  // namespace graph
