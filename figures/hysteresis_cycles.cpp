/*
 * Cuts a record into runs of falling and rising area and turns each run into a styled series.
 * splitStrokes finds the turns in one forward pass, then cuts the index range at them; cycleSeries
 * copies the matching points of each stroke and takes its shade from the stroke's cycle and the
 * total from cycleCount.
 */
#include "figures/hysteresis_cycles.h"

#include <algorithm>
#include <cmath>

#include "figures/series_style.h"

namespace figures {

namespace {

constexpr double kTurnShare = 0.01;

}  // namespace

std::vector<Stroke> splitStrokes(std::span<const double> area) {
  if (area.empty()) return {};
  double low = area[0], high = area[0];
  for (const double a : area) {
    if (!std::isfinite(a)) continue;
    low = std::min(low, a);
    high = std::max(high, a);
  }
  const double threshold = kTurnShare * (high - low);
  // The turns: the extremes the area moved back from by more than the threshold.
  std::vector<std::size_t> turns;
  int direction = 0;  // −1 while the area falls (compression), +1 while it rises
  std::size_t extreme = 0;
  std::size_t start = 0;
  while (start < area.size() && !std::isfinite(area[start])) ++start;
  bool firstCompression = true;
  for (std::size_t i = start; i < area.size(); ++i) {
    const double a = area[i];
    if (!std::isfinite(a)) continue;
    if (direction == 0) {
      if (std::fabs(a - area[start]) > threshold) {
        direction = a < area[start] ? -1 : 1;
        firstCompression = direction < 0;
        extreme = i;
      }
    } else if (direction < 0 ? a < area[extreme] : a > area[extreme]) {
      extreme = i;
    } else if (std::fabs(a - area[extreme]) > threshold) {
      // A turn is known only after it has passed: areas 100, 80, 60, 80, 100 give a threshold of
      // 0.4, and index 3 records the turn at index 2, which makes the strokes 0 to 2 and 2 to 4.
      turns.push_back(extreme);
      direction = -direction;
      extreme = i;
    }
  }
  std::vector<Stroke> strokes;
  std::size_t begin = 0;
  bool compression = firstCompression;
  std::size_t cycle = 0;
  // The last point closes the final stroke; without a turn the whole record becomes one stroke.
  turns.push_back(area.size() - 1);
  for (const std::size_t end : turns) {
    // A record that starts with an expansion has that stroke alone as cycle 0, and its first
    // compression opens cycle 1.
    if (compression && !strokes.empty()) ++cycle;
    strokes.push_back({begin, end, compression, cycle});
    begin = end;
    compression = !compression;
  }
  return strokes;
}

std::size_t cycleCount(std::span<const Stroke> strokes) {
  return strokes.empty() ? 0 : strokes.back().cycle + 1;
}

std::vector<Series> cycleSeries(const std::string& name, std::span<const PlotPoint> points,
                                std::span<const double> area, const SeriesStyle& base) {
  const std::vector<Stroke> strokes = splitStrokes(area);
  const std::size_t cycles = cycleCount(strokes);
  std::vector<Series> out;
  for (const Stroke& stroke : strokes) {
    Series series;
    series.style = base;
    series.style.colour = shadeOf(base.colour, stroke.cycle, cycles);
    if (!stroke.compression) series.style.dash = LineDash::dashed;
    // One legend entry per cycle, from its first stroke.
    series.inLegend = out.empty() || strokes[out.size() - 1].cycle != stroke.cycle;
    series.name = cycles == 1 ? name : name + ", cycle " + std::to_string(stroke.cycle + 1);
    for (std::size_t i = stroke.begin; i <= stroke.end && i < points.size(); ++i)
      if (std::isfinite(points[i].x) && std::isfinite(points[i].y))
        series.points.push_back(points[i]);
    out.push_back(std::move(series));
  }
  return out;
}

}  // namespace figures
