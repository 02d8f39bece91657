#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <list>

#include "analysis/result_entry.h"

namespace analysis {

// The results of one kind on one curve. The entries form a chain ended by an empty sentinel
// entry; a list always holds at least one real entry (a new list holds one empty entry), and
// the entries are numbered 1, 2, 3 … in list order.
class ResultList {
 public:
  using Entries = std::list<ResultEntry>;
  using iterator = Entries::iterator;
  using const_iterator = Entries::const_iterator;

  // A new list with one empty entry; every marker of the list takes the two colours.
  // Defined here so that a curve can make its lists without the rest of the analysis.
  ResultList(std::int16_t colour1, std::int16_t colour2)
      : markerColour1(colour1), markerColour2(colour2) {
    entries_.emplace_back();  // the sentinel
    current_ = entries_.emplace(entries_.begin());
    giveColours(*current_);
    current_->number = 1;
    count = 1;
  }
  ResultList(const ResultList&) = delete;
  ResultList& operator=(const ResultList&) = delete;
  ResultList(ResultList&&) = default;
  ResultList& operator=(ResultList&&) = default;

  // The curve's substrate size, given to every new entry as its substrate area (D list).
  float defaultSubstrateArea = 0;
  std::uint16_t count = 0;
  std::int16_t markerColour1 = 0;
  std::int16_t markerColour2 = 0;

  ResultEntry& first() { return entries_.front(); }
  const ResultEntry& first() const { return entries_.front(); }
  ResultEntry& last() { return *std::prev(sentinel()); }
  const ResultEntry& last() const { return *std::prev(end()); }

  // The real entries, from the first up to the sentinel.
  iterator begin() { return entries_.begin(); }
  iterator end() { return sentinel(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return std::prev(entries_.end()); }

  // Whether the list holds results: some entry was given its points by a pick or a file.
  // Such a list is stored with all its entries, an other one as empty.
  bool holdsResults() const;

  // The entry the list's operations work on.
  iterator current() { return current_; }
  void setCurrent(iterator entry) { current_ = entry; }

  // Appends a new entry after the last one and makes it current. Its stroke direction is the
  // opposite of the last entry's.
  ResultEntry& appendEntry();
  // Inserts a new entry before the given one and makes it current. Its stroke direction is
  // the opposite of the one it is inserted before.
  ResultEntry& insertEntry(iterator before);
  // Removes an entry; the only entry is cleared instead. The entry after it (or before it,
  // when it was the last) becomes current.
  void removeEntry(iterator entry);

 private:
  iterator sentinel() { return std::prev(entries_.end()); }
  ResultEntry newEntry(bool upStroke) const;
  void giveColours(ResultEntry& entry) const {
    for (ResultMarker* marker : {&entry.marker1, &entry.marker2}) {
      marker->activeColour = markerColour1;
      marker->inactiveColour = markerColour2;
    }
  }
  void renumber();

  Entries entries_;
  iterator current_;
};

}  // namespace analysis
