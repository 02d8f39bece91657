#include "analysis/monotone_runs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "analysis/carried_sum.h"
#include "analysis/fixed_point_sums.h"

namespace analysis {

namespace {

// The searches stepped together per run.
constexpr std::size_t kLanes = 16;

// For each of the lanes' thresholds, the number of leading values v for which
// before(v, threshold) holds, when it holds for a prefix of them: bisections without branches
// on the values, stepped together so that their loads overlap instead of waiting in turn.
template <class Before>
void bisectTogether(const float* values, std::size_t count, const float* thresholds,
                    std::size_t lanes, std::size_t* found, Before before) {
  std::array<const float*, kLanes> base;
  base.fill(values);
  for (std::size_t n = count; n > 1;) {
    const std::size_t half = n / 2;
    for (std::size_t j = 0; j < lanes; ++j) {
      base[j] = before(base[j][half], thresholds[j]) ? base[j] + half : base[j];
    }
    n -= half;
  }
  for (std::size_t j = 0; j < lanes; ++j) {
    found[j] = count == 0 ? 0
                          : static_cast<std::size_t>(base[j] - values) +
                                (before(*base[j], thresholds[j]) ? 1 : 0);
  }
}

// A share's start or end at a point: whose, with the end events' stretch numbers marked by the
// top bit.
struct Event {
  std::uint32_t at;
  std::uint32_t stretch;
};
constexpr std::uint32_t kEndMark = std::uint32_t{1} << 31;

// The events in the order of their points: sorted by point index in two stable passes of 16
// bits each (a count for every point would cost more than the events).
std::vector<Event> inOrder(std::vector<Event> events) {
  constexpr std::size_t kDigits = std::size_t{1} << 16;
  std::vector<Event> sorted(events.size());
  std::vector<std::uint32_t> startOf(kDigits + 1);
  for (const int shift : {0, 16}) {
    std::fill(startOf.begin(), startOf.end(), 0);
    const auto digit = [shift](const Event& e) { return (e.at >> shift) & (kDigits - 1); };
    for (const Event& e : events) ++startOf[digit(e) + 1];
    for (std::size_t d = 1; d <= kDigits; ++d) startOf[d] += startOf[d - 1];
    for (const Event& e : events) sorted[startOf[digit(e)]++] = e;
    events.swap(sorted);
  }
  return events;
}

// One sweep over the points, addPoint(prefix, i) adding each to the prefix totals, each share
// taken as the prefix at its end less the prefix at its start; then finish(k, totals) for each
// stretch.
template <class Totals, class AddPoint, class Finish>
void sweepEvents(const std::vector<Event>& events, std::size_t stretches, AddPoint addPoint,
                 Finish finish) {
  std::vector<Totals> totals(stretches);
  Totals prefix;
  std::size_t swept = 0;
  // The stretches' totals are met in no order: each is fetched a few events ahead.
  constexpr std::size_t kAhead = 16;
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (i + kAhead < events.size()) {
      const char* ahead =
          reinterpret_cast<const char*>(&totals[events[i + kAhead].stretch & ~kEndMark]);
      for (std::size_t line = 0; line < sizeof(Totals); line += 64) {
        __builtin_prefetch(ahead + line, 1);
      }
    }
    for (; swept < events[i].at; ++swept) addPoint(prefix, swept);
    Totals& stretch = totals[events[i].stretch & ~kEndMark];
    if ((events[i].stretch & kEndMark) != 0) {
      stretch.add(prefix);
    } else {
      stretch.subtract(prefix);
    }
  }
  for (std::size_t k = 0; k < stretches; ++k) finish(k, totals[k]);
}

}  // namespace

std::optional<MonotoneRuns> MonotoneRuns::of(std::span<const float> xs, std::size_t most) {
  MonotoneRuns runs(xs);
  const std::size_t n = xs.size();
  std::size_t i = 0;
  while (i < n) {
    if (std::isnan(xs[i])) {
      ++i;
      continue;
    }
    if (runs.runs_.size() == most) return std::nullopt;
    Run run{i, i + 1, true};
    bool turned = false;
    for (; run.end < n; ++run.end) {
      const float before = xs[run.end - 1], x = xs[run.end];
      if (std::isnan(x)) break;
      if (x == before) continue;
      if (!turned) {
        run.rising = x > before;
        turned = true;
      } else if ((x > before) != run.rising) {
        break;
      }
    }
    runs.runs_.push_back(run);
    i = run.end;
  }
  return runs;
}

