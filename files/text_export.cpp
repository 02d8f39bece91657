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
constexpr double kAvogadro = 6.02214076e23;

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

std::string refusalFor(const TextImportReport& report, std::size_t numericColumns) {
  if (numericColumns == 0) return "no lines of numbers";
  std::string named;
  for (const std::string& title : report.titles) {
    if (title.empty()) continue;
    named += (named.empty() ? "" : ", ") + platform::utf8ToCp437(title);
  }
  // Short enough for "Can't open file \"NAME.EXT\": " before it in a notice.
  if (!named.empty()) return cut("no known columns: " + named, 43);
  return std::to_string(numericColumns) + " numeric columns and no titles";
}

// At the first point: the columns from the title line (the last line before the points) or
// by position, and the header block from the lines before; false with the refusal in the
// report when there are neither titles the import knows nor five numeric columns.
bool settleColumns(const std::vector<std::string_view>& before, FieldSeparator separator,
                   std::size_t numericColumns, TextImportReport& report) {
  std::size_t headerLines = before.size();
  // A "Key : value" line is header, never titles, whatever its words.
  if (!before.empty() && before.back().find(':') == std::string_view::npos) {
    report.titles = titlesOf(before.back(), separator);
    const ColumnMap byTitle = mapColumns(report.titles);
    if (byTitle.any()) {
      report.byTitles = true;
      report.columns = byTitle;
      --headerLines;
    }
  }
  if (!report.byTitles) {
    if (numericColumns < kColumnQuantities) {
      report.refusal = refusalFor(report, numericColumns);
      return false;
    }
    report.columns = positionalColumns();
  }
  for (std::size_t i = 0; i < headerLines; ++i) {
    if (!readHeaderLine(exportLineToUtf8(before[i]), report.header)) ++report.passedOver;
  }
  return true;
}

class PointMaker {
 public:
  explicit PointMaker(TextImportReport& report) : report_(report) {
    const ExportHeader& h = report.header;
    const bool noArea = !report.columns.of(ColumnQuantity::area);
    const bool hasTroughArea = report.columns.of(ColumnQuantity::troughArea).has_value();
    const auto positive = [](const std::optional<float>& v) { return v && *v > 0; };
    if (noArea && hasTroughArea && positive(h.molarMass) && positive(h.concentration) &&
        positive(h.spreadVolume)) {
      report.areaFromTroughArea = true;
      areaPerTroughArea_ = areaPerMolecule(1, *h.molarMass, *h.concentration, *h.spreadVolume);
    }
  }

  // Whether every column read has a value (a missing one reads as NaN).
  bool complete(const std::vector<float>& values) const {
    for (const std::optional<std::size_t>& column : report_.columns.column) {
      if (column && std::isnan(values[*column])) return false;
    }
    return true;
  }

  curve::PointValues make(const std::vector<float>& values) {
    curve::PointValues p;
    p.time = value(values, ColumnQuantity::time);
    p.troughArea = value(values, ColumnQuantity::troughArea);
    p.area = report_.areaFromTroughArea ? static_cast<float>(p.troughArea * areaPerTroughArea_)
                                        : value(values, ColumnQuantity::area);
    p.pressure = value(values, ColumnQuantity::pressure);
    p.temperature = value(values, ColumnQuantity::temperature);
    temperatureSum_ += p.temperature;
    temperatureNonZero_ = temperatureNonZero_ || p.temperature != 0;
    ++report_.points;
    return p;
  }

  void finish() {
    if (temperatureNonZero_) {
      report_.meanTemperature =
          static_cast<float>(temperatureSum_ / static_cast<double>(report_.points));
    }
  }

 private:
  float value(const std::vector<float>& values, ColumnQuantity quantity) const {
    const std::optional<std::size_t>& column = report_.columns.of(quantity);
    if (!column) return 0;
    const ColumnMeaning& m = report_.columns.meaning[static_cast<std::size_t>(quantity) - 1];
    const float raw = values[*column];
    if (m.scale == 1 && m.offset == 0) return raw;
    return static_cast<float>(raw * m.scale + m.offset);
  }

  TextImportReport& report_;
  double areaPerTroughArea_ = 0;
  double temperatureSum_ = 0;
  bool temperatureNonZero_ = false;
};

}  // namespace

TextImportReport importTextPoints(std::string_view text,
                                  const std::function<void(const curve::PointValues&)>& add) {
  TextImportReport report;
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
  const std::size_t numericColumns = usualFieldCount(sample, separator);

  Lines lines(text);
  std::string_view line;
  std::vector<std::string_view> fields;
  std::vector<float> values;
  // The lines before the first point: the header block and the title line.
  std::vector<std::string_view> before;
  bool inPoints = false;
  std::size_t needed = 0;
  std::optional<PointMaker> maker;
  bool singleNumbers = false;
  while (lines.next(line)) {
    if (trimBlanks(line).empty()) continue;
    splitFields(line, separator, fields);
    const bool row = readNumberRow(fields, decimalComma, values);
    if (!inPoints) {
      if (!row || fields.size() < 2) {
        singleNumbers = singleNumbers || row;
        before.push_back(line);
        continue;
      }
      inPoints = true;
      if (!settleColumns(before, separator, numericColumns, report)) return report;
      needed = report.columns.fieldsNeeded();
      maker.emplace(report);
    }
    if (row && fields.size() >= needed && maker->complete(values)) {
      add(maker->make(values));
    } else {
      ++report.passedOver;
    }
  }
  if (!inPoints) {
    report.refusal = singleNumbers ? "only one numeric column" : refusalFor(report, 0);
    return report;
  }
  maker->finish();
  return report;
}

double areaPerMolecule(double troughArea, double molarMass, double concentration,
                       double spreadVolume) {
  return troughArea * 1e16 * molarMass / (kAvogadro * concentration * spreadVolume * 1e-6);
}

std::vector<std::string> importNotices(const TextImportReport& report, bool isotherm) {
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
