#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "curve/point_block.h"
#include "files/point_table.h"

namespace files {

// The import of a workbook (.xlsx) of points: the first worksheet whose first row holds at
// least two titles over numeric columns (a row of units may stand between them) is read as a
// text export is, its columns found by their titles, its numbers taken as stored; the rows of
// the other worksheets are read as the "Key : value" lines of a header block (a key in one cell
// and its value in the next, or "Key : value" in one cell). A workbook without such a
// worksheet, or one that cannot be read, is refused, the report saying why (a fault found part
// way through the worksheet comes after the points before it were passed on).
TextImportReport importWorkbookPoints(std::span<const std::uint8_t> bytes,
                                      const std::function<void(const curve::PointValues&)>& add);

}  // namespace files
