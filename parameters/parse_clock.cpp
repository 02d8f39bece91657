#include "parameters/parse_clock.h"

#include <array>
#include <optional>

namespace parameters {

namespace {

bool endsPart(char c) {
  return c == ' ' || c == ':' || c == ',' || c == '.';
}

// A part read as a number: after leading blanks, digits with an optional "+". Anything else
// (a fraction, a minus, letters, nothing) is not a valid part.
std::optional<int> partValue(std::string_view part) {
  while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
  if (!part.empty() && part.front() == '+') part.remove_prefix(1);
  if (part.empty()) return std::nullopt;
  int value = 0;
  for (const char c : part) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::int32_t parseClock(std::string_view text) {
  struct Unit {
    int limit;
    std::int32_t seconds;
  };
  constexpr std::array<Unit, 3> kUnits = {{{23, 3600}, {59, 60}, {59, 1}}};
  std::int32_t total = 0;
  std::size_t at = 0;
  for (const Unit& unit : kUnits) {
    if (at >= text.size()) break;
    std::size_t length = 1;
    if (at + 1 < text.size() && !endsPart(text[at + 1])) length = 2;
    const std::optional<int> value = partValue(text.substr(at, length));
    if (!value || *value > unit.limit) break;
    total += *value * unit.seconds;
    at += length + 1;
  }
  return total;
}

}  // namespace parameters