void MonotoneRuns::sharesOf(const Run& run, const Stretch* stretches, std::size_t count,
                            ClosingEnd closing, Share* shares) const {
  const float* values = xs_.data() + run.begin;
  const std::size_t points = run.end - run.begin;
  std::array<float, kLanes> lows, highs;
  for (std::size_t j = 0; j < count; ++j) lows[j] = stretches[j].low, highs[j] = stretches[j].high;
  std::array<std::size_t, kLanes> first, last, at;
  // The run's points in [low, high], then the first of them at the closing end: the share's
  // start where the run moves away from that end, found by bisection where it moves towards
  // it.
  const bool towards = run.rising == (closing == ClosingEnd::high);
  if (run.rising) {
    bisectTogether(values, points, lows.data(), count, first.data(),
                   [](float x, float t) { return x < t; });
    bisectTogether(values, points, highs.data(), count, last.data(),
                   [](float x, float t) { return x <= t; });
    if (towards) {
      bisectTogether(values, points, highs.data(), count, at.data(),
                     [](float x, float t) { return x < t; });
    }
  } else {
    bisectTogether(values, points, highs.data(), count, first.data(),
                   [](float x, float t) { return x > t; });
    bisectTogether(values, points, lows.data(), count, last.data(),
                   [](float x, float t) { return x >= t; });
    if (towards) {
      bisectTogether(values, points, lows.data(), count, at.data(),
                     [](float x, float t) { return x > t; });
    }
  }
  for (std::size_t j = 0; j < count; ++j) {
    Share& share = shares[j];
    share.first = run.begin + first[j];
    share.last = run.begin + last[j];
    share.closes = false;
    const std::size_t closingAt = run.begin + (towards ? at[j] : first[j]);
    const float end = closing == ClosingEnd::low ? lows[j] : highs[j];
    if (closingAt < share.last && xs_.data()[closingAt] == end) {
      share.last = closingAt + 1;
      share.closes = true;
    }
  }
}

template <class Real>
std::vector<std::optional<LineSums<Real>>> MonotoneRuns::sum(std::span<const float> ys,
                                                             const std::vector<Stretch>& stretches,
                                                             ClosingEnd closing) const {
  const std::span<const float> xs = xs_;
  std::vector<std::optional<LineSums<Real>>> sums(stretches.size());
  // The stretches not yet closed go through the runs in order, a batch at a time; each keeps
  // the lowest and highest value of its shares (a share's ends are its extremes).
  std::vector<std::size_t> open(stretches.size());
  for (std::size_t k = 0; k < open.size(); ++k) open[k] = k;
  std::vector<Share> shares;
  std::vector<std::uint32_t> stretchOfShare;
  std::vector<float> lowest(stretches.size(), std::numeric_limits<float>::infinity());
  std::vector<float> highest(stretches.size(), -std::numeric_limits<float>::infinity());
  std::vector<bool> closed(stretches.size(), false);
  for (const Run& run : runs_) {
    std::size_t stillOpen = 0;
    for (std::size_t from = 0; from < open.size(); from += kLanes) {
      const std::size_t count = std::min(kLanes, open.size() - from);
      std::array<Stretch, kLanes> batch;
      for (std::size_t j = 0; j < count; ++j) batch[j] = stretches[open[from + j]];
      std::array<Share, kLanes> batchShares;
      sharesOf(run, batch.data(), count, closing, batchShares.data());
      for (std::size_t j = 0; j < count; ++j) {
        const std::size_t k = open[from + j];
        const Share& share = batchShares[j];
        if (share.first < share.last) {
          const float a = xs[share.first], b = xs[share.last - 1];
          lowest[k] = std::min({lowest[k], a, b});
          highest[k] = std::max({highest[k], a, b});
          shares.push_back(share);
          stretchOfShare.push_back(static_cast<std::uint32_t>(k));
        }
        if (share.first < share.last && share.closes) {
          closed[k] = true;
        } else {
          open[stillOpen++] = k;
        }
      }
    }
    open.resize(stillOpen);
    if (open.empty()) break;
  }

  // Each share of a closed stretch is the difference of the prefix sums at its two ends: an
  // event at each end, met in order by one sweep over the points.
  std::vector<Event> events;
  for (std::size_t s = 0; s < shares.size(); ++s) {
    const std::uint32_t k = stretchOfShare[s];
    if (!closed[k]) continue;
    events.push_back({static_cast<std::uint32_t>(shares[s].first), k});
    events.push_back({static_cast<std::uint32_t>(shares[s].last), k | kEndMark});
  }
  events = inOrder(std::move(events));
  const auto bounded = [&](std::size_t k, LineSums<Real> out) {
    out.lowestX = lowest[k];
    out.highestX = highest[k];
    sums[k] = out;
  };
  if (const std::optional<FixedScales> scales = FixedScales::of(xs, ys)) {
    sweepEvents<FixedTotals>(
        events, stretches.size(),
        [&](FixedTotals& prefix, std::size_t i) {
          // A point without a number lies in no run, so no share holds it.
          if (std::isnan(xs[i])) return;
          prefix.add(scales->integerX(xs[i]), scales->integerY(ys[i]));
        },
        [&](std::size_t k, const FixedTotals& totals) {
          if (closed[k]) bounded(k, totals.template lineSums<Real>(*scales));
        });
  } else {
    sweepEvents<CarriedTotals>(
        events, stretches.size(),
        // A point without a number lies in no run, so its terms cancel out of every share.
        [&](CarriedTotals& prefix, std::size_t i) { prefix.add(xs[i], ys[i]); },
        [&](std::size_t k, const CarriedTotals& totals) {
          if (closed[k]) bounded(k, totals.template lineSums<Real>());
        });
  }
  return sums;
}

template std::vector<std::optional<LineSums<double>>> MonotoneRuns::sum(std::span<const float>,
                                                                        const std::vector<Stretch>&,
                                                                        ClosingEnd) const;
template std::vector<std::optional<LineSums<long double>>> MonotoneRuns::sum(
    std::span<const float>, const std::vector<Stretch>&, ClosingEnd) const;

}  // namespace analysis
