#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "analysis/result_kind.h"
#include "analysis/result_list.h"
#include "curve/curve.h"
#include "curve/quantity_code.h"
#include "results/table_layout.h"
#include "ui/button.h"

namespace results {

// The small child window that lists the results of one kind for one curve: a title bar with
// the row count, a header row of column titles, a cell area of rowCapacity row slots and the
// two scroll buttons at its right edge. Its rows are the entries of the curve's list of that
// kind, in list order, so a row reference is an iterator into the list: the list survives the
// table, and reopening a table shows the same rows.
//
// A table is drawn, hidden, highlighted and unhighlighted only while the current window shows
// the table's axes (tableXQuantity, tableYQuantity).
class ResultsTable : public ui::Button {
 public:
  using Row = analysis::ResultList::iterator;

  // A table at (x, y) over the curve's list of the kind (for a new list: one empty row); the
  // first row is current and in the top slot. Nothing is drawn and the table is not yet a
  // child window: openResultsTable does that.
  ResultsTable(std::string_view title, int x, int y, analysis::ResultKind kind,
               curve::QuantityCode xQuantity, curve::QuantityCode yQuantity, curve::Curve& curve);

  // Saves the screen under the table and draws it with its rows and scroll buttons. Under
  // other axes nothing is drawn and the table counts as not shown in the curve's child windows.
  void draw() override;
  // Puts the saved screen back and hides the scroll buttons. Under other axes, where the window
  // was drawn anew, the saved screen is only dropped.
  void hide() override;
  // Takes the markers of every row off the screen; the results stay in the curve.
  ~ResultsTable() override;
  // Blue title bar with the title in yellow and "Number " with the row count in white.
  void highlight() override;
  // The same on a grey bar with the title in white.
  void unhighlight() override;
  // After a drag: the scroll buttons follow the table, which is drawn again.
  void moved(int& a, int& b) override;

  // A new entry and row: appended after the current row when that is the last one, else
  // inserted before it; the new row is current.
  void addRow();
  // Removes the current row and its entry (its markers are taken off the screen); the only
  // row is cleared instead. Afterwards the row that followed (or the new last row) is
  // current; callers set the current row again before their next row operation.
  void removeRow();
  // Move the cell area by one row, drawing it again; each ends with the 70 ms wait.
  void scrollDown();
  void scrollUp();
  enum class Paint { erase, draw };
  // Erases or draws the cells of the visible rows.
  void paintRows(Paint paint);
  // The text of one cell.
  std::string formatCell(const analysis::ResultEntry& entry, int column) const;
  // After a pick stored a result: brings a new row into view (scrollDown) when the slots are
  // full, otherwise draws the cells again and waits 50 ms; then the title bar shows the new
  // count (highlight).
  void showNewResult();
  // Makes the last row the current one.
  void makeLastRowCurrent();
  // The curve's reference to its open table of this kind, cleared when the table goes.
  void keepIn(ui::Button*& place) { place_ = &place; }

  // The current window shows the table's axes.
  bool visibleForCurrentWindow() const;
  // The row in slot i of the cell area, or the list's end when the slot is empty.
  Row rowInSlot(int slot) const;
  analysis::ResultKind kind() const { return kind_; }
  curve::Curve& owner() const { return curve_; }

  Row currentRow;
  Row firstVisibleRow;
  analysis::ResultList& resultList;
  std::int16_t lineLength = 0;
  std::int16_t rowHeight = kRowHeight;
  std::int16_t dataWidth = 0;
  std::int16_t columnCount = 0;
  std::int16_t rowCapacity = 0;
  std::int16_t lastVisibleIndex = 0;
  std::int16_t rowsTop = 0;
  std::int16_t firstEditableColumn = 1;
  std::int16_t rowCount = 0;
  std::int16_t firstVisibleNumber = 1;
  TableColumns columns;
  bool showAll = false;
  std::unique_ptr<ui::Button> scrollDownButton;
  std::unique_ptr<ui::Button> scrollUpButton;
  curve::QuantityCode tableXQuantity;
  curve::QuantityCode tableYQuantity;

 private:
  void dropSavedScreens();

  analysis::ResultKind kind_;
  curve::Curve& curve_;
  ui::Button** place_ = nullptr;
};

// The curve's open table of the kind, or none.
ResultsTable* resultsTableOf(curve::Curve& curve, analysis::ResultKind kind);

// Gives the table its pointer handler, keeps it in the curve as the table of its kind and
// registers it as the curve's front child window, which draws it. Returns the table, or none
// (and the table is dropped) for a curve that was never read and so has no child windows.
ResultsTable* openResultsTable(curve::Curve& curve, std::unique_ptr<ResultsTable> table);

// The table's pointer handler: runs while the pointer stays over the table (the child-window
// handling of the graph calls it while the table is the front window). Scroll buttons, the
// "N°" header toggle, the cells with their editing and toggles, and the table menu on the
// right button.
void handleTablePointer(ResultsTable& table);

}  // namespace results
