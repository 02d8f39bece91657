#pragma once

namespace results {

// What the clicks of a two-point pick mode (Ax, Am and the deposition strokes) do to the
// table's rows. Clicks alternate between the first and the second point of a pair.
class PairClicks {
 public:
  // At the start the table's last row is current; it holds a result or it does not.
  explicit PairClicks(bool lastRowHoldsResult)
      : rowHasResult_(lastRowHoldsResult), pairComplete_(lastRowHoldsResult) {}

  bool expectsFirstPoint() const { return clicks_ % 2 == 0; }
  bool pairComplete() const { return pairComplete_; }

  // A first point: whether a new row must be added for it (the current one holds a finished
  // result); the pair is open afterwards.
  bool firstPoint() {
    ++clicks_;
    const bool addRow = rowHasResult_ && pairComplete_;
    pairComplete_ = false;
    return addRow;
  }
  // The second point gave a result in the current row.
  void resultStored() {
    ++clicks_;
    rowHasResult_ = pairComplete_ = true;
  }
  // The second point was refused (same x or y, or values that cannot be formed): nothing is
  // stored, and the row waits for the next pair as an empty one.
  void pairDiscarded() {
    ++clicks_;
    rowHasResult_ = false;
  }
  // Leaving removes the current row (or clears the only one) when it holds no finished
  // result: a first point without its second, a discarded pair, or nothing at all.
  bool leavingRemovesRow() const { return !pairComplete_; }

 private:
  bool rowHasResult_;
  bool pairComplete_;
  int clicks_ = 0;
};

}  // namespace results
