/*
 * Decides whether an output path may be used and writes text there through a guard that recognises
 * this command's earlier tables.
 */
#include "studies/output_place.h"

#include <filesystem>
#include <system_error>

#include "curve/curve_kind.h"
#include "files/file_store.h"
#include "files/output_guard.h"

namespace studies {

std::optional<std::string> outputProblem(const std::string& output,
                                         const std::vector<std::string>& inputs) {
  // Comes before the test for existence, so a record's name is refused even when no such file
  // exists yet.
  if (curve::kindOfPath(output))
    return output + ": a table or figure is never written under a record's name";
  std::error_code error;
  if (!std::filesystem::exists(output, error)) return std::nullopt;
  if (std::filesystem::is_directory(output, error)) return output + " is a folder";
  for (const std::string& input : inputs) {
    // Compares the files themselves, so another spelling of the path or a link to a record is
    // caught. If the comparison fails, it counts as no match.
    if (std::filesystem::equivalent(output, input, error))
      return output + " is one of the records read; it is never written over";
  }
  return std::nullopt;
}

std::optional<std::string> writeOutput(const std::string& output, const std::string& text) {
  // An existing file is this command's own table when its title line starts with the same
  // title as the new one.
  const auto firstTitle = [](std::string_view line) { return line.substr(0, line.find('\t')); };
  const std::optional<std::string_view> titles = files::firstLineOf(text);
  // An old line starting "cycle", tab, "pi_max" matches a new table whose first title is "cycle",
  // even if later columns differ. Without a first line on either side there is no match.
  const files::OutputGuard guard("a table of this command", [&](std::string_view head) {
    const std::optional<std::string_view> old = files::firstLineOf(head);
    return titles && old && firstTitle(*old) == firstTitle(*titles);
  });
  std::string problem;
  if (!guard.writeSafely(files::fileStore(), output, text, problem))
    return "cannot write " + output + ": " + problem;
  return std::nullopt;
}

}  // namespace studies
