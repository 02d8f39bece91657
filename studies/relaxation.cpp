/*
 * Turns a pressure–time record into ratios to its references and measures how fast each ratio
 * falls. analyseRelaxation settles t0 and both references first, because the table and the two
 * series are built on them. lossOf then treats each series alone: the rate comes from its last
 * window, the loss times from the whole of it.
 */
#include "studies/relaxation.h"

#include <cmath>

#include "analysis/line_uncertainty.h"

namespace studies {

namespace {

constexpr double kSecondsPerHour = 3600;

// The first time at which the relative value has fallen to level, between the point before
// and the one that reaches it.
std::optional<double> timeAtLevel(const std::vector<double>& t, const std::vector<double>& y,
                                  double level) {
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (!(y[i] <= level)) continue;
    // A series that starts at or below the level has no earlier point to interpolate from, so its
    // first time is the answer.
    if (i == 0 || y[i] == y[i - 1]) return t[i];
    // With 0.96 at 100 s and 0.94 at 120 s, the level 0.95 is reached at 110 s.
    return t[i - 1] + (level - y[i - 1]) / (y[i] - y[i - 1]) * (t[i] - t[i - 1]);
  }
  return std::nullopt;
}

RelaxationLoss lossOf(const std::vector<double>& allT, const std::vector<double>& allY,
                      double windowSeconds) {
  RelaxationLoss loss;
  // A point without a number for this quantity takes no part.
  std::vector<double> t, y;
  for (std::size_t i = 0; i < allT.size(); ++i) {
    if (!std::isfinite(allY[i])) continue;
    t.push_back(allT[i]);
    y.push_back(allY[i]);
  }
  if (t.empty()) return loss;
  std::vector<double> tw, yw;
  for (std::size_t i = 0; i < t.size(); ++i) {
    // The window is counted back from the last point with a number: one ending at 3600 s with 600
    // s keeps 3000 s and later. A window longer than the series takes all of it.
    if (t[i] >= t.back() - windowSeconds) {
      tw.push_back(t[i]);
      yw.push_back(y[i]);
    }
  }
  // Two points at different times fix the slope directly: a fall from 0.98 to 0.97 in 600 s gives
  // 6 % per hour.
  if (tw.size() == 2 && tw[1] != tw[0]) {
    loss.percentPerHour = -(yw[1] - yw[0]) / (tw[1] - tw[0]) * 100 * kSecondsPerHour;
  } else if (const auto line = analysis::lineUncertainty(tw, yw)) {
    loss.percentPerHour = -line->slope * 100 * kSecondsPerHour;
  }
  // The levels are shares of the reference, not of the first value, so a ratio that starts at 0.94
  // gives a 5 % time of 0.
  loss.fivePercentTime = timeAtLevel(t, y, 0.95);
  loss.tenPercentTime = timeAtLevel(t, y, 0.90);
  return loss;
}

}  // namespace

std::optional<std::string> analyseRelaxation(std::span<const curve::PointValues> points,
                                             const curve::ExperimentHeader& header,
                                             double windowMinutes, Relaxation& relaxation) {
  relaxation = Relaxation{};
  std::size_t first = 0;
  while (first < points.size() && !(points[first].time >= header.timeZero)) ++first;
  if (first == points.size())
    return "no point at or after t0 = " + cellText(header.timeZero, DecimalMark::point) + " s";
  const curve::PointValues& start = points[first];
  relaxation.timeZero = start.time;
  relaxation.troughAreaRef = header.troughAreaRef;
  relaxation.pressureRef = header.pressureRef;
  // The negated test also catches NaN, not just 0 and below.
  if (!(header.troughAreaRef > 0)) {
    relaxation.troughAreaRef = start.troughArea;
    relaxation.notices.push_back("the record holds no S0; S0 is S at t0, " +
                                 cellText(start.troughArea, DecimalMark::point) + " cm²");
  }
  if (!(header.pressureRef > 0)) {
    relaxation.pressureRef = start.pressure;
    relaxation.notices.push_back("the record holds no Π0; Π0 is Π at t0, " +
                                 cellText(start.pressure, DecimalMark::point) + " mN/m");
  }
  // Only a reference taken from the start point can still be 0 here; it would divide every ratio
  // below.
  if (relaxation.troughAreaRef == 0 || relaxation.pressureRef == 0)
    return "a reference of 0 (S0 or Π0 at t0) gives no ratio";
  relaxation.table.titles.assign(kRelaxationColumns.begin(), kRelaxationColumns.end());
  std::vector<double> t, s, p;
  for (std::size_t i = first; i < points.size(); ++i) {
    const curve::PointValues& point = points[i];
    if (std::isnan(point.time)) continue;
    t.push_back(static_cast<double>(point.time) - relaxation.timeZero);
    s.push_back(point.troughArea / relaxation.troughAreaRef);
    p.push_back(point.pressure / relaxation.pressureRef);
    // A ratio that is not finite stays in its row, where cellText writes an empty cell; lossOf
    // leaves it out.
    relaxation.table.rows.push_back({t.back(), s.back(), p.back()});
  }
  relaxation.area = lossOf(t, s, windowMinutes * 60);
  relaxation.pressure = lossOf(t, p, windowMinutes * 60);
  return std::nullopt;
}

}  // namespace studies
