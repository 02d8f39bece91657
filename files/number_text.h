#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace files {

// Where the decimal mark of a decimal number stands (npos when it has none), or nothing when
// the whole text is not one: [sign] (digits [mark digits] | mark digits) [exponent], where the
// exponent is e or E, [sign] digits, and the mark is a decimal point or, when decimalComma is
// set, also a comma.
std::optional<std::size_t> decimalMark(std::string_view text, bool decimalComma);

// The value of a text that decimalMark accepts, without a plus sign and with a decimal point
// as its mark; 0 for a number too large for a single.
float decimalValue(std::string_view text);

// A text read as a number the way the program reads typed and imported numbers: leading
// blanks are skipped and the rest must be a decimal number (optional sign, digits, optional
// fraction and exponent). Any other text, an empty one included, and a number too large for
// a single, read as 0.
float readNumber(std::string_view text);

}  // namespace files
