#pragma once

#include <string_view>

namespace files {

// A text read as a number the way the program reads typed and imported numbers: leading
// blanks are skipped and the rest must be a decimal number (optional sign, digits, optional
// fraction and exponent). Any other text, an empty one included, and a number too large for
// a single, read as 0.
float readNumber(std::string_view text);

}  // namespace files
