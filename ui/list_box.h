#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_dir_entry.h"
#include "ui/button.h"
#include "ui/directory_listing.h"
#include "ui/list_item.h"

namespace ui {

// The program-wide settings a list box works with; the owner of the box keeps them (the
// file dialog passes the configured extension and graph::session().currentPath).
struct ListBoxSettings {
  // The file list shows "*" + mask, for example ".ISO" or ".*"; read at every reading.
  const std::string& mask;
  // The full path of the file last chosen. A file list writes the path of its top row here
  // whenever it is drawn, and selectListItem writes the current row's.
  std::string& currentPath;
};

// A framed 106 × 120 box with a caption over a white panel showing one page of ten rows of
// the current directory: its data files or its subdirectories. The rows are read when the
// box is made, and again by rereadList. Up and Down move the current row and turn pages;
// pointing at rows is left to the owner, with pointsAt.
//
// Making the box saves the screen under it and draws its frame; draw adds the rows, hide
// puts the saved screen back.
class ListBox : public Button {
 public:
  static constexpr int kWidth = 106;
  static constexpr int kHeight = 120;

  ListBox(std::string_view caption, int x, int y, bool isDirectoryList, ListBoxSettings settings);

  // Caption, panel and the page from pageTop on; the top row becomes the highlighted
  // cursor, and its path goes to path (and, in a file list, to currentPath).
  void draw() override;
  // The cursor row: blue bar with a white name, or white bar with a black name. Neither
  // touches the pointer; the caller hides it.
  void highlight() override;
  void unhighlight() override;
  // Up (72) and Down (80) in lastKey move the cursor one row, turning the page at its
  // ends; other codes, Up on the first row and Down on the last do nothing.
  void handleKey() override;

  ListItem* firstItem() const { return items_.first(); }
  ListKind kind() const { return isDirectoryList ? ListKind::kDirectories : ListKind::kFiles; }

  // The current row; highlighted while the box shows its selection.
  ListItem* cursor = nullptr;
  // The first row of the page shown, always of row 0.
  ListItem* pageTop = nullptr;
  // The row the pointer last highlighted, kept by the owner's pointer scan.
  ListItem* pointedItem = nullptr;
  // The expanded full path of the cursor row, as draw or selectListItem last computed it.
  std::string path;
  bool isDirectoryList = false;
  ListBoxSettings settings;

 protected:
  // A box holding the given entries as rows (the placeholder row when there are none),
  // with its frame drawn; for lists that gather their rows themselves.
  ListBox(std::string_view caption, int x, int y, bool isDirectoryList, ListBoxSettings settings,
          const std::vector<platform::DirEntry>& entries);

  ListItems& items() { return items_; }

 private:
  friend void rereadList(ListBox& list);

  // Rows from the entries: the first record is kept and filled again, the others replaced.
  void fill(const std::vector<platform::DirEntry>& entries);
  void paintCursor(int barColour, int textColour);
  void drawName(const ListItem& item, int colour) const;

  ListItems items_;
};

// Placeholder rows of an empty list.
inline constexpr std::string_view kNoFiles = "No files";
inline constexpr std::string_view kNoDirectory = "No Directory";
inline constexpr std::string_view kNoDate = "***";

// Reads the current directory into a new box (a 500 Hz tone when its drive is not ready)
// and draws the frame and the caption.
std::unique_ptr<ListBox> initListBox(std::string_view caption, int x, int y, bool isDirectoryList,
                                     ListBoxSettings settings);

// A directory list first changes into its cursor row's directory ("..", a subdirectory,
// or a drive root written into the row); then the box reads the current directory again
// and shows its first page with no row highlighted.
void rereadList(ListBox& list);

// The file dialog's reaction to a new cursor row. A file list shows the row's date above the
// box and, unless the dialog is saving, makes its path currentPath and shows its name beside
// the date; then showPreview runs.
void selectListItem(ListBox& list, bool saving, const std::function<void()>& showPreview);

// Whether the pointer at (px, py) points at the row: strictly inside x … x + 100 and
// y − 2 … y + 8 of the row's text.
bool pointsAt(const ListItem& item, int px, int py);

}  // namespace ui
