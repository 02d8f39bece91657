/*
 * Reads "key: value" lines from the top of a text export into an ExportHeader, one line per call.
 * readHeaderLine separates the key, an optional bracketed unit and the value, normalizes the key
 * and picks the field by its spelling. The helpers yield nothing for a value or unit they do not
 * understand, and the field then keeps what it had, so lines can be fed in turn into the same
 * header. Volumes end up in microlitres, concentrations in mg/ml and temperatures in degrees
 * Celsius.
 */
#include "files/export_header.h"

#include <algorithm>
#include <charconv>

#include "files/export_fields.h"
#include "files/export_text.h"

namespace files {

namespace {

bool oneOf(std::string_view word, std::initializer_list<std::string_view> words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The number at the front of a value and the unit after it.
std::optional<float> leadingNumber(std::string_view value, std::string_view& rest) {
  value = trimBlanks(value);
  std::size_t end = 0;
  while (end < value.size() && value[end] != ' ' && value[end] != '\t') ++end;
  // A unit may follow the number without a blank ("50µl"): cut at the first letter that
  // cannot belong to a number.
  for (std::size_t i = 0; i < end; ++i) {
    const char c = value[i];
    // An e belongs to the number only if a digit or sign follows it within the word: "1e-3" stays
    // whole, while "5eq" is cut to "5". For "50µl" the cut falls after the second digit and leaves
    // "µl" as the unit.
    const bool numeric = isDigit(c) || c == '.' || c == ',' || c == '+' || c == '-' ||
                         ((c == 'e' || c == 'E') && i > 0 && i + 1 < end &&
                          (isDigit(value[i + 1]) || value[i + 1] == '-' || value[i + 1] == '+'));
    if (!numeric) {
      end = i;
      break;
    }
  }
  float number = 0;
  // The decimal comma is accepted, so "1,5 mg/ml" reads as 1.5. Without a number, rest is left as
  // the caller set it.
  if (readField(value.substr(0, end), true, number) != FieldKind::number) return std::nullopt;
  rest = trimBlanks(value.substr(end));
  return number;
}

// The scale of a unit among those listed (spelled as plainLowerCase gives it, µ as u); none
// for a unit not listed. No unit is scale 1.
std::optional<double> scaleOf(std::string_view unit,
                              std::initializer_list<std::pair<std::string_view, double>> units) {
  std::string plain = plainLowerCase(unit);
  // Unicode has two characters that look like µ, the micro sign and the Greek letter; both become
  // u so that one spelling in the list is enough.
  for (const std::string_view micro : {"\u00B5", "\u03BC"}) replaceAll(plain, micro, "u");
  if (plain.empty()) return 1.0;
  for (const auto& [spelling, scale] : units) {
    if (spelling == plain) return scale;
  }
  return std::nullopt;
}

// Digits only, as a whole number.
std::optional<int> wholeNumber(std::string_view text) {
  // The digit test comes first because from_chars would accept a minus sign. A number too large
  // for an int is refused below through its error code.
  if (text.empty() || !std::all_of(text.begin(), text.end(), isDigit)) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// hh:mm or hh:mm:ss as seconds since midnight.
std::optional<float> timeOfDay(std::string_view text) {
  int parts[3] = {0, 0, 0};
  std::size_t count = 0;
  for (;;) {
    const std::size_t colon = text.find(':');
    // Refuses a fourth part before it could be stored past the end of the array. "09:30" leaves
    // the seconds at 0 and gives 9 × 3600 + 30 × 60 = 34200.
    if (count == 3) return std::nullopt;
    const std::optional<int> part = wholeNumber(text.substr(0, colon));
    if (!part) return std::nullopt;
    parts[count++] = *part;
    if (colon == std::string_view::npos) break;
    text.remove_prefix(colon + 1);
  }
  if (count < 2 || parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return std::nullopt;
  return static_cast<float>(parts[0] * 3600 + parts[1] * 60 + parts[2]);
}

// Takes the day first unless the first part has four characters, which makes it the year. The
// header's date is touched only after all three parts have passed.
bool readDate(std::string_view value, ExportHeader& header) {
  value = trimBlanks(value);
  // A T also ends the date, so "2024-03-05T09:30" splits like a date and time parted by a blank.
  const std::size_t blank = value.find_first_of(" \tT");
  const std::string_view date = value.substr(0, blank);
  const std::size_t first = date.find_first_of("./-");
  if (first == std::string_view::npos) return false;
  const char mark = date[first];
  // The second mark must be the same character as the first, so "05.03-2024" is refused.
  const std::size_t second = date.find(mark, first + 1);
  if (second == std::string_view::npos) return false;
  const std::optional<int> a = wholeNumber(date.substr(0, first));
  const std::optional<int> b = wholeNumber(date.substr(first + 1, second - first - 1));
  const std::optional<int> c = wholeNumber(date.substr(second + 1));
  if (!a || !b || !c) return false;
  int day = *a;
  int month = *b;
  int year = *c;
  if (first == 4) {  // YYYY-MM-DD
    year = *a;
    day = *c;
  } else if (date.size() - second - 1 == 2) {
    // Two-digit years from 80 on belong to the 1900s, the others to the 2000s: 99 becomes 1999 and
    // 24 becomes 2024.
    year += year >= 80 ? 1900 : 2000;
  } else if (date.size() - second - 1 != 4) {
    return false;
  }
  // "12/31/2024" can only have the month first and is swapped, but the ambiguous "05/06/2024"
  // stays 5 June.
  if (month > 12 && day <= 12 && mark == '/') std::swap(day, month);  // MM/DD/YYYY
  if (day < 1 || day > 31 || month < 1 || month > 12) return false;
  header.day = static_cast<float>(day);
  header.month = static_cast<float>(month);
  header.year = static_cast<float>(year);
  // A time behind the date fills only an empty startTime, whereas a valid time line overwrites it;
  // the time line therefore wins in either order.
  if (blank != std::string_view::npos && !header.startTime) {
    header.startTime = timeOfDay(trimBlanks(value.substr(blank + 1)));
  }
  return true;
}

}  // namespace

// True means the line has the form of a header line, with a colon and a key before it, even when
// the key is unknown or the value was not usable.
bool readHeaderLine(std::string_view line, ExportHeader& header) {
  // Splitting at the first colon keeps those of a time: "Start: 09:30:00" has the value
  // "09:30:00".
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return false;
  std::string_view key = trimBlanks(line.substr(0, colon));
  const std::string_view value = trimBlanks(line.substr(colon + 1));
  if (key.empty()) return false;
  std::string_view keyUnit;
  for (const auto& [open, close] : {std::pair{'[', ']'}, std::pair{'(', ')'}}) {
    const std::size_t start = key.rfind(open);
    if (key.back() == close && start != std::string_view::npos) {
      // The 2 taken off the length stands for the two brackets.
      keyUnit = key.substr(start + 1, key.size() - start - 2);
      key = trimBlanks(key.substr(0, start));
      break;
    }
  }
  const std::string word = comparableWord(key);
  std::string_view valueUnit;
  const std::optional<float> number = leadingNumber(value, valueUnit);
  // A unit in the key goes before one in the value: "Volume [ml]: 0.05" is stored as 0.05 × 1000 =
  // 50.
  const std::string_view unit = keyUnit.empty() ? valueUnit : keyUnit;
  // A number in the unit, scaled; none when the value or its unit does not fit.
  const auto scaled = [&](std::initializer_list<std::pair<std::string_view, double>> units)
      -> std::optional<float> {
    if (!number) return std::nullopt;
    const std::optional<double> scale = scaleOf(unit, units);
    if (!scale) return std::nullopt;
    return static_cast<float>(*number * *scale);
  };
  const auto celsius = [&]() -> std::optional<float> {
    if (!number) return std::nullopt;
    std::string plain = plainLowerCase(unit);
    // The degree sign takes two bytes in UTF-8, hence the erase of 2. An unlisted unit gives no
    // value, while a missing one counts as Celsius; 298.15 K becomes 25.
    if (plain.starts_with("\u00B0")) plain.erase(0, 2);
    if (plain == "k") return static_cast<float>(*number - 273.15);
    if (plain.empty() || plain == "c" || plain == "degc" || plain == "oc") return *number;
    return std::nullopt;
  };
  const auto text = [&](std::optional<std::string>& field) {
    if (!value.empty()) field = std::string(value);
  };
  const auto take = [](std::optional<float>& field, std::optional<float> read) {
    if (read) field = read;
  };

  if (oneOf(word, {"name", "substance", "sample", "sample name", "substance name"})) {
    text(header.name);
  } else if (word == "subphase") {
    text(header.subphase);
  } else if (word == "solvent") {
    text(header.solvent);
  } else if (oneOf(word, {"date", "measurement date"})) {
    readDate(value, header);
  } else if (oneOf(word, {"time", "start time", "start"})) {
    take(header.startTime, timeOfDay(value));
  } else if (oneOf(word, {"temperature", "temp"})) {
    // Sets both temperatures; a later line for just one of them replaces that one, and a later
    // general line replaces both.
    take(header.airTemperature, celsius());
    take(header.subphaseTemperature, celsius());
  } else if (oneOf(word, {"air temperature", "air temp"})) {
    take(header.airTemperature, celsius());
  } else if (oneOf(word, {"subphase temperature", "subphase temp", "water temperature"})) {
    take(header.subphaseTemperature, celsius());
  } else if (oneOf(word, {"mw", "m", "molar mass", "molecular weight", "molecular mass"})) {
    take(header.molarMass, scaled({{"g/mol", 1}, {"gmol-1", 1}, {"da", 1}}));
  } else if (oneOf(word, {"concentration", "conc", "cv", "c"})) {
    // The scales lead to mg/ml, so "250 µg/ml" becomes 0.25.
    take(header.concentration,
         scaled({{"mg/ml", 1}, {"g/l", 1}, {"mg/cm3", 1}, {"ug/ml", 0.001}, {"mg/l", 0.001}}));
  } else if (oneOf(word, {"volume", "spread volume", "spreading volume", "v", "v1", "vol"})) {
    take(header.spreadVolume, scaled({{"ul", 1}, {"ml", 1000}}));
  }
  return true;
}

}  // namespace files
