/*
 * Splits a line at its first four tabs and turns the five pieces into numbers. The point is
 * written only once all four tabs are found, so a refused line leaves it untouched.
 */
#include "files/text_points.h"

#include <array>
#include <string>

#include "files/number_text.h"

namespace files {

namespace {

constexpr std::size_t kFieldChars = 10;

float fieldValue(std::string_view field) {
  std::string text(field.substr(0, kFieldChars));
  for (char& c : text) {
    // The cut comes first: "12,3456789012" is shortened to "12,3456789" and read as "12.3456789".
    if (c == ',') c = '.';
  }
  return readNumber(text);
}

}  // namespace

bool parseTextLine(std::string_view line, curve::PointValues& point) {
  std::array<std::string_view, 5> fields;
  for (std::size_t i = 0; i < 4; ++i) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return false;
    fields[i] = line.substr(0, tab);
    line.remove_prefix(tab + 1);
  }
  fields[4] = line;
  point.time = fieldValue(fields[0]);
  point.troughArea = fieldValue(fields[1]);
  point.area = fieldValue(fields[2]);
  point.pressure = fieldValue(fields[3]);
  point.temperature = fieldValue(fields[4]);
  return true;
}

}  // namespace files
