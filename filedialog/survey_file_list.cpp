/*
 * Keeps the files picked for a survey as rows of a list box and draws one page of them. The list
 * holds at least one item: with listEmpty set, that item is a placeholder, and the first file
 * added takes it over. An item's row is its place within its page, counted from 0, and placeRow
 * turns it into coordinates. A change to the list ends in redrawSurveyList, which draws from
 * pageTop and puts the cursor there.
 */
#include "filedialog/survey_file_list.h"

#include "curve/path_split.h"
#include "platform/graphics.h"
#include "platform/machine.h"
#include "ui/drawing.h"
#include "ui/input.h"
#include "ui/machine_access.h"
#include "ui/message_box.h"

namespace filedialog {

using ui::mouse;

namespace {

// Rows as the dialog's lists place them: the placeholder 17 pixels below the top, the rows
// of a page from 19 pixels down, 10 apart.
constexpr int kTextInset = 3;
constexpr int kFirstRowOffset = 17;
constexpr int kRowOffset = 19;
constexpr int kRowPitch = 10;
constexpr std::size_t kNameChars = 20;

std::string nameAndExtension(std::string_view path) {
  const curve::PathParts parts = curve::splitPath(path);
  std::string name = std::string(parts.name) + std::string(parts.extension);
  if (name.size() > kNameChars) name.resize(kNameChars);
  return name;
}

void takeFile(ui::ListItem& item, const std::string& path, std::string_view dateText) {
  item.fullPath = path;
  item.name = nameAndExtension(path);
  item.dateText = std::string(dateText);
}

}  // namespace

SurveyFileList::SurveyFileList(std::string_view caption, int x, int y, ui::ListBoxSettings settings)
    : ListBox(caption, x, y, false, settings, {}) {}

void SurveyFileList::makePlaceholder() {
  // The first item is reused, so cursor, pageTop and pointedItem have a row to point to once the
  // others are erased.
  ui::ListItem& first = *items().first();
  items().eraseAfter(first);
  first = ui::ListItem{};
  first.x = x + kTextInset;
  first.y = y + kFirstRowOffset;
  first.name = ui::kNoFiles;
  first.dateText = ui::kNoDate;
  cursor = pageTop = pointedItem = &first;
  listEmpty = true;
}

void SurveyFileList::placeRow(ui::ListItem& item) const {
  item.x = x + kTextInset;
  // Needs row set first: in a list at y 5, row 3 goes to 5 + 19 + 30 = 54.
  item.y = y + kRowOffset + kRowPitch * item.row;
}

void SurveyFileList::draw() {
  redrawSurveyList(*this);
}

std::vector<survey::SurveyFile> SurveyFileList::surveyFiles() const {
  std::vector<survey::SurveyFile> files;
  // The placeholder is an item too and must not be passed on as a file.
  if (listEmpty) return files;
  for (const ui::ListItem* item = firstItem(); item != nullptr; item = item->next) {
    files.push_back({item->fullPath, item->name, item->dateText, {}});
  }
  return files;
}

std::unique_ptr<SurveyFileList> initSurveyList(std::string_view caption, int x, int y,
                                               ui::ListBoxSettings settings) {
  auto list = std::make_unique<SurveyFileList>(caption, x, y, settings);
  list->cursor = list->pageTop = list->pointedItem = list->firstItem();
  return list;
}

void addToSurveyList(SurveyFileList& list, std::string_view dateText) {
  for (const ui::ListItem* item = list.firstItem(); item != nullptr; item = item->next) {
    // The file to add is settings.currentPath; a row whose full path contains it, in the same
    // case, counts as already listed.
    if (item->fullPath.find(list.settings.currentPath) != std::string::npos) {
      ui::MessageBoxRecord record;
      ui::askMessageBox("File already in List", ui::MessageKind::kOk, record);
      ui::closeMessageBox(record);
      return;
    }
  }
  if (list.listEmpty) {
    takeFile(*list.firstItem(), list.settings.currentPath, dateText);
  } else {
    // Fetched before append, which makes the new item the last.
    const ui::ListItem& last = *list.items().last();
    ui::ListItem& item = list.items().append();
    // After row kRowsPerPage - 1 comes row 0 of the next page.
    item.row = static_cast<std::uint8_t>((last.row + 1) % ui::kRowsPerPage);
    list.placeRow(item);
    takeFile(item, list.settings.currentPath, dateText);
    list.cursor = &item;
  }
  list.listEmpty = false;
  redrawSurveyList(list);
}

void removeFromSurveyList(SurveyFileList& list) {
  if (list.listEmpty) return;
  ui::ListItem& gone = *list.cursor;
  if (gone.prev == nullptr && gone.next == nullptr) {
    // The row becomes the placeholder where it stands.
    gone.fullPath.clear();
    gone.name = ui::kNoFiles;
    list.listEmpty = true;
  } else {
    // Picked before the erase, while the links of gone can still be read: the following row, or
    // the one before when the last goes.
    ui::ListItem* next = gone.next != nullptr ? gone.next : gone.prev;
    list.items().erase(gone);
    list.cursor = list.pointedItem = next;
    // Rows behind the gap move up by one, across page bounds too, so all are numbered again from
    // 0.
    std::uint8_t row = 0;
    for (ui::ListItem* item = list.firstItem(); item != nullptr; item = item->next) {
      item->row = row;
      list.placeRow(*item);
      row = static_cast<std::uint8_t>((row + 1) % ui::kRowsPerPage);
    }
    // pageTop may have been the erased item or have lost row 0. The walk back ends at the latest
    // at the first item, whose row is 0.
    ui::ListItem* top = list.cursor;
    while (top->row != 0) top = top->prev;
    list.pageTop = top;
  }
  ui::hidePointer(mouse());
  redrawSurveyList(list);
}

void clearSurveyList(SurveyFileList& list) {
  list.makePlaceholder();
  redrawSurveyList(list);
}

// Hides the pointer and does not itself show it again; pollListRow does so after a removal.
void redrawSurveyList(SurveyFileList& list) {
  platform::Graphics& g = platform::machine().graphics;
  ui::hidePointer(mouse());
  g.setColor(platform::kWhite);
  g.outTextXY(list.x + 4, list.y + 4, list.caption);
  ui::drawPanel(list.x + 2, list.y + 15, list.x + 103, list.y + 117, platform::kWhite, false);
  g.setColor(platform::kBlack);
  for (const ui::ListItem* item = list.pageTop; item != nullptr; item = item->next) {
    g.outTextXY(item->x, item->y, item->name);
    if (ui::endsPage(*item)) break;
  }
  list.cursor = list.pageTop;
  list.highlight();
}

}  // namespace filedialog
