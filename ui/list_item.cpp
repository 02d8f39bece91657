/*
 * Keeps the rows of a list in a vector that owns them and links them in the same order, so both
 * must change together. Each record is allocated on its own, so pointers to the remaining ones
 * survive growth and removal.
 */
#include "ui/list_item.h"

#include <algorithm>

namespace ui {

ListItem& ListItems::append() {
  // Read first, because last() would return the new record afterwards.
  ListItem* previous = last();
  ListItem& item = *records_.emplace_back(std::make_unique<ListItem>());
  if (previous != nullptr) {
    previous->next = &item;
    item.prev = previous;
  }
  return item;
}

void ListItems::eraseAfter(ListItem& item) {
  const auto at = std::find_if(records_.begin(), records_.end(),
                               [&](const auto& record) { return record.get() == &item; });
  if (at == records_.end()) return;
  records_.erase(at + 1, records_.end());
  item.next = nullptr;
}

void ListItems::erase(ListItem& item) {
  const auto at = std::find_if(records_.begin(), records_.end(),
                               [&](const auto& record) { return record.get() == &item; });
  if (at == records_.end()) return;
  // The neighbours are joined before the erase below frees item.
  if (item.prev != nullptr) item.prev->next = item.next;
  if (item.next != nullptr) item.next->prev = item.prev;
  records_.erase(at);
}

}  // namespace ui
