#pragma once

#include <string>
#include <vector>

#include "analysis/result_entry.h"
#include "analysis/result_kind.h"

namespace results {

// The fixed geometry of a results table.
inline constexpr int kRowHeight = 15;
// The cell area starts this far below the table's top.
inline constexpr int kRowsTopOffset = 37;
// A scroll button is 18 pixels wide and stands 2 pixels right of the cell area.
inline constexpr int kScrollButtonWidth = 18;
inline constexpr int kScrollButtonGap = 2;

// One column: its title (code page 437, 0x12 the up-down arrow, 0x14 Π) and its width,
// 8 pixels per title character plus 8.
struct TableColumn {
  std::string title;
  int width = 0;
};

struct TableColumns {
  std::vector<TableColumn> columns;

  int count() const { return static_cast<int>(columns.size()); }
  // 5 plus the sum of the column widths: the width of the title bar and of the cell area.
  int dataWidth() const;
  // The sum of the widths of the columns left of column.
  int leftOf(int column) const;
};

// The columns of a kind's table: "N° " first, then the kind's values.
TableColumns columnsOf(analysis::ResultKind kind);
// Row slots: 6 for the deposition table, 3 for the others.
int rowCapacityOf(analysis::ResultKind kind);
// The first column a click edits or toggles beyond "N°": 2 for D, 1 for the others.
int firstEditableColumnOf(analysis::ResultKind kind);

// The text of one cell: the value in its fixed-point format (right-aligned, with its width and
// decimals), cut to the length of the column's title. Column 0 is the row number without
// leading blanks; column 1 of a D table the stroke's arrow glyph (0x18 up, 0x19 down).
std::string cellText(analysis::ResultKind kind, const analysis::ResultEntry& entry, int column);

// The D field a typed cell goes into, by column (2 V, 3 TDry, 4 dS, 5 Ssub, 6 Kdep); none for
// the other columns.
float* depositionField(analysis::ResultEntry& entry, int column);

// Reads a typed cell text as a number. Returns false when the text is not wholly a number
// (after blanks at either end), so that the caller keeps the cell's previous value.
bool readCellNumber(const std::string& text, float& value);

}  // namespace results
