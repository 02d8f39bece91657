/*
 * Prints record files as JSON objects. runInfoCommand sorts the arguments and reads each path into
 * a curve, describeRecord builds a tree from the curve, and writeDescription prints the dumped
 * tree. The points bypass the tree: describeRecord leaves an empty array as the last member, and
 * writeDescription cuts that end off the dumped text and streams the points in its place. The
 * member order and the dump's indent of 2 must therefore stay in step with the literal texts in
 * writeDescription. Notices and problems go to the error stream, apart from the JSON.
 */
#include "files/info_command.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

#include "curve/curve.h"
#include "curve/curve_kind.h"
#include "files/cp437.h"
#include "files/file_store.h"
#include "files/header_fields.h"
#include "files/json_number.h"
#include "files/record_file.h"

namespace files {

namespace {

using curve::CurveKind;
using nlohmann::ordered_json;

// A single as its shortest decimal (NaN and infinities become null).
ordered_json number(float value) {
  if (const std::optional<double> read = shortestDouble(value)) return *read;
  return nullptr;
}

struct TextCaption {
  const char* group;
  const char* caption;
};

// Entry i belongs to curve.texts[i], so the order matters. Records other than depositions use only
// the first kCommonTexts entries.
constexpr TextCaption kCaptions[curve::kAllTexts] = {
    {"Substance", "name"},      {"Subphase", "compose"},         {"Subphase", "Concentr"},
    {"Temperature", "air, °C"}, {"Temperature", "subphase, °C"}, {"Solution", "solvent"},
    {"Solution", "data"},       {"Solution", "V, ml"},           {"Solution", "Note"},
    {"Comentary", ">"},         {"Substrate", "Name"},           {"Substrate", "Prepare"},
    {"Substrate", "Angle"},     {"Substrate", "note"},
};

// Keys come out in the order of kHeaderFields, because ordered_json keeps insertion order. For ISO
// the five fields placed elsewhere than everyKind are left out: relaxationTime, hysSplitTime,
// troughAreaRef, timeZero and substrateSize.
ordered_json headerOf(const curve::Curve& curve, CurveKind kind) {
  ordered_json j;
  for (const HeaderField& field : kHeaderFields) {
    if (!keptIn(field.place, kind)) continue;
    ordered_json& value = j[std::string(field.name)];
    switch (field.info) {
      case InfoValue::stored:
        visitField(curve.header, field, [&](const auto& stored) {
          // A member is a float or a 32-bit integer. Integers are stored as they are; a float
          // assigned directly would be widened to double, and 0.1 would print as
          // 0.10000000149011612.
          if constexpr (std::is_same_v<std::remove_cvref_t<decltype(stored)>, float>) {
            value = number(stored);
          } else {
            value = stored;
          }
        });
        break;
      case InfoValue::curveAreaMaximum:
        value = number(curve.ranges.areaMax);
        break;
      case InfoValue::curveAreaMinimum:
        value = number(curve.ranges.areaMin);
        break;
    }
  }
  return j;
}

// The entries the file holds: none when the list holds no results, as the writer has it.
template <class Entry>
ordered_json listOf(const analysis::ResultList* list, Entry&& entry) {
  ordered_json j = ordered_json::array();
  // A null list gives an empty array too, so the key always holds an array.
  if (list == nullptr || !list->holdsResults()) return j;
  for (const analysis::ResultEntry& e : *list) j.push_back(entry(e));
  return j;
}

// Serves axList and amList; only axList asks for result4, through withSlope.
ordered_json pairEntry(const analysis::ResultEntry& e, bool withSlope) {
  ordered_json j;
  j["number"] = e.number;
  j["point1X"] = number(e.point1X);
  j["point1Y"] = number(e.point1Y);
  j["point2X"] = number(e.point2X);
  j["point2Y"] = number(e.point2Y);
  j["result1"] = number(e.result1);
  j["result2"] = number(e.result2);
  j["result3"] = number(e.result3);
  if (withSlope) j["result4"] = number(e.result4);
  return j;
}

ordered_json pointEntry(const analysis::ResultEntry& e) {
  ordered_json j;
  j["number"] = e.number;
  j["point1X"] = number(e.point1X);
  j["point1Y"] = number(e.point1Y);
  j["result1"] = number(e.result1);
  j["result2"] = number(e.result2);
  return j;
}

// A stroke's two points are given by time1 and time2 where the other lists print point1X and
// point2X.
ordered_json strokeEntry(const analysis::ResultEntry& e) {
  ordered_json j;
  j["number"] = e.number;
  j["time1"] = number(e.time1);
  j["point1Y"] = number(e.point1Y);
  j["time2"] = number(e.time2);
  j["point2Y"] = number(e.point2Y);
  j["upStroke"] = e.upStroke;
  j["result1"] = number(e.result1);
  j["result3"] = number(e.result3);
  j["substrateArea"] = number(e.substrateArea);
  j["areaChange"] = number(e.areaChange);
  j["transferRatio"] = number(e.transferRatio);
  return j;
}

// The two spans at the end are members of the curve itself, not of its ranges. All values are
// printed as they stand; nothing is computed again here.
ordered_json rangesOf(const curve::Curve& curve) {
  const curve::CurveRanges& r = curve.ranges;
  ordered_json j;
  j["pressureMax"] = number(r.pressureMax);
  j["pressureMin"] = number(r.pressureMin);
  j["areaMax"] = number(r.areaMax);
  j["areaMin"] = number(r.areaMin);
  j["timeMin"] = number(r.timeMin);
  j["timeMax"] = number(r.timeMax);
  j["troughAreaMax"] = number(r.troughAreaMax);
  j["troughAreaMin"] = number(r.troughAreaMin);
  j["temperatureMax"] = number(r.temperatureMax);
  j["temperatureMin"] = number(r.temperatureMin);
  j["productMax"] = number(r.productMax);
  j["productMin"] = number(r.productMin);
  j["areaSpan"] = number(curve.areaSpan);
  j["pressureSpan"] = number(curve.pressureSpan);
  return j;
}

}  // namespace

// The day is that of the local time zone, so one stamp can give different dates on different
// machines. 5 March 2024 gives "05-03-24". A file without a stamp gives an empty text.
std::string fileDateText(const std::string& path) {
  const std::optional<FileStamp> stamp = fileStore().fileStamp(path);
  if (!stamp) return "";
  // The file clock may count from another epoch than the system clock, so the stamp is converted
  // before it becomes a time_t.
  const std::time_t time =
      std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(*stamp));
  std::tm local{};
  localtime_r(&time, &local);
  char text[16];
  std::strftime(text, sizeof text, "%d-%m-%y", &local);
  return text;
}

