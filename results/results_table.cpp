/*
 * Shows a curve's result list as a scrolling table and edits that list row by row. The slots on
 * screen are a window onto the list: firstVisibleRow is the row in the top slot,
 * firstVisibleNumber its number and lastVisibleIndex the last slot in use, and addRow and
 * removeRow bring them back in line after changing the list. Painting walks from firstVisibleRow,
 * so cells are erased before the list or the top row changes and drawn again afterwards.
 */
#include "results/results_table.h"

#include <algorithm>
#include <cstdio>

#include "graph/child_window_list.h"
#include "graph/curve_screen.h"
#include "graph/graph_session.h"
#include "platform/machine.h"
#include "results/markers.h"
#include "ui/drawing.h"
#include "ui/input.h"
#include "ui/machine_access.h"
#include "ui/pointer_hidden.h"

namespace results {

using ui::gfx;

namespace {

using analysis::ResultKind;

// The scroll buttons' captions: the up and down triangle glyphs.
constexpr std::string_view kUpTriangle = "\x1E";
constexpr std::string_view kDownTriangle = "\x1F";
constexpr std::int32_t kScrollWaitMs = 70;
constexpr std::int32_t kRedrawWaitMs = 50;

// Padding to three places keeps the text at ten characters up to 999, so 7 and 42 end at the same
// pixel in the title bar.
std::string countText(int count) {
  char text[8];
  std::snprintf(text, sizeof text, "%3d", count);
  return "Number " + std::string(text);
}

// The title bar in the colour, with the title in its colour and the row count in white.
void paintTitleBar(const ResultsTable& table, int barColour, int titleColour) {
  platform::Graphics& g = gfx();
  g.setFillStyle(platform::FillPattern::kSolid, barColour);
  // Filling the whole bar removes the old count before the new one is written.
  g.bar(table.x, table.y, table.x + table.dataWidth - 1, table.y + 17);
  g.setColor(titleColour);
  ui::drawText(table.x + 3, table.y + 4, titleColour, table.caption);
  g.setColor(platform::kWhite);
  ui::drawText(table.x + table.dataWidth - 84, table.y + 4, platform::kWhite,
               countText(table.rowCount));
}

}  // namespace

// The curve must have a list of this kind with at least one row: the list pointer is dereferenced,
// and the first row's number is read below. firstVisibleRow copies currentRow, which works because
// currentRow is declared before it.
ResultsTable::ResultsTable(std::string_view title, int x, int y, ResultKind kind,
                           curve::QuantityCode xQuantity, curve::QuantityCode yQuantity,
                           curve::Curve& curve)
    : ui::Button(x, y, title),
      currentRow(results::resultListOf(curve, kind)->begin()),
      firstVisibleRow(currentRow),
      resultList(*results::resultListOf(curve, kind)),
      columns(columnsOf(kind)),
      tableXQuantity(xQuantity),
      tableYQuantity(yQuantity),
      kind_(kind),
      curve_(curve) {
  // Longer titles are cut to 20 characters.
  caption = std::string(title.substr(0, 20));
  kindCode = static_cast<char>(kind);
  dataWidth = static_cast<std::int16_t>(columns.dataWidth());
  lineLength = static_cast<std::int16_t>(dataWidth - 6);
  columnCount = static_cast<std::int16_t>(columns.count());
  rowCapacity = static_cast<std::int16_t>(rowCapacityOf(kind));
  firstEditableColumn = static_cast<std::int16_t>(firstEditableColumnOf(kind));
  width = dataWidth + kScrollButtonWidth + kScrollButtonGap;
  height = rowCapacity * kRowHeight + 41;
  rowsTop = static_cast<std::int16_t>(y + kRowsTopOffset);
  rowCount = static_cast<std::int16_t>(resultList.count);
  firstVisibleNumber = static_cast<std::int16_t>(firstVisibleRow->number);
  // An index, not a count: 3 rows in 8 slots give 2, and 12 rows give 7.
  lastVisibleIndex = static_cast<std::int16_t>(std::min(rowCount, rowCapacity) - 1);
  // moved() repeats these button positions, so the two places must change together.
  scrollUpButton = std::make_unique<ui::Button>(x + dataWidth + 2, y + 18, kUpTriangle);
  scrollDownButton =
      std::make_unique<ui::Button>(x + dataWidth + 2, y + height - 18, kDownTriangle);
  scrollUpButton->width = scrollDownButton->width = kScrollButtonWidth;
}

ResultsTable::~ResultsTable() {
  // The curve's reference is cleared only while it still names this table; another table of the
  // kind may have taken the place since.
  if (place_ != nullptr && *place_ == this) *place_ = nullptr;
  showAll = false;
  // In the reverse order of drawing, so that markers lying over one another leave nothing.
  results::eraseMarkers(curve_, kind_);
}

// Without a current window the answer is false, so drawing and painting do nothing.
bool ResultsTable::visibleForCurrentWindow() const {
  const graph::GraphWindow* window = graph::currentWindow();
  return window != nullptr && window->xQuantity == tableXQuantity &&
         window->yQuantity == tableYQuantity;
}

void ResultsTable::dropSavedScreens() {
  savedImage = {};
  scrollUpButton->savedImage = {};
  scrollDownButton->savedImage = {};
}

void ResultsTable::draw() {
  if (!visibleForCurrentWindow()) {
    // Saved under other axes, the screen is stale: the window is drawn anew for its axes.
    dropSavedScreens();
    // The table stays in the list of child windows and is only marked as not shown.
    if (graph::ChildWindowList* list = graph::childWindowsOf(curve_)) {
      for (graph::ChildWindowList::Node& node : list->nodes()) {
        if (node.window.get() == this) node.shown = false;
      }
    }
    return;
  }
  platform::Graphics& g = gfx();
  ui::hidePointer(ui::mouseState());
  // Computed again because a drag changes y after construction.
  rowsTop = static_cast<std::int16_t>(y + kRowsTopOffset);
  // The saved area is held to the screen: at x 400 with a last column of 639, a table 300 wide
  // saves only 239.
  const int w = std::min<int>(dataWidth, g.getMaxX() - x);
  const int h = std::min(height, g.getMaxY() - y);
  // Saved only when nothing is held yet. A second draw without a hide between would otherwise save
  // the table itself as its background.
  if (savedImage.empty()) savedImage = g.getImage(x - 1, y - 1, x + w, y + h);

  ui::drawPanel(x - 1, y - 1, x + dataWidth, y + 18, platform::kBlue, true);
  g.setColor(platform::kYellow);
  ui::drawText(x + 3, y + 4, platform::kYellow, caption);
  g.setColor(platform::kWhite);
  ui::drawText(x + dataWidth - 84, y + 4, platform::kWhite, countText(rowCount));

  ui::drawPanel(x - 1, y + 19, x + dataWidth, y + height, platform::kLightGrey, true);
  ui::drawPanel(x + 1, y + 35, x + dataWidth - 2, y + height - 2, platform::kWhite, false);

  g.setLineStyle(platform::LineStyle::kSolid, platform::LineThickness::kNormal);
  g.setColor(platform::kBlack);
  // Lines run only between slots, so 8 slots get 7.
  for (int i = 1; i < rowCapacity; ++i) {
    g.line(x + 3, y + kRowHeight * i + kRowsTopOffset, x + dataWidth - 3,
           y + kRowHeight * i + kRowsTopOffset);
  }
  for (int j = 1; j < columnCount; ++j) {
    const int s = columns.leftOf(j) + 2;
    g.line(x + s + 1, y + 36, x + s + 1, y + height - 3);
  }
  for (int j = 0; j < columnCount; ++j) {
    const int s = columns.leftOf(j);
    g.setColor(platform::kWhite);
    ui::drawText(x + s + 6, y + 24, platform::kWhite,
                 columns.columns[static_cast<std::size_t>(j)].title);
    // A white line beside a dark grey one makes the groove between the column titles.
    g.line(x + s + 1, y + 20, x + s + 1, y + 35);
    g.setColor(platform::kDarkGrey);
    g.line(x + s, y + 20, x + s, y + 35);
  }
  paintRows(Paint::draw);
  // The buttons come last, over the finished table, and save what lies under them; hide()
  // therefore undoes them first.
  scrollUpButton->draw();
  scrollDownButton->draw();
}

void ResultsTable::hide() {
  if (!visibleForCurrentWindow()) {
    dropSavedScreens();
    return;
  }
  ui::hidePointer(ui::mouseState());
  // The buttons lie on the table, so they go first.
  scrollDownButton->hide();
  scrollUpButton->hide();
  // Nothing was saved, so there is nothing to put back.
  if (savedImage.empty()) return;
  // The corner must match the one draw() saved from, one pixel outside the table for its frame.
  gfx().putImage(x - 1, y - 1, savedImage, platform::PutOperation::kCopy);
  // Emptied so that the next draw saves a fresh background.
  savedImage = {};
}

void ResultsTable::highlight() {
  if (!visibleForCurrentWindow()) return;
  const ui::PointerHidden pointerHidden;
  paintTitleBar(*this, platform::kBlue, platform::kYellow);
}

void ResultsTable::unhighlight() {
  if (!visibleForCurrentWindow()) return;
  ui::hidePointer(ui::mouseState());
  paintTitleBar(*this, platform::kLightGrey, platform::kWhite);
}

void ResultsTable::moved(int& a, int& b) {
  (void)a, (void)b;
  scrollUpButton->x = x + dataWidth + 2;
  scrollUpButton->y = y + 18;
  scrollDownButton->x = x + dataWidth + 2;
  scrollDownButton->y = y + height - 18;
  draw();
}

ResultsTable::Row ResultsTable::rowInSlot(int slot) const {
  Row row = firstVisibleRow;
  // Stops at the list's end: with 3 rows from the top slot, slot 5 gives end().
  for (int i = 0; i < slot && row != resultList.end(); ++i) ++row;
  return row;
}

std::string ResultsTable::formatCell(const analysis::ResultEntry& entry, int column) const {
  return cellText(kind_, entry, column);
}

void ResultsTable::paintRows(Paint paint) {
  if (!visibleForCurrentWindow()) return;
  platform::Graphics& g = gfx();
  ui::hidePointer(ui::mouseState());
  rowsTop = static_cast<std::int16_t>(y + kRowsTopOffset);
  Row row = firstVisibleRow;
  for (int i = 0; i <= lastVisibleIndex && row != resultList.end(); ++i, ++row) {
    // Red marks the rows whose shown flag is set; with showAll on, every row is black.
    const int rowColour = row->shown && !showAll ? platform::kLightRed : platform::kBlack;
    int cellX = x + 1;
    for (int j = 0; j < columnCount; ++j) {
      const TableColumn& column = columns.columns[static_cast<std::size_t>(j)];
      const int top = rowsTop + kRowHeight * i;
      if (paint == Paint::erase) {
        g.setFillStyle(platform::FillPattern::kSolid, platform::kWhite);
        // Only the text area is wiped, so the grid lines stay. Its width comes from the title at 8
        // pixels a character: 6 characters clear from cellX + 3 to cellX + 53. A title must
        // therefore be at least as long as the texts in its column.
        g.bar(cellX + 3, top + 2, cellX + 8 * static_cast<int>(column.title.size()) + 5, top + 12);
      } else {
        g.setColor(rowColour);
        ui::drawText(cellX + 5, top + 4, rowColour, formatCell(*row, j));
      }
      cellX += column.width;
    }
  }
}

void ResultsTable::addRow() {
  // Another slot comes into use until all are taken; after that the index stays and new rows need
  // scrolling.
  if (lastVisibleIndex < rowCapacity - 1) ++lastVisibleIndex;
  if (currentRow == resultList.end() || std::next(currentRow) == resultList.end()) {
    resultList.appendEntry();
  } else {
    resultList.insertEntry(currentRow);
  }
  currentRow = resultList.current();
  rowCount = static_cast<std::int16_t>(resultList.count);
  // The top row is looked up by its number, so the top slot goes on showing the number it had. If
  // no row carries it, the search ends on the last row.
  firstVisibleRow = resultList.begin();
  while (firstVisibleRow->number != firstVisibleNumber &&
         std::next(firstVisibleRow) != resultList.end()) {
    ++firstVisibleRow;
  }
}

void ResultsTable::removeRow() {
  if (currentRow == resultList.end()) return;
  analysis::ResultEntry& entry = *currentRow;
  // The markers belong to the entry, so they must leave the screen before it is removed.
  results::hideMarkers(entry);
  // The list never becomes empty this way; makeLastRowCurrent and the constructor depend on having
  // a row.
  if (resultList.count <= 1) {
    entry.point1X = entry.point1Y = entry.point2X = entry.point2Y = 0;
    entry.result1 = entry.result2 = entry.result3 = 0;
    if (kind_ == ResultKind::ax) {
      entry.result4 = 0;
    } else {
      entry.time1 = entry.time2 = 0;
      entry.transferRatio = entry.areaChange = 0;
    }
    // Cleared, the row no longer holds a result, so it is not saved.
    entry.holdsResult = false;
    firstVisibleRow = currentRow;
  } else {
    const bool wasFirstVisible = currentRow == firstVisibleRow;
    // Both neighbours are found before removeEntry, since the iterator to the removed row cannot
    // be used afterwards.
    const Row after = std::next(currentRow);
    const Row before = currentRow == resultList.begin() ? after : std::prev(currentRow);
    // If the top row goes, the row after it takes the slot, or the one before when it was the
    // last.
    if (wasFirstVisible) firstVisibleRow = after != resultList.end() ? after : before;
    resultList.removeEntry(currentRow);
  }
  rowCount = static_cast<std::int16_t>(resultList.count);
  // Keep the slots filled: when fewer rows follow the top one than there are slots, the top
  // moves up as far as there are rows above it.
  int following = 0;
  for (Row r = firstVisibleRow; r != resultList.end(); ++r) ++following;
  // With 8 slots, rows 3 to 10 visible and row 10 removed, 7 rows follow from row 3, so the top
  // moves up to row 2 and the slots are full again.
  while (following < rowCapacity && firstVisibleRow != resultList.begin()) {
    --firstVisibleRow;
    ++following;
  }
  firstVisibleNumber = static_cast<std::int16_t>(firstVisibleRow->number);
  lastVisibleIndex =
      static_cast<std::int16_t>(std::max(0, std::min<int>(rowCount, rowCapacity) - 1));
  // The list chooses the new current row, as the old iterator may point to the removed entry.
  currentRow = resultList.current();
}

void ResultsTable::scrollDown() {
  const Row lastVisible = rowInSlot(lastVisibleIndex);
  // Moves only when a row lies below the last slot.
  if (rowCount > rowCapacity && lastVisible != resultList.end() &&
      std::next(lastVisible) != resultList.end()) {
    paintRows(Paint::erase);
    ++firstVisibleRow;
    firstVisibleNumber = static_cast<std::int16_t>(firstVisibleRow->number);
    paintRows(Paint::draw);
  }
  // The wait also runs when nothing moved.
  ui::delayMs(kScrollWaitMs);
}

void ResultsTable::scrollUp() {
  // A top number above 1 stands for a row above it, which relies on the rows being numbered from 1
  // in list order; stepping back from the first row would leave the list.
  if (lastVisibleIndex == rowCapacity - 1 && firstVisibleNumber > 1) {
    paintRows(Paint::erase);
    --firstVisibleRow;
    firstVisibleNumber = static_cast<std::int16_t>(firstVisibleRow->number);
    paintRows(Paint::draw);
  }
  ui::delayMs(kScrollWaitMs);
}

void ResultsTable::showNewResult() {
  const Row before = firstVisibleRow;
  // Scrolls only when there are more rows than slots: with 8 slots the eighth row still fits, and
  // the ninth scrolls by one.
  if (lastVisibleIndex == rowCapacity - 1 && rowCount != rowCapacity) scrollDown();
  // A table already scrolled to its end does not move; its changed row is drawn all the same.
  if (firstVisibleRow == before) {
    paintRows(Paint::erase);
    paintRows(Paint::draw);
    ui::delayMs(kRedrawWaitMs);
  }
  highlight();
}

void ResultsTable::makeLastRowCurrent() {
  // Needs at least one row, as there is nothing before the end of an empty list.
  currentRow = std::prev(resultList.end());
  // The list keeps its own current row, which addRow and removeRow read back, so both must be set.
  resultList.setCurrent(currentRow);
}

}  // namespace results
