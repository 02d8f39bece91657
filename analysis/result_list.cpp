#include "analysis/result_list.h"

#include <algorithm>

namespace analysis {

ResultEntry ResultList::newEntry(bool upStroke) const {
  ResultEntry entry;
  entry.substrateArea = defaultSubstrateArea;
  entry.upStroke = upStroke;
  giveColours(entry);
  return entry;
}

bool ResultList::holdsResults() const {
  return std::any_of(begin(), end(), [](const ResultEntry& entry) { return entry.holdsResult; });
}

void ResultList::renumber() {
  std::uint16_t number = 0;
  for (ResultEntry& entry : *this) entry.number = ++number;
  count = number;
}

ResultEntry& ResultList::appendEntry() {
  // The entries already run 1 … count, so the new last one is count + 1; renumbering the whole
  // list on every append would make reading a file with long lists quadratic.
  current_ = entries_.insert(sentinel(), newEntry(!last().upStroke));
  current_->number = ++count;
  return *current_;
}

ResultEntry& ResultList::insertEntry(iterator before) {
  if (before == sentinel()) return appendEntry();
  current_ = entries_.insert(before, newEntry(!before->upStroke));
  renumber();
  return *current_;
}

void ResultList::removeEntry(iterator entry) {
  if (count <= 1) {
    *entry = newEntry(false);
    current_ = entry;
  } else {
    const iterator after = entries_.erase(entry);
    current_ = after == sentinel() ? std::prev(after) : after;
  }
  renumber();
}

}  // namespace analysis
