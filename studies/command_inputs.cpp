/*
 * Turns file paths into loaded records and rejects those of a kind the calling command cannot use,
 * returning the problem as text or an empty optional on success.
 */
#include "studies/command_inputs.h"

namespace studies {

std::optional<std::string> loadIsotherm(const std::string& path, figures::LoadedRecord& record) {
  if (auto problem = figures::loadRecord(path, record)) return problem;
  if (!record.isIsotherm()) return "not an isotherm (.ISO, .HYS or an import)";
  return std::nullopt;
}

std::optional<std::string> loadIsotherms(const std::vector<std::string>& paths,
                                         std::vector<figures::LoadedRecord>& records) {
  for (const std::string& path : paths) {
    figures::LoadedRecord record;
    // loadIsotherm leaves its own refusal without a file name, so the path is added here. Records
    // loaded before the failure stay in records.
    if (const auto problem = loadIsotherm(path, record)) return path + ": " + *problem;
    records.push_back(std::move(record));
  }
  return std::nullopt;
}

std::optional<std::string> loadRecordOfKind(const std::string& path, curve::CurveKind kind,
                                            std::string_view what, figures::LoadedRecord& record) {
  if (auto problem = figures::loadRecord(path, record)) return problem;
  if (record.fileKind != kind) return "not " + std::string(what);
  return std::nullopt;
}

}  // namespace studies
