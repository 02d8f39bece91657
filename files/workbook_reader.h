#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace files {

// A cell of a worksheet: a number as the workbook stores it, a text (shared, inline or a
// formula's), or missing (an error value such as #N/A). A cell the sheet does not hold is
// empty.
struct WorksheetCell {
  enum class Kind { empty, number, text, missing };
  Kind kind = Kind::empty;
  float number = 0;
  // UTF-8; for a number its shortest text, so that it can stand in a title or a header line.
  std::string text;
};

// The rows of a worksheet that hold a cell, top to bottom, each indexed by its column (A is
// 0), the cells it does not hold empty.
struct Worksheet {
  std::string name;
  std::vector<std::vector<WorksheetCell>> rows;
};

// Reads the worksheets of an Office Open XML workbook (.xlsx), in the workbook's order, from
// the bytes of the file. Returns the problem (code page 437, short enough for a notice) when
// the bytes are no such workbook, an encrypted one, or a damaged one.
std::optional<std::string> readWorkbook(std::span<const std::uint8_t> bytes,
                                        std::vector<Worksheet>& sheets);

}  // namespace files
