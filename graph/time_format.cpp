/*
 * Turns seconds into display text: formatTime scales them to a unit and prints a number, or hands
 * the whole seconds to formatClock for unit 'a'.
 */
#include "graph/time_format.h"

#include <cmath>

#include "ui/edit_field_text.h"

namespace graph {

namespace {

constexpr std::size_t kTimeTextLength = 8;

std::string cut(std::string text, std::size_t length) {
  if (text.size() > length) text.resize(length);
  return text;
}

// One part of a clock text: its decimal digits cut to two, led by "0" below 10.
std::string clockPart(double value) {
  std::string digits = cut(ui::fixedText(value, 0, 0), 2);
  return value < 10 ? "0" + digits : digits;
}

}  // namespace

std::string formatTime(double value, double wholeSeconds, char timeUnit) {
  double q = value;
  switch (timeUnit) {
    case 's':
      break;
    case 'm':
      q = value / 60;
      break;
    case 'h':
      q = value / 3600;
      break;
    case 'a':
      return formatClock(wholeSeconds);
    default:
      return {};
  }
  const double whole = std::trunc(q);
  // In minutes, 120 gives 2 and prints "2", while 90 gives 1.5 and prints "1.50"; the padding to 5
  // characters is stripped below.
  const std::string text = q - whole == 0 ? ui::fixedText(whole, 5, 0) : ui::fixedText(q, 5, 2);
  return ui::withoutLeadingBlanks(cut(text, kTimeTextLength));
}

std::string formatClock(double seconds) {
  if (!std::isfinite(seconds)) return {};
  // The recursive call gets a positive number, so it goes only one level deep.
  if (std::nearbyint(seconds) < 0) return "-" + formatClock(-seconds);
  const double total = std::nearbyint(seconds);
  // For 3725 seconds, hours are 1, secs 5 and minutes 62 - 60 = 2, giving "01:02:05".
  const double hours = std::floor(std::trunc(seconds) / 3600);
  const double secs = std::fmod(total, 60);
  const double minutes = std::floor(total / 60) - 60 * hours;
  return clockPart(hours) + ":" + clockPart(minutes) + ":" + clockPart(secs);
}

}  // namespace graph
