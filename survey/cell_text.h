#pragma once

#include <string>
#include <string_view>

namespace survey {

// The text of a result in a table: three decimals, right-aligned in at least 9 characters,
// a decimal comma, the leading blanks removed. 12.5 gives "12,500" and -0.25 "-0,250"; a
// negative result keeps its minus even where its digits round to zero (-0.0001 "-0,000").
std::string formatResult(float x);

// A number as a parameter field shows it: width characters with the given decimals, leading
// blanks removed. A value that rounds to zero shows no minus, as everywhere in the program.
std::string fieldText(float value, int width, int decimals);

// Every "." of text made a ",", for the cells a spreadsheet reads as numbers.
std::string withDecimalCommas(std::string_view text);

// A stored text as one cell: a tab or a line end inside it would start another cell or line
// of the table, so each of them becomes a blank.
std::string cellText(std::string_view text);

}  // namespace survey
