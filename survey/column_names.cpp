/*
 * Turns a comma-separated list of column numbers and titles into a set of checked columns. The
 * list is cut at its commas, and neighbouring parts are joined again as far as needed to match
 * titles that contain commas themselves.
 */
#include "survey/column_names.h"

#include <charconv>
#include <vector>

#include "platform/dos_names.h"

namespace survey {

namespace {

std::string_view trimmed(std::string_view text) {
  const auto start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(' ') - start + 1);
}

std::optional<int> columnNamed(std::string_view name) {
  int number = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  // Only a text that is a number to its last character counts as an index, starting at 0. One
  // outside the range is refused here, without a look at the titles.
  if (error == std::errc() && end == name.data() + name.size()) {
    if (number >= 0 && number < kColumnCount) return number;
    return std::nullopt;
  }
  const std::string wanted = platform::asciiUpper(name);
  for (int i = 0; i < kColumnCount; ++i) {
    const ColumnSpec& spec = kColumns[static_cast<std::size_t>(i)];
    for (const std::string_view title :
         {spec.outputTitle, spec.secondOutputTitle, trimmed(spec.entryTitle)}) {
      if (!title.empty() && platform::asciiUpper(title) == wanted) return i;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<ColumnChecks> parseColumnList(std::string_view list, std::string& unknown) {
  ColumnChecks checks;
  if (platform::asciiUpper(trimmed(list)) == "ALL") return checks.set();
  std::vector<std::string_view> parts;
  for (std::size_t at = 0;;) {
    const std::size_t comma = list.find(',', at);
    parts.push_back(list.substr(at, comma == std::string_view::npos ? comma : comma - at));
    if (comma == std::string_view::npos) break;
    at = comma + 1;
  }
  // At each place the longest run of parts that names a column wins, so "T evap, min" is one
  // name and not "T evap" and "min".
  for (std::size_t i = 0; i < parts.size();) {
    // Empty parts are skipped, so "1,,3" checks columns 1 and 3, and an empty list gives an empty
    // set.
    if (trimmed(parts[i]).empty()) {
      ++i;
      continue;
    }
    std::size_t taken = 0;
    for (std::size_t j = parts.size(); j > i && taken == 0; --j) {
      // The parts are views into list, so their addresses give offsets, and the joined text keeps
      // its inner commas and blanks. For "1,2" the whole run is tried first and names no column,
      // then "1" alone does.
      const std::size_t from = static_cast<std::size_t>(parts[i].data() - list.data());
      const std::size_t to =
          static_cast<std::size_t>(parts[j - 1].data() - list.data()) + parts[j - 1].size();
      if (const std::optional<int> column = columnNamed(trimmed(list.substr(from, to - from)))) {
        checks.set(static_cast<std::size_t>(*column));
        taken = j - i;
      }
    }
    // One unknown name rejects the whole list; the columns found before it are dropped.
    if (taken == 0) {
      unknown = std::string(trimmed(parts[i]));
      return std::nullopt;
    }
    i += taken;
  }
  return checks;
}

}  // namespace survey
