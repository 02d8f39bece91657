/*
 * Splits lines of exported text into fields, reads the fields as numbers and finds out which
 * separator a text uses. detectSeparator tries the other functions on sample lines with each
 * candidate and counts the rows that read as numbers. The fields are views into the line, so the
 * line's text must outlive them.
 */
#include "files/export_fields.h"

#include <limits>
#include <optional>
#include <string>

#include "files/export_text.h"
#include "files/number_text.h"

namespace files {

namespace {

// One leading sign is allowed, so "-Inf" counts as missing. Text longer than "infinity" (8
// characters) is turned down before it is copied.
bool isMissingValue(std::string_view text) {
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  if (text.size() > 8) return false;
  std::string lower(text);
  for (char& c : lower) c = asciiLower(c);
  return lower == "nan" || lower == "inf" || lower == "infinity";
}

// The order settles ties in detectSeparator: the earlier candidate wins.
constexpr FieldSeparator kCandidates[] = {FieldSeparator::tab, FieldSeparator::semicolon,
                                          FieldSeparator::comma, FieldSeparator::blanks};

}  // namespace

void splitFields(std::string_view line, FieldSeparator separator,
                 std::vector<std::string_view>& fields) {
  fields.clear();
  if (separator == FieldSeparator::blanks) {
    std::size_t at = 0;
    while (at < line.size()) {
      while (at < line.size() && isBlank(line[at])) ++at;
      const std::size_t start = at;
      while (at < line.size() && !isBlank(line[at])) ++at;
      // A run of blanks parts fields once and gives no empty field, so a blank line yields none.
      // With a mark, "1;;2" gives three fields and an empty line gives one.
      if (at > start) fields.push_back(line.substr(start, at - start));
    }
    return;
  }
  const char mark = static_cast<char>(separator);
  if (line.find('"') == std::string_view::npos) {
    for (;;) {
      const std::size_t end = line.find(mark);
      fields.push_back(line.substr(0, end));
      if (end == std::string_view::npos) return;
      line.remove_prefix(end + 1);
    }
  }
  // A spreadsheet puts a field that holds the separator in double quotes (a quote in it
  // doubled): a separator between quotes parts nothing.
  std::size_t start = 0;
  // A doubled quote flips this twice and so changes nothing. The quotes stay in the fields;
  // readField takes them off.
  bool quoted = false;
  for (std::size_t at = 0; at < line.size(); ++at) {
    if (line[at] == '"') {
      quoted = !quoted;
    } else if (line[at] == mark && !quoted) {
      fields.push_back(line.substr(start, at - start));
      start = at + 1;
    }
  }
  fields.push_back(line.substr(start));
}

// The value is 0 for empty and text fields and NaN for a missing one, infinities included.
FieldKind readField(std::string_view field, bool decimalComma, float& value) {
  value = 0;
  field = unquoted(field);
  if (field.empty()) return FieldKind::empty;
  const std::optional<std::size_t> found = decimalMark(field, decimalComma);
  if (!found) {
    if (!isMissingValue(field)) return FieldKind::text;
    value = std::numeric_limits<float>::quiet_NaN();
    return FieldKind::missing;
  }
  std::size_t mark = *found;
  if (field.front() == '+') {
    field.remove_prefix(1);
    // The mark's index moves with the removed sign: in "+1,5" it goes from 2 to 1, and the copy
    // below becomes "1.5".
    if (mark != std::string_view::npos) --mark;
  }
  if (mark == std::string_view::npos || field[mark] == '.') {
    value = decimalValue(field);
  } else {
    std::string copy(field);
    copy[mark] = '.';
    value = decimalValue(copy);
  }
  return FieldKind::number;
}

bool readNumberRow(const std::vector<std::string_view>& fields, bool decimalComma,
                   std::vector<float>& values) {
  values.resize(fields.size());
  bool anyNumber = false;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const FieldKind kind = readField(fields[i], decimalComma, values[i]);
    // Stops at the first text field, so values is then only partly filled. A row of nothing but
    // empty or missing fields is no number row either.
    if (kind == FieldKind::text) return false;
    anyNumber = anyNumber || kind == FieldKind::number;
  }
  return anyNumber;
}

FieldSeparator detectSeparator(const std::vector<std::string_view>& lines) {
  FieldSeparator best = FieldSeparator::tab;
  std::size_t bestRows = 0;
  std::vector<std::string_view> fields;
  std::vector<float> values;
  for (const FieldSeparator separator : kCandidates) {
    std::size_t rows = 0;
    for (const std::string_view line : lines) {
      splitFields(line, separator, fields);
      // At least two fields are required, since a wrong separator leaves a line of one number
      // whole and it would still read as a number.
      if (fields.size() >= 2 && readNumberRow(fields, commaIsDecimal(separator), values)) ++rows;
    }
    // Strictly more rows are needed to replace the best so far; when no candidate finds a number
    // row, the tab stays.
    if (rows > bestRows) {
      best = separator;
      bestRows = rows;
    }
  }
  return best;
}

}  // namespace files
