#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ui {

// One row of a list box. The rows of a box form a doubly linked chain that the box owns;
// next and prev only link.
struct ListItem {
  // Where the row's text starts on the screen.
  int x = 0;
  int y = 0;
  // The file's date stamp, and as the lists show it: "05-03-97", "***" in a placeholder row.
  std::uint16_t day = 0;
  std::uint16_t month = 0;
  std::uint16_t year = 0;
  std::string dateText;
  // Filled only by lists that gather files from several directories.
  std::string fullPath;
  // As the directory search returned it, or the placeholder text.
  std::string name;
  ListItem* next = nullptr;
  ListItem* prev = nullptr;
  // Row on its page, 0 … 9.
  std::uint8_t row = 0;
};

// Rows on one page of a list box.
constexpr int kRowsPerPage = 10;

// The last row drawn on a page: the one in the page's bottom row or the last of the list.
inline bool endsPage(const ListItem& item) {
  return item.row == kRowsPerPage - 1 || item.next == nullptr;
}

// The records of one list, kept in chain order.
class ListItems {
 public:
  ListItem* first() const { return records_.empty() ? nullptr : records_.front().get(); }
  ListItem* last() const { return records_.empty() ? nullptr : records_.back().get(); }
  std::size_t size() const { return records_.size(); }

  // A new empty record linked after the last one.
  ListItem& append();
  // Frees every record after item, which must be one of this list's.
  void eraseAfter(ListItem& item);
  // Unlinks the item from its neighbours, which are linked to each other, and frees it.
  void erase(ListItem& item);

 private:
  std::vector<std::unique_ptr<ListItem>> records_;
};

}  // namespace ui
