#pragma once

#include <string>
#include <string_view>

namespace survey {

// The text of a result in a table: three decimals, right-aligned in at least 9 characters,
// a decimal comma, the leading blanks removed. 12.5 gives "12,500" and -0.25 "-0,250"; a
// negative result keeps its minus even where its digits round to zero (-0.0001 "-0,000").
std::string formatResult(float x);

// Every "." of text made a ",", for the cells a spreadsheet reads as numbers.
std::string withDecimalCommas(std::string_view text);

// A stored text as one cell: a tab or a line end inside it would start another cell or line
// of the table, so each of them becomes a blank.
std::string cellText(std::string_view text);

}  // namespace survey
