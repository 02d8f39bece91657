#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "analysis/line_fit.h"
#include "analysis/stretch_sweep.h"

namespace analysis {

// A recorded column cut into runs in which it only rises or only falls (an isotherm's area
// falls through a compression and rises through an expansion), the points without a number
// between them. Within a run, the points of a value range lie side by side and are found by
// bisection, so a stretch costs a few bisections per run and two prefix sums.
class MonotoneRuns {
 public:
  // The runs of xs, or nothing when there are more than `most` of them.
  static std::optional<MonotoneRuns> of(std::span<const float> xs, std::size_t most);

  // The line sums of each stretch over the points (xs[i], ys[i]), its sums carried and
  // rounded once; nothing for a stretch that is never closed.
  template <class Real>
  std::vector<std::optional<LineSums<Real>>> sum(std::span<const float> ys,
                                                 const std::vector<Stretch>& stretches,
                                                 ClosingEnd closing) const;

 private:
  struct Run {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool rising = true;
  };
  // A stretch's points in one run, [first, last), and whether the run holds its closing
  // point (then the last of them).
  struct Share {
    std::size_t first = 0;
    std::size_t last = 0;
    bool closes = false;
  };
  // The shares of count stretches (at most a batch) in one run.
  void sharesOf(const Run& run, const Stretch* stretches, std::size_t count, ClosingEnd closing,
                Share* shares) const;

  explicit MonotoneRuns(std::span<const float> xs) : xs_(xs) {}

  std::span<const float> xs_;
  std::vector<Run> runs_;
};

}  // namespace analysis
