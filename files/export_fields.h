#pragma once

#include <string_view>
#include <vector>

namespace files {

// The character between the fields of a text file's lines. With blanks, any run of spaces
// and tabs parts two fields.
enum class FieldSeparator : char { tab = '\t', semicolon = ';', comma = ',', blanks = ' ' };

// A comma stands for the decimal point unless it separates the fields.
inline bool commaIsDecimal(FieldSeparator separator) {
  return separator != FieldSeparator::comma;
}

// The fields of a line (without its line end). Blanks give no empty fields; the other
// separators give one more field than the line holds separators outside double quotes (a
// field keeps its quotes; unquoted takes them off).
void splitFields(std::string_view line, FieldSeparator separator,
                 std::vector<std::string_view>& fields);

// missing: the spelling instruments and numeric tools give a value they do not have.
enum class FieldKind { empty, number, missing, text };

// Reads a field whole, whatever its length: blanks and a pair of double quotes around it are
// dropped; the rest is a number when it is [sign] digits [mark [digits]] or [sign] mark
// digits, with an optional exponent (e or E, [sign] digits), where the mark is a decimal
// point or, when decimalComma is set, a comma. A number beyond the range of a single reads
// as 0. "nan", "inf" and "infinity" in any letter case, with or without a sign, are missing
// and read as NaN; any other text is text.
FieldKind readField(std::string_view field, bool decimalComma, float& value);

// Whether the fields are a row of numbers: at least one number and nothing but empty or
// missing fields besides. Each field's value (0 for an empty one, NaN for a missing one) goes
// to values.
bool readNumberRow(const std::vector<std::string_view>& fields, bool decimalComma,
                   std::vector<float>& values);

// The separator a text file's points are written with, chosen from a sample of its lines: the
// one that makes the most lines rows of at least two numbers; on a tie the first of tab,
// semicolon, comma and blanks. Tab when no line is such a row.
FieldSeparator detectSeparator(const std::vector<std::string_view>& lines);

}  // namespace files
