#include "files/text_export.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "files/export_fields.h"
#include "files/export_text.h"
#include "platform/cp437.h"

namespace files {

namespace {

// The lines of a text one after the other, without their line ends; a line end is CR LF, LF
// or CR, so that CR LF gives an empty line, which the import passes over silently anyway.
class Lines {
 public:
  explicit Lines(std::string_view text) : rest_(text) {}
  bool next(std::string_view& line) {
    if (done_) return false;
    // Two plain searches are much faster than one for either character. Once no LF is left,
    // none is looked for again, so that a file of CR line ends is not searched to its end for
    // every line.
    std::size_t end = lineFeedLeft_ ? rest_.find('\n') : std::string_view::npos;
    lineFeedLeft_ = end != std::string_view::npos;
    const std::size_t cr = rest_.substr(0, end).find('\r');
    if (cr != std::string_view::npos) end = cr;
    line = rest_.substr(0, end);
    if (end == std::string_view::npos) {
      done_ = true;
    } else {
      rest_.remove_prefix(end + 1);
    }
    return !(done_ && line.empty());
  }

 private:
  std::string_view rest_;
  bool done_ = false;
  bool lineFeedLeft_ = true;
};

// The lines looked at to tell the separator.
constexpr std::size_t kSampleLines = 1000;
constexpr char kEndOfText = 0x1A;
constexpr std::size_t kNoticeLength = 75;

// The parameter texts a header fills (the subphase temperature's is named in curve.h).
constexpr std::size_t kNameText = 0;
constexpr std::size_t kSubphaseText = 1;
constexpr std::size_t kAirTemperatureText = 3;
constexpr std::size_t kSolventText = 5;

std::string cut(std::string text, std::size_t length) {
  if (text.size() > length) text = text.substr(0, length - 3) + "...";
  return text;
}

// The most frequent number of fields among the sample's rows of numbers (the larger on a tie).
std::size_t usualFieldCount(const std::vector<std::string_view>& sample, FieldSeparator separator) {
  std::map<std::size_t, std::size_t> counts;
  std::vector<std::string_view> fields;
  std::vector<float> values;
  for (const std::string_view line : sample) {
    splitFields(line, separator, fields);
    if (fields.size() >= 2 && readNumberRow(fields, commaIsDecimal(separator), values)) {
      ++counts[fields.size()];
    }
  }
  std::size_t best = 0;
  std::size_t bestLines = 0;
  for (const auto& [fields, lines] : counts) {
    if (lines >= bestLines) best = fields, bestLines = lines;
  }
  return best;
}

// The titles of a title line, UTF-8; a leading "#" (a comment mark of numeric tools) is
// dropped.
std::vector<std::string> titlesOf(std::string_view line, FieldSeparator separator) {
  std::string text = exportLineToUtf8(line);
  std::string_view rest = trimBlanks(text);
  if (!rest.empty() && rest.front() == '#') rest = trimBlanks(rest.substr(1));
  std::vector<std::string_view> fields;
  splitFields(rest, separator, fields);
  std::vector<std::string> titles;
  for (const std::string_view field : fields) titles.emplace_back(unquoted(field));
  return titles;
}

}  // namespace

TextImportReport importTextPoints(std::string_view text,
                                  const std::function<void(const curve::PointValues&)>& add) {
  // Editors and spreadsheets on Windows start UTF-8 text with a byte order mark.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  // DOS editors end a text file with Ctrl+Z, and DOS text reading stops there.
  text = text.substr(0, text.find(kEndOfText));
  std::vector<std::string_view> sample;
  {
    Lines lines(text);
    std::string_view line;
    while (sample.size() < kSampleLines && lines.next(line)) {
      if (!trimBlanks(line).empty()) sample.push_back(line);
    }
  }
  const FieldSeparator separator = detectSeparator(sample);
  const bool decimalComma = commaIsDecimal(separator);
  PointTable table(usualFieldCount(sample, separator), add);

  Lines lines(text);
  std::string_view line;
  std::vector<std::string_view> fields;
  std::vector<float> values;
  while (lines.next(line)) {
    if (trimBlanks(line).empty()) continue;
    splitFields(line, separator, fields);
    const bool row = readNumberRow(fields, decimalComma, values);
    if (table.inPoints() || (row && fields.size() >= 2)) {
      if (!row) {
        table.passOver();
      } else if (!table.addNumberRow(values)) {
        break;
      }
    } else {
      table.addTextRow({titlesOf(line, separator), exportLineToUtf8(line), row});
    }
  }
  return table.finish();
}

std::vector<std::string> importNotices(const TextImportReport& report, bool isotherm,
                                       bool temperatureGiven) {
  std::vector<std::string> notices;
  if (report.passedOver > 0) {
    notices.push_back(std::to_string(report.passedOver) +
                      (report.passedOver == 1 ? " line without a point was passed over"
                                              : " lines without points were passed over"));
  }
  if (isotherm && !report.columns.of(ColumnQuantity::area) && !report.areaFromTroughArea) {
    if (!report.columns.of(ColumnQuantity::troughArea)) {
      notices.emplace_back("A is 0: the file has no column of area");
    } else {
      std::string missing;
      const ExportHeader& h = report.header;
      const std::pair<const char*, const std::optional<float>*> needs[] = {
          {"M", &h.molarMass}, {"Cv", &h.concentration}, {"v1", &h.spreadVolume}};
      for (const auto& [name, value] : needs) {
        if (*value && **value > 0) continue;
        missing += (missing.empty() ? "" : ", ") + std::string(name);
      }
      notices.push_back("A is 0: no area per molecule, and no " + missing + " to get it from S");
    }
  }
  if (isotherm && !report.columns.of(ColumnQuantity::pressure)) {
    notices.emplace_back("Pressure is 0: the file has no column of surface pressure");
  }
  if (isotherm && !temperatureGiven && !report.columns.of(ColumnQuantity::temperature) &&
      !report.header.subphaseTemperature) {
    // Code page 437: F8h is the degree sign.
    notices.emplace_back(
        "no temperature in the file: n uses 0 \xF8"
        "C until one is entered in Edit");
  }
  for (std::string& notice : notices) notice = cut(std::move(notice), kNoticeLength);
  return notices;
}

std::string temperatureText(float celsius) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(celsius));
  std::string result = text;
  if (result.ends_with('0')) result.pop_back();
  return result;
}

void applyImportValues(const TextImportReport& report, curve::ExperimentHeader& header,
                       std::array<std::string, curve::kAllTexts>& texts) {
  const ExportHeader& h = report.header;
  const auto text = [&](std::size_t index, const std::optional<std::string>& value) {
    if (value) texts[index] = platform::utf8ToCp437(*value).substr(0, 255);
  };
  text(kNameText, h.name);
  text(kSubphaseText, h.subphase);
  text(kSolventText, h.solvent);
  if (h.airTemperature) texts[kAirTemperatureText] = temperatureText(*h.airTemperature);
  const std::optional<float> subphase =
      report.meanTemperature ? report.meanTemperature : h.subphaseTemperature;
  if (subphase) texts[curve::kSubphaseTemperatureText] = temperatureText(*subphase);
  const auto number = [](float& field, const std::optional<float>& value) {
    if (value) field = *value;
  };
  number(header.day, h.day);
  number(header.month, h.month);
  number(header.year, h.year);
  number(header.startTime, h.startTime);
  number(header.molarMass, h.molarMass);
  number(header.concentration, h.concentration);
  number(header.spreadVolume, h.spreadVolume);
}

}  // namespace files