ordered_json describeRecord(curve::Curve& curve, const std::string& path, CurveKind fileKind,
                            bool withPoints) {
  // The kind whose layout the header and texts follow. A deposition counts as DPS whatever the
  // file's extension, any other import as ISO, and the rest keep the file's kind. "kind" below
  // still names the file's own extension, and "importedAs" adds this one for imports.
  const CurveKind kind = curve.isDeposition          ? CurveKind::DPS
                         : curve::isImport(fileKind) ? CurveKind::ISO
                                                     : fileKind;
  ordered_json j;
  j["file"] = path;
  j["kind"] = std::string(curve::extensionOf(fileKind).substr(1));
  if (curve::isImport(fileKind)) j["importedAs"] = std::string(curve::extensionOf(kind).substr(1));
  j["fileName"] = curve.fileName;
  j["fileDate"] = curve.fileDate;
  j["header"] = headerOf(curve, kind);
  j["valueN"] = number(curve.valueN);
  j["subphaseTemperature"] = number(curve.subphaseTemperature);
  j["fromText"] = curve.fromText;

  ordered_json texts = ordered_json::array();
  const std::size_t count = kind == CurveKind::DPS ? curve::kAllTexts : curve::kCommonTexts;
  for (std::size_t i = 0; i < count; ++i) {
    // The list of key and value pairs makes one object per text. Texts are converted because JSON
    // needs UTF-8.
    texts.push_back({{"number", i + 1},
                     {"group", kCaptions[i].group},
                     {"caption", kCaptions[i].caption},
                     {"text", cp437ToUtf8(curve.texts[i])}});
  }
  j["texts"] = texts;

  ordered_json results;
  results["axList"] = listOf(&curve.axList, [](const auto& e) { return pairEntry(e, true); });
  results["amList"] = listOf(&curve.amList, [](const auto& e) { return pairEntry(e, false); });
  results["pointsList"] = listOf(&curve.pointsList, pointEntry);
  results["collapseList"] = listOf(&curve.collapseList, pointEntry);
  // Unlike the four lists above, whose keys are always present, this key is missing when the curve
  // has no deposition list.
  if (curve.depositionList != nullptr) {
    results["depositionList"] = listOf(curve.depositionList.get(), strokeEntry);
  }
  j["results"] = results;
  j["pointCount"] = curve::pointCount(curve);
  j["ranges"] = rangesOf(curve);
  if (withPoints) {
    // The names follow the order in which writeDescription puts a point's five values; change both
    // together. "points" must stay the last member added, or the end that writeDescription looks
    // for no longer matches.
    j["pointColumns"] = {"area", "pressure", "time", "troughArea", "temperature"};
    // Left empty here: writeDescription streams the points into it.
    j["points"] = ordered_json::array();
  }
  return j;
}

