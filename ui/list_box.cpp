/*
 * Shows a directory's entries as pages of rows with one highlighted cursor row. The constructor
 * reads the entries, and fill turns them into linked items that carry their own page row and
 * screen position. draw paints the page from pageTop and puts the cursor on its top row, so code
 * that wants another row must move the cursor afterwards. handleKey moves within and between
 * pages, rereadList fills the box again, and selectListItem carries a new cursor row into the path
 * and the date and name display.
 */
#include "ui/list_box.h"

#include <utility>

#include "platform/dos_path.h"
#include "platform/machine.h"
#include "ui/drawing.h"
#include "ui/input.h"
#include "ui/key_codes.h"
#include "ui/machine_access.h"
#include "ui/toolkit_state.h"

namespace ui {

namespace {

platform::DosFileSystem& files() {
  return platform::machine().files;
}

// Rows stand 10 pixels apart; the first row of the whole list sits 2 pixels higher than a
// page's first row, as the lists have always been drawn.
constexpr int kTextInset = 3;
constexpr int kFirstRowOffset = 17;
constexpr int kRowOffset = 19;
constexpr int kRowPitch = 10;
// The highlight bar and the pointing area reach this far right of a row's text start.
constexpr int kRowWidth = 100;

// Runs while the constructor's arguments are worked out, so the directory is read and its drive
// status signalled before the box draws its frame.
std::vector<platform::DirEntry> readForNewList(bool isDirectoryList, std::string_view mask) {
  DirectoryListing listing =
      readListing(files(), isDirectoryList ? ListKind::kDirectories : ListKind::kFiles, mask);
  signalDriveStatus(listing.status);
  return std::move(listing.entries);
}

void takeEntry(ListItem& item, const platform::DirEntry& entry) {
  item.name = entry.name;
  item.day = static_cast<std::uint16_t>(entry.stamp.day());
  item.month = static_cast<std::uint16_t>(entry.stamp.month());
  item.year = static_cast<std::uint16_t>(entry.stamp.year());
  item.dateText = platform::dashedDate(entry.stamp);
}

}  // namespace

ListBox::ListBox(std::string_view caption, int x, int y, bool isDirectoryList,
                 ListBoxSettings settings)
    : ListBox(caption, x, y, isDirectoryList, settings,
              readForNewList(isDirectoryList, settings.mask)) {}

ListBox::ListBox(std::string_view caption, int x, int y, bool isDirectoryList,
                 ListBoxSettings settings, const std::vector<platform::DirEntry>& entries)
    : Button(x, y, caption), isDirectoryList(isDirectoryList), settings(settings) {
  width = kWidth;
  height = kHeight;
  fill(entries);
  // Until the first draw the cursor stays where the reading left it.
  cursor = items_.last();
  pageTop = firstItem();
  pointedItem = firstItem();
  platform::Graphics& g = gfx();
  // The screen must be saved before the panel covers it.
  savedImage = g.getImage(x, y, x + kWidth, y + kHeight);
  drawPanel(x, y, x + kWidth, y + kHeight, platform::kLightGrey, true);
  g.setColor(platform::kWhite);
  g.outTextXY(x + 4, y + 4, this->caption);
}

void ListBox::fill(const std::vector<platform::DirEntry>& entries) {
  if (items_.size() == 0) items_.append();
  ListItem& first = *items_.first();
  // Items after the first go away here, so cursor, pageTop and pointedItem may point at erased
  // rows until the caller sets them again.
  items_.eraseAfter(first);
  first = ListItem{};
  first.x = x + kTextInset;
  first.y = y + kFirstRowOffset;
  if (entries.empty()) {
    first.name = isDirectoryList ? kNoDirectory : kNoFiles;
    first.dateText = kNoDate;
    return;
  }
  takeEntry(first, entries.front());
  for (std::size_t i = 1; i < entries.size(); ++i) {
    // Rows count 0 to 9 and start over, so the eleventh entry follows row 9 and gets row 0, the
    // top of the second page. The entry at index 1 has row 1 and stands 29 pixels below y.
    const int row = (items_.last()->row + 1) % kRowsPerPage;
    ListItem& item = items_.append();
    item.row = static_cast<std::uint8_t>(row);
    item.x = x + kTextInset;
    item.y = y + kRowOffset + kRowPitch * row;
    takeEntry(item, entries[i]);
  }
}

void ListBox::draw() {
  platform::Graphics& g = gfx();
  g.setColor(platform::kWhite);
  g.outTextXY(x + 4, y + 4, caption);
  drawPanel(x + 2, y + 15, x + 103, y + 117, platform::kWhite, false);
  // A short last page ends at the null next, a full one at endsPage.
  for (const ListItem* item = pageTop; item != nullptr; item = item->next) {
    drawName(*item, platform::kBlack);
    if (endsPage(*item)) break;
  }
  // Must come before highlight, which paints whichever row cursor points at.
  cursor = pageTop;
  highlight();
  path = files().expand(cursor->name);
  if (!isDirectoryList) settings.currentPath = path;
}

void ListBox::highlight() {
  paintCursor(platform::kBlue, platform::kWhite);
}

void ListBox::unhighlight() {
  paintCursor(platform::kWhite, platform::kBlack);
}

// Paints at the cursor's own coordinates without checking the page, so the cursor must be on the
// page shown. The bar wipes the name, which is why it is written again afterwards.
void ListBox::paintCursor(int barColour, int textColour) {
  platform::Graphics& g = gfx();
  g.setLineStyle(platform::LineStyle::kSolid, platform::LineThickness::kNormal);
  g.setFillStyle(platform::FillPattern::kSolid, barColour);
  g.bar(cursor->x, cursor->y - 1, cursor->x + kRowWidth, cursor->y + 8);
  drawName(*cursor, textColour);
}

void ListBox::drawName(const ListItem& item, int colour) const {
  platform::Graphics& g = gfx();
  g.setColor(colour);
  g.outTextXY(item.x, item.y, item.name);
}

// Moves one row and turns the page where needed. Only a page turn recomputes path, through draw
// and for the page's top row; after any move the owner calls selectListItem to bring path to the
// cursor.
void ListBox::handleKey() {
  if (toolkit().lastKey == keys::kUp && cursor->prev != nullptr) {
    unhighlight();
    ListItem* target = cursor->prev;
    cursor = target;
    // Going up, the last row number is met only by crossing a page's top, so the row alone tells
    // that the page must turn.
    if (target->row == kRowsPerPage - 1) {
      // Stepped back over a page's top: show the page before, and move the highlight from
      // its top row, where draw puts it, to its last row.
      ListItem* top = target;
      while (top->row != 0) top = top->prev;
      pageTop = top;
      draw();
      unhighlight();
      cursor = target;
    }
    highlight();
  } else if (toolkit().lastKey == keys::kDown && cursor->next != nullptr) {
    unhighlight();
    cursor = cursor->next;
    // Going down, row 0 is met only at the start of the next page. draw highlights it, so no
    // further call is needed.
    if (cursor->row == 0) {
      pageTop = cursor;
      draw();
    } else {
      highlight();
    }
  }
}

std::unique_ptr<ListBox> initListBox(std::string_view caption, int x, int y, bool isDirectoryList,
                                     ListBoxSettings settings) {
  return std::make_unique<ListBox>(caption, x, y, isDirectoryList, settings);
}

void rereadList(ListBox& list) {
  platform::DosFileSystem& dos = files();
  if (list.isDirectoryList) {
    // Uses the cursor row's name, so it must come before fill replaces the rows.
    signalDriveStatus(dos.changeDirectory(dos.expand(list.cursor->name)));
  }
  list.fill(readListing(dos, list.kind(), list.settings.mask).entries);
  list.pageTop = list.firstItem();
  list.pointedItem = list.firstItem();
  // Sets cursor to the new first row, replacing the pointer into the old rows, and highlights it;
  // unhighlight then takes that highlight off.
  list.draw();
  list.unhighlight();
}

void selectListItem(ListBox& list, bool saving, const std::function<void()>& showPreview) {
  list.path = files().expand(list.cursor->name);
  if (list.isDirectoryList) return;
  platform::Graphics& g = gfx();
  hidePointer(mouseState());
  // While saving, currentPath keeps its value and only the date is shown.
  if (!saving) list.settings.currentPath = list.path;
  g.setFillStyle(platform::FillPattern::kSolid, platform::kLightGrey);
  g.bar(list.x, list.y - 23, list.x + 70, list.y - 8);
  g.setColor(platform::kWhite);
  g.outTextXY(list.x + 3, list.y - 19, list.cursor->dateText);
  if (!saving) {
    g.setFillStyle(platform::FillPattern::kSolid, platform::kWhite);
    g.bar(list.x + 75, list.y - 21, list.x + 178, list.y - 9);
    const platform::SplitPath parts = platform::splitPath(list.settings.currentPath);
    g.setColor(platform::kBlack);
    g.outTextXY(list.x + 75, list.y - 19, parts.name + parts.extension);
  }
  // An empty function is skipped, as calling one would throw.
  if (showPreview) showPreview();
}

// A row with its text at y 100 takes 99 to 107 and the next, at 110, starts at 109, so 108 belongs
// to neither and no point matches two rows.
bool pointsAt(const ListItem& item, int px, int py) {
  return px > item.x && px < item.x + kRowWidth && py > item.y - 2 && py < item.y + 8;
}

}  // namespace ui
