// The results table under the pointer: its scroll buttons, the "N°" header toggle, the cells
// with their editing and toggles, and the table menu on the right button.
#include <algorithm>
#include <optional>

#include "analysis/recompute.h"
#include "graph/curve_display.h"
#include "platform/machine.h"
#include "results/markers.h"
#include "results/pick_modes.h"
#include "results/results_table.h"
#include "ui/drawing.h"
#include "ui/edit_line.h"
#include "ui/input.h"
#include "ui/machine_access.h"
#include "ui/menu.h"
#include "ui/pointer_hidden.h"
#include "ui/pull_down_choice.h"
#include "ui/toolkit_state.h"

namespace results {

using ui::mouse;

namespace {

using analysis::ResultKind;
using Paint = ResultsTable::Paint;

constexpr int kHoverColour = platform::kLightGreen;

// Waits for the button to come up and takes the press out of the press information, so that
// no later loop acts on a press the table has handled.
void takePress() {
  ui::waitForButtonRelease(mouse());
  (void)ui::buttonState(mouse());
}
enum class TableCommand { remove, add };
const ui::MenuDefinition kTableMenu{{"Delete", TableCommand::remove}, {"Add", TableCommand::add}};
constexpr int kTableMenuItemHeight = 25;

// The pointer test of a scroll button: its x … x + width + 6 and y … y + 20, ends excluded.
bool onButton(const ui::Button& button, int px, int py) {
  return button.x < px && px < button.x + button.width + 6 && button.y < py && py < button.y + 20;
}

bool inBody(const ResultsTable& t, int px, int py) {
  return t.x - 1 < px && px < t.x + t.dataWidth && t.y + 18 < py && py < t.y + t.height;
}

// The table with its scroll buttons.
bool overTable(const ResultsTable& t, int px, int py) {
  return inBody(t, px, py) || onButton(*t.scrollDownButton, px, py) ||
         onButton(*t.scrollUpButton, px, py);
}

// A cell of the cell area: its slot, its column and its row.
struct Cell {
  int slot = 0;
  int column = 0;
  ResultsTable::Row row;
  bool operator==(const Cell& other) const { return slot == other.slot && column == other.column; }
};

int cellLeft(const ResultsTable& t, int column) {
  return t.x + 1 + t.columns.leftOf(column);
}

int cellTop(const ResultsTable& t, int slot) {
  return t.rowsTop + kRowHeight * slot;
}

int columnAt(const ResultsTable& t, int px) {
  for (int j = 0; j < t.columnCount; ++j) {
    const int left = cellLeft(t, j);
    if (left <= px && px < left + t.columns.columns[static_cast<std::size_t>(j)].width) return j;
  }
  return -1;
}

std::optional<Cell> cellAt(const ResultsTable& t, int px, int py) {
  if (py < t.rowsTop) return std::nullopt;
  const int slot = (py - t.rowsTop) / kRowHeight;
  const int column = columnAt(t, px);
  if (slot > t.lastVisibleIndex || column < 0) return std::nullopt;
  const ResultsTable::Row row = t.rowInSlot(slot);
  if (row == t.resultList.end()) return std::nullopt;
  return Cell{slot, column, row};
}

bool onNumberHeader(const ResultsTable& t, int px, int py) {
  return columnAt(t, px) == 0 && t.rowsTop - 18 < py && py < t.rowsTop;
}

int rowColour(const ResultsTable& t, const analysis::ResultEntry& entry) {
  return entry.shown && !t.showAll ? platform::kLightRed : platform::kBlack;
}

void writeCell(const ResultsTable& t, const Cell& cell, int colour) {
  const ui::PointerHidden pointerHidden;
  platform::machine().graphics.setColor(colour);
  ui::drawText(cellLeft(t, cell.column) + 5, cellTop(t, cell.slot) + 4, colour,
               t.formatCell(*cell.row, cell.column));
}

void clearCell(const ResultsTable& t, const Cell& cell) {
  platform::Graphics& g = platform::machine().graphics;
  const int left = cellLeft(t, cell.column);
  const int top = cellTop(t, cell.slot);
  const auto length =
      static_cast<int>(t.columns.columns[static_cast<std::size_t>(cell.column)].title.size());
  ui::hidePointer(mouse());
  g.setFillStyle(platform::FillPattern::kSolid, platform::kWhite);
  g.bar(left + 3, top + 2, left + 8 * length + 5, top + 12);
}

void redrawRows(ResultsTable& t) {
  t.paintRows(Paint::erase);
  t.paintRows(Paint::draw);
}

// The results of the table's kind taken off the graph, the change made, and the results drawn
// again as the rows then say. The markers lie under the curve's small windows, so those are
// off the screen meanwhile: a marker taken from under a window, or drawn over one, would put
// the plot's pixels into the window. Put back, the table shows its rows anew.
template <typename Change>
void redrawAnnotations(ResultsTable& t, Change change) {
  graph::hideChildWindows(t.owner());
  results::eraseMarkers(t.owner(), t.kind());
  change();
  results::drawMarkers(t.owner(), t.kind(), true);
  graph::showChildWindows(t.owner());
  ui::showPointer(mouse());
}

void toggleShowAll(ResultsTable& t) {
  t.showAll = !t.showAll;
  redrawAnnotations(t, [&t] {
    for (analysis::ResultEntry& entry : t.resultList) entry.shown = t.showAll;
  });
  ui::delayMs(250);
}

// A typed value goes into the stroke's field; a text that is not a number keeps the value
// the field had. Every edit recomputes the strokes.
void editDepositionCell(ResultsTable& t, const Cell& cell) {
  const auto length =
      static_cast<int>(t.columns.columns[static_cast<std::size_t>(cell.column)].title.size());
  // The press that chose the cell must not confirm the edit at once.
  takePress();
  const bool confirmed = ui::editLine(cellLeft(t, cell.column) + 5, cellTop(t, cell.slot) + 4,
                                      length, t.formatCell(*cell.row, cell.column));
  if (confirmed) {
    if (float* field = depositionField(*cell.row, cell.column)) {
      const float before = *field;
      readCellNumber(ui::toolkit().editResult, *field);
      // A value typed into an empty row makes it a stroke of the user's, saved with the rest.
      if (*field != before) cell.row->holdsResult = true;
    }
  }
  clearCell(t, cell);
  t.paintRows(Paint::erase);
  if (confirmed) analysis::recomputeDeposition(t.owner());
  t.paintRows(Paint::draw);
}

void toggleStrokeDirections(ResultsTable& t, ResultsTable::Row from) {
  for (ResultsTable::Row row = from; row != t.resultList.end(); ++row) {
    row->upStroke = !row->upStroke;
  }
  // The two arrows are different glyphs: the old one is erased before the new one is drawn.
  redrawRows(t);
}

void deleteRow(ResultsTable& t) {
  redrawAnnotations(t, [&t] { t.removeRow(); });
  t.highlight();
}

void addRow(ResultsTable& t) {
  const bool onlyAppend = ui::leftShiftWasLast();
  t.paintRows(Paint::erase);
  t.makeLastRowCurrent();
  t.addRow();
  t.paintRows(Paint::draw);
  t.highlight();
  if (onlyAppend) {
    if (t.lastVisibleIndex == t.rowCapacity - 1 && t.rowCount != t.rowCapacity &&
        t.currentRow->number != 1) {
      t.scrollDown();
    } else {
      ui::delayMs(50);
    }
    return;
  }
  startPickMode(t);
  redrawRows(t);
  t.highlight();
}

void runTableMenu(ResultsTable& t, const Cell& cell) {
  const int px = ui::pointerX(mouse());
  const int py = ui::pointerY(mouse());
  int width = 0;
  const auto captions = kTableMenu.inUse();
  for (const std::string& caption : captions) {
    width = std::max(width, 8 * static_cast<int>(caption.size()) + 12);
  }
  const int x = std::min(px, platform::machine().graphics.getMaxX() - width);
  const int y = std::max(py, kTableMenuItemHeight * static_cast<int>(captions.size()));
  std::unique_ptr<ui::Menu> menu = ui::initPullDown(kTableMenu, x, y);
  menu->selected = menu->first();
  ui::toolkit().lastKey = 0;
  {
    const ui::PointerHidden pointerHidden;
    menu->draw();
  }
  const std::optional<int> chosen = ui::choosePullDownItem(menu);
  if (!chosen) return;
  t.currentRow = cell.row;
  t.resultList.setCurrent(cell.row);
  switch (static_cast<TableCommand>(*chosen)) {
    case TableCommand::remove:
      deleteRow(t);
      break;
    case TableCommand::add:
      addRow(t);
      break;
  }
  ui::showPointer(mouse());
}

void holdScrollButton(ui::Button& button, ResultsTable& t, void (ResultsTable::*scroll)()) {
  if ((ui::buttonsHeld(mouse()) & 1) == 0) return;
  const ui::PointerHidden pointerHidden;
  button.press();
  // A click shorter than the press delay still moves the rows once.
  do {
    (t.*scroll)();
  } while ((ui::buttonsHeld(mouse()) & 1) != 0);
  button.release();
  takePress();
}

}  // namespace

void handleTablePointer(ResultsTable& t) {
  std::optional<Cell> hovered;
  const auto leaveCell = [&] {
    if (hovered && hovered->row != t.resultList.end()) {
      writeCell(t, *hovered, rowColour(t, *hovered->row));
    }
    hovered.reset();
  };
  for (;;) {
    const int px = ui::pointerX(mouse());
    const int py = ui::pointerY(mouse());
    if (!overTable(t, px, py)) break;
    if (onButton(*t.scrollDownButton, px, py)) {
      leaveCell();
      holdScrollButton(*t.scrollDownButton, t, &ResultsTable::scrollDown);
      continue;
    }
    if (onButton(*t.scrollUpButton, px, py)) {
      leaveCell();
      holdScrollButton(*t.scrollUpButton, t, &ResultsTable::scrollUp);
      continue;
    }
    const int buttons = ui::buttonsHeld(mouse());
    if (onNumberHeader(t, px, py)) {
      leaveCell();
      if ((buttons & 1) != 0) {
        toggleShowAll(t);
        takePress();
      } else {
        ui::waitForInput();
      }
      continue;
    }
    const std::optional<Cell> cell = cellAt(t, px, py);
    if (cell != hovered) {
      leaveCell();
      if (cell) writeCell(t, *cell, kHoverColour);
      hovered = cell;
    }
    if (!cell) {
      ui::waitForInput();
      continue;
    }
    if ((buttons & 2) != 0) {
      leaveCell();
      runTableMenu(t, *cell);
      return;
    }
    if ((buttons & 1) == 0) {
      ui::waitForInput();
      continue;
    }
    takePress();
    if (cell->column == 0) {
      redrawAnnotations(t, [&cell] { cell->row->shown = !cell->row->shown; });
      ui::delayMs(50);
      return;
    }
    if (t.kind() != ResultKind::deposition) {
      ui::waitForInput();
      continue;
    }
    if (cell->column == 1) {
      toggleStrokeDirections(t, cell->row);
      ui::delayMs(50);
      return;
    }
    hovered.reset();
    editDepositionCell(t, *cell);
    takePress();
  }
  leaveCell();
}

}  // namespace results
