#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct zip;

namespace files {

// A cell of a worksheet: a number as the workbook stores it, a text (shared, inline or a
// formula's), or missing (an error value such as #N/A, or a number beyond a single's range). A
// cell the sheet does not hold is empty.
struct WorksheetCell {
  enum class Kind { empty, number, text, missing };
  Kind kind = Kind::empty;
  float number = 0;
  // UTF-8; empty for a number.
  std::string text;
};

// A row of a worksheet, indexed by column (A is 0), the cells it does not hold empty.
using WorksheetRow = std::vector<WorksheetCell>;

// An Office Open XML workbook (.xlsx) read from the bytes of its file, which must outlive it.
// Its worksheets are read row by row as they are asked for, so that a large one is never held
// whole.
class Workbook {
 public:
  explicit Workbook(std::span<const std::uint8_t> bytes);
  ~Workbook();
  Workbook(const Workbook&) = delete;
  Workbook& operator=(const Workbook&) = delete;

  // Why the workbook cannot be read (code page 437, short enough for a notice): no such
  // workbook, an encrypted one, or a damaged one; none when its worksheets can be read.
  const std::optional<std::string>& problem() const { return problem_; }
  // The worksheets in the workbook's order.
  std::size_t sheetCount() const { return sheets_.size(); }
  const std::string& sheetName(std::size_t sheet) const { return sheets_[sheet].name; }

  // Passes the rows of the worksheet that hold a cell to row, top to bottom, until row returns
  // false or the rows end. Returns the problem when the worksheet is damaged (the rows before
  // the fault were passed on).
  std::optional<std::string> readRows(std::size_t sheet,
                                      const std::function<bool(const WorksheetRow&)>& row);

 private:
  struct Closer {
    void operator()(zip* archive) const;
  };
  struct Sheet {
    std::string name;
    std::string part;
  };

  std::optional<std::string> open(std::span<const std::uint8_t> bytes);

  std::unique_ptr<zip, Closer> archive_;
  std::vector<Sheet> sheets_;
  std::vector<std::string> strings_;
  std::optional<std::string> problem_;
};

// The text a cell shows in a title or a header line: its text, or a number's shortest digits.
std::string cellText(const WorksheetCell& cell);

}  // namespace files
