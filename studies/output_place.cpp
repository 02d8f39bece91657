#include "studies/output_place.h"

#include <filesystem>
#include <system_error>

#include "curve/curve_kind.h"
#include "files/file_store.h"

namespace studies {

std::optional<std::string> outputProblem(const std::string& output,
                                         const std::vector<std::string>& inputs) {
  if (curve::kindOfPath(output))
    return output + ": a table or figure is never written under a record's name";
  std::error_code error;
  if (!std::filesystem::exists(output, error)) return std::nullopt;
  if (std::filesystem::is_directory(output, error)) return output + " is a folder";
  for (const std::string& input : inputs) {
    if (std::filesystem::equivalent(output, input, error))
      return output + " is one of the records read; it is never written over";
  }
  return std::nullopt;
}

std::optional<std::string> writeOutput(const std::string& output, const std::string& text) {
  std::string problem;
  if (!files::writeBytesSafely(files::fileStore(), output, text, problem))
    return "cannot write " + output + ": " + problem;
  return std::nullopt;
}

}  // namespace studies
