#pragma once

#include <string>
#include <string_view>

namespace files {

// The words of an instrument export (column titles, header keys and values) arrive as UTF-8
// or in a single-byte Western code page (Latin-1 or its Windows superset, code page 1252),
// often with no mark saying which. A line that is valid UTF-8 is taken as UTF-8, any other
// line as code page 1252; both come out as UTF-8.
std::string exportLineToUtf8(std::string_view line);

// Whether the character is a blank (a space or a tab) between or around an export's words.
bool isBlank(char c);

// The character with an ASCII capital letter in lower case; any other byte as it is.
char asciiLower(char c);

// Replaces every occurrence of from in text by to, left to right.
void replaceAll(std::string& text, std::string_view from, std::string_view to);

// The text without the blanks (spaces and tabs) at its two ends.
std::string_view trimBlanks(std::string_view text);

// The text trimmed, without one pair of double quotes around it, and trimmed again: the form
// a spreadsheet's CSV gives a field.
std::string_view unquoted(std::string_view text);

// The text with ASCII letters in lower case and without blanks: the form units are compared
// in.
std::string plainLowerCase(std::string_view utf8);

// A UTF-8 word in the form names are compared in: ASCII letters in lower case, runs of
// blanks, underscores and hyphens as one space, no blank at either end.
std::string comparableWord(std::string_view utf8);

}  // namespace files
