#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "curve/curve.h"
#include "survey/list_counts.h"
#include "survey/survey_columns.h"
#include "survey/survey_files.h"

namespace survey {

// The lines of a survey table: the title line and one line per file, each ending in CR LF.
// The first cell has no tab before it, every further cell is a tab and its text. After the
// parameters come the result blocks Ax, Am, Collapse, Points and deposition; each but the
// last is padded with empty cells to the largest count the pre-pass found, so every cell
// stands under its title; a line ends after its own last cell, so the line of a file that
// lacks the last blocks is shorter than the title line. A parameter column that a file's kind
// does not have gets an empty cell, whether or not another file of the survey has it.
class SurveyTable {
 public:
  SurveyTable(const ColumnChecks& selected, const ListCounts& maxima)
      : selected_(selected), maxima_(maxima) {}

  std::string titleLine() const;
  // The selected result columns that stand in no line: their lists are empty in every file.
  std::vector<int> unfilledColumns() const;
  // The line of a file that has been read into curve.
  std::string fileLine(const TakingPart& file, const curve::Curve& curve) const;

 private:
  bool selected(int column) const { return selected_[static_cast<std::size_t>(column)]; }

  ColumnChecks selected_;
  ListCounts maxima_;
};

// True when head, the start of a file, is the start of a survey table: its title line begins
// with the name column.
bool isSurveyTable(std::string_view head);

}  // namespace survey