namespace {

// Writes the dumped description and, in place of its empty "points" array, every point of
// the curve: as the tree would print them, a block of text at a time.
void writeDescription(std::ostream& out, const std::string& dumped, curve::Curve& curve,
                      bool withPoints) {
  // How a dump with indent 2 ends when its last member is an empty array. A dump without points,
  // or of a curve that has none, is printed unchanged.
  constexpr std::string_view kEmptyEnd = "[]\n}";
  if (!withPoints || !dumped.ends_with(kEmptyEnd) || curve::pointCount(curve) == 0) {
    out << dumped << "\n";
    return;
  }
  // Everything up to and including the "points" key and its colon; the text below starts with the
  // bracket that was cut off.
  out.write(dumped.data(), static_cast<std::streamsize>(dumped.size() - kEmptyEnd.size()));
  std::string text = "[";
  // The text is written out once it has grown past this size, so it can exceed it by one point;
  // the reserve leaves room for that.
  constexpr std::size_t kChunk = 1 << 16;
  text.reserve(kChunk + 8 * kJsonNumberMost);
  // Each point's text is put together in place, then added to the chunk at once.
  char line[5 * kJsonNumberMost + 64];
  // Returns the end of the copied piece, so calls can be chained, and checks no bounds. Besides
  // its five numbers a point takes at most 52 characters (14 before, 4 times 8 between, 6 after),
  // within the 64 that line allows; count again when the indentation changes.
  const auto put = [](char* at, std::string_view piece) {
    return std::copy(piece.begin(), piece.end(), at);
  };
  constexpr std::string_view kBetween = ",\n      ";
  bool first = true;
  curve::forEachPoint(curve, [&](const curve::PointBlock& block, int i) {
    const curve::PointValues p = block.pointAt(i);
    // The comma goes before each point but the first, so the last needs no special case.
    char* at = put(line, first ? "\n    [\n      " : ",\n    [\n      ");
    first = false;
    at = writeJsonNumber(at, p.area);
    at = writeJsonNumber(put(at, kBetween), p.pressure);
    at = writeJsonNumber(put(at, kBetween), p.time);
    at = writeJsonNumber(put(at, kBetween), p.troughArea);
    at = writeJsonNumber(put(at, kBetween), p.temperature);
    at = put(at, "\n    ]");
    text.append(line, static_cast<std::size_t>(at - line));
    if (text.size() > kChunk) {
      out.write(text.data(), static_cast<std::streamsize>(text.size()));
      text.clear();
    }
  });
  // Closes the array and the object in place of the end cut off above, then writes what the last
  // full chunk left over.
  text += "\n  ]\n}\n";
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

const char* infoUsage() {
  return "usage: lbtrough info [--points] FILE...\n"
         "\n"
         "Prints each record, read as the program opens it, as a JSON object: its kind, header,\n"
         "texts, results and ranges; with --points every point as well.\n";
}

// Returns 0 when every file was read, 1 when at least one was not, and 2 for wrong arguments,
// which are found before any file is opened. --points may stand anywhere and applies to all files.
int runInfoCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  bool withPoints = false;
  std::vector<std::string> paths;
  for (const std::string& arg : args) {
    if (arg == "--points") {
      withPoints = true;
    } else if (arg.starts_with("--")) {
      err << "lbtrough info: unknown option " << arg << "\n";
      return 2;
    } else {
      paths.push_back(arg);
    }
  }
  if (paths.empty()) {
    err << infoUsage();
    return 2;
  }

  int status = 0;
  // Several files give several objects one after another, not one JSON array.
  for (const std::string& path : paths) {
    std::unique_ptr<curve::Curve> curve;
    std::vector<std::string> notices;
    const std::optional<std::string> problem =
        readRecordFile(path, fileDateText(path), curve, &notices);
    // Notices are printed whether or not the read succeeded, and do not change the status.
    for (const std::string& notice : notices) {
      err << "lbtrough info: " << path << ": " << cp437ToUtf8(notice) << "\n";
    }
    if (problem) {
      err << "lbtrough info: " << path << ": " << cp437ToUtf8(*problem) << "\n";
      // The remaining files are still printed, and a later success does not reset the status.
      status = 1;
      continue;
    }
    // Host names need not be UTF-8 (a Latin-1 "café.ISO"): bytes that are not are shown as
    // U+FFFD.
    writeDescription(out,
                     describeRecord(*curve, path, *curve::kindOfPath(path), withPoints)
                         .dump(2, ' ', false, ordered_json::error_handler_t::replace),
                     *curve, withPoints);
  }
  return status;
}

}  // namespace files
