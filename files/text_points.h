#pragma once

#include <string_view>

#include "curve/point_block.h"

namespace files {

// The points of a text file: one point per line (CR LF or LF), five fields separated by one
// tab each — time, trough area, area, pressure, temperature. Fields 1 to 4 end at their tab,
// field 5 at the end of the line; only the first 10 characters of a field count, a comma
// stands for the decimal point, and a field that is not a number reads as 0.

// Reads one line (without its line end) into point; false for a line with fewer than five
// fields, which the import skips.
bool parseTextLine(std::string_view line, curve::PointValues& point);

// Calls add(point) for every line that holds a point, in file order.
template <class Add>
void forEachTextPoint(std::string_view text, Add&& add) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    curve::PointValues point;
    if (parseTextLine(line, point)) add(point);
  }
}

}  // namespace files
