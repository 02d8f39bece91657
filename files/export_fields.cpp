#include "files/export_fields.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "files/export_text.h"

namespace files {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

std::size_t digitsFrom(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && isDigit(text[end])) ++end;
  return end - at;
}

// Where the decimal mark of a number is (npos without one), or false when the text is not a
// number of the grammar readField describes.
bool scanNumber(std::string_view text, bool decimalComma, std::size_t& mark) {
  mark = std::string_view::npos;
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  const std::size_t whole = digitsFrom(text, at);
  at += whole;
  std::size_t fraction = 0;
  if (at < text.size() && (text[at] == '.' || (decimalComma && text[at] == ','))) {
    mark = at;
    fraction = digitsFrom(text, at + 1);
    at += 1 + fraction;
  }
  if (whole == 0 && fraction == 0) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::size_t exponent = digitsFrom(text, at);
    if (exponent == 0) return false;
    at += exponent;
  }
  return at == text.size();
}

float numberValue(std::string_view text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return 0;
  return value;
}

bool isMissingValue(std::string_view text) {
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  if (text.size() > 8) return false;
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower == "nan" || lower == "inf" || lower == "infinity";
}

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
      if (at > start) fields.push_back(line.substr(start, at - start));
    }
    return;
  }
  const char mark = static_cast<char>(separator);
  for (;;) {
    const std::size_t end = line.find(mark);
    fields.push_back(line.substr(0, end));
    if (end == std::string_view::npos) return;
    line.remove_prefix(end + 1);
  }
}

FieldKind readField(std::string_view field, bool decimalComma, float& value) {
  value = 0;
  field = unquoted(field);
  if (field.empty()) return FieldKind::empty;
  std::size_t mark = 0;
  if (!scanNumber(field, decimalComma, mark)) {
    if (!isMissingValue(field)) return FieldKind::text;
    value = std::numeric_limits<float>::quiet_NaN();
    return FieldKind::missing;
  }
  if (field.front() == '+') {
    field.remove_prefix(1);
    if (mark != std::string_view::npos) --mark;
  }
  if (mark == std::string_view::npos || field[mark] == '.') {
    value = numberValue(field);
  } else {
    std::string copy(field);
    copy[mark] = '.';
    value = numberValue(copy);
  }
  return FieldKind::number;
}

bool readNumberRow(const std::vector<std::string_view>& fields, bool decimalComma,
                   std::vector<float>& values) {
  values.resize(fields.size());
  bool anyNumber = false;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const FieldKind kind = readField(fields[i], decimalComma, values[i]);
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
      if (fields.size() >= 2 && readNumberRow(fields, commaIsDecimal(separator), values)) ++rows;
    }
    if (rows > bestRows) {
      best = separator;
      bestRows = rows;
    }
  }
  return best;
}

}  // namespace files
