/*
 * Formats modulus curves as text: a tab-separated table with the records side by side, and a
 * summary line for one record. Table cells use the shortest digits that restore a single, while
 * results in the summary get fixed decimals. Both number formatters write a decimal point first
 * and leave the swap to a comma to withMark. isModulusTable recognises what writeModulusTable
 * wrote by the last column title, so the two depend on the same title list.
 */
#include "figures/modulus_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "files/output_guard.h"

namespace figures {

namespace {

std::string withMark(std::string text, DecimalMark mark) {
  if (mark == DecimalMark::comma) std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

}  // namespace

std::string shortestText(double value, DecimalMark mark) {
  char text[32];
  // The cast to float decides the digits: a stored single 0.1 widened to double would otherwise
  // come out as 0.10000000149011612 instead of 0.1.
  const auto [end, error] = std::to_chars(text, text + sizeof text, static_cast<float>(value));
  if (error != std::errc()) return "";
  return withMark(std::string(text, end), mark);
}

// With 2 decimals the zero threshold is 0.005, so -0.004 is written 0.00 and not -0.00, while
// -0.006 keeps its sign as -0.01.
std::string fixedText(double value, int decimals, DecimalMark mark) {
  char text[64];
  // A value that rounds to zero is written without a sign.
  const double shown = std::fabs(value) < 0.5 * std::pow(10.0, -decimals) ? 0.0 : value;
  std::snprintf(text, sizeof text, "%.*f", decimals, shown);
  return withMark(text, mark);
}

bool isModulusTable(std::string_view head) {
  const std::optional<std::string_view> line = files::firstLineOf(head);
  // A record name stands before its title, never after it, so the ending is the same for one
  // record or several.
  return line && line->ends_with(kModulusTitles.back());
}

void writeModulusTable(std::ostream& out, std::span<const ModulusTable> tables, DecimalMark mark) {
  const bool named = tables.size() > 1;
  std::size_t rows = 0;
  for (std::size_t t = 0; t < tables.size(); ++t) {
    for (std::size_t c = 0; c < 3; ++c) {
      if (t > 0 || c > 0) out << '\t';
      if (named) out << tables[t].name << ' ';
      out << kModulusTitles[c];
    }
    rows = std::max(rows, tables[t].points.size());
  }
  out << '\n';
  for (std::size_t row = 0; row < rows; ++row) {
    for (std::size_t t = 0; t < tables.size(); ++t) {
      if (t > 0) out << '\t';
      if (row >= tables[t].points.size()) {
        // Two tabs make three empty cells, which keeps the records to the right in their own
        // columns once this one has run out of points.
        out << "\t\t";
        continue;
      }
      const ModulusPoint& p = tables[t].points[row];
      out << shortestText(p.point.area, mark) << '\t' << shortestText(p.pressure, mark) << '\t'
          << shortestText(p.modulus, mark);
    }
    out << '\n';
  }
}

std::string modulusSummary(const std::string& name, const ModulusResult& result,
                           const ModulusRequest& request, DecimalMark mark) {
  if (result.points.empty()) return name + ": no compression part";
  const std::string bound = shortestText(request.pressureMin, mark) + " mN/m";
  if (!result.peak) return name + ": no point of the compression part at Π ≥ " + bound;
  const ModulusPoint& top = result.peak->point;
  const std::string liftOffBound = shortestText(request.liftOffPressure, mark) + " mN/m";
  const std::string liftOff = result.liftOffArea
                                  ? "lift-off at A " + fixedText(*result.liftOffArea, 2, mark) +
                                        " Å² (Π > " + liftOffBound + ")"
                                  : "no lift-off through " + liftOffBound;
  return name + ": Cs⁻¹ max " + fixedText(top.modulus, 1, mark) + " mN/m at Π " +
         fixedText(top.pressure, 2, mark) + " mN/m, A " + fixedText(top.point.area, 2, mark) +
         " Å²: " + std::string(phaseName(phaseOf(top.modulus))) + " (searched at Π ≥ " + bound +
         "); " + liftOff;
}

}  // namespace figures
