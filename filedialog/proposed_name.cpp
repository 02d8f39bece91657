/*
 * Builds proposed output names from a curve's header and file name or from a survey's mask,
 * composed names keeping to eight characters before the extension.
 */
#include "filedialog/proposed_name.h"

#include <cmath>

#include "curve/path_split.h"

namespace filedialog {

namespace {

constexpr std::size_t kNameLength = 8;

// A stored real taken to a whole number for a name; what cannot be one counts as 0.
long wholeOf(double value) {
  // The bound keeps the conversion within a 32-bit long; out of range it would be undefined.
  if (!std::isfinite(value) || std::fabs(value) > 1e9) return 0;
  return static_cast<long>(std::trunc(value));
}

// Pads 0 to 9 only: 7 gives "07", while 123 stays three digits.
std::string twoDigits(long value) {
  return (value >= 0 && value < 10 ? "0" : "") + std::to_string(value);
}

// "DD-MM-YYYY" gives "DDMM" and "hh:mm:ss" gives "hhmm": cut to eight characters, the third
// taken out and everything from the fifth on.
std::string firstTwoPairs(std::string text) {
  // "05-03-1998" becomes "05-03-19", then "0503-19", then "0503".
  if (text.size() > kNameLength) text.resize(kNameLength);
  if (text.size() > 2) text.erase(2, 1);
  if (text.size() > 4) text.resize(4);
  return text;
}

struct ClockTime {
  long hours = 0;
  long minutes = 0;
  long seconds = 0;
};

ClockTime clockOf(float startTime) {
  const long total = wholeOf(startTime);
  // 45296 gives 12 hours, 34 minutes and 56 seconds.
  return {total / 3600, total % 3600 / 60, total % 60};
}

std::string cutToName(std::string name) {
  if (name.size() > kNameLength) name.resize(kNameLength);
  return name;
}

}  // namespace

std::string proposedSaveName(const curve::Curve& curve) {
  const curve::PathParts parts = curve::splitPath(curve.fileName);
  const std::string extension(parts.extension);
  const curve::ExperimentHeader& header = curve.header;
  const ClockTime start = clockOf(header.startTime);
  if (curve.fromText) {
    // A start of 12:34 on 5 March gives "12340305"; the cut matters only when a part is longer
    // than two characters.
    return cutToName(twoDigits(start.hours) + twoDigits(start.minutes) +
                     twoDigits(wholeOf(header.month)) + twoDigits(wholeOf(header.day))) +
           extension;
  }
  if (curve.fileName.find("NoName") != std::string::npos) {
    // Day in the low byte, month in the next, the year above: 0x07CE0305 is "05-03-1998" and gives
    // "0503".
    const std::uint32_t code = static_cast<std::uint32_t>(header.dateCode);
    const std::string date = twoDigits(code & 0xFF) + "-" + twoDigits(code >> 8 & 0xFF) + "-" +
                             std::to_string(code >> 16);
    const std::string time =
        twoDigits(start.hours) + ":" + twoDigits(start.minutes) + ":" + twoDigits(start.seconds);
    return firstTwoPairs(date) + firstTwoPairs(time) + extension;
  }
  return std::string(parts.name) + extension;
}

std::string proposedTableName(std::string_view mask) {
  if (mask.starts_with('.')) mask.remove_prefix(1);
  const std::string stem = mask.find('*') != std::string_view::npos ? "all" : std::string(mask);
  // ".ISO" gives exactly eight characters, "ISO_scan"; a longer stem loses the end of "_scan".
  return cutToName(stem + "_scan") + ".TXT";
}

}  // namespace filedialog
