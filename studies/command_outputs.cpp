/*
 * Guards and writes the table and the figure of a command. The constructor prepares a guard for
 * each output and tells it the names of the inputs; refusal() can then be asked before the work
 * starts, and the write methods go through the same guards again. Failures come back as text, and
 * an empty optional means either done or not asked for.
 */
#include "studies/command_outputs.h"

#include <sstream>

#include "figures/figure_output.h"

namespace studies {

namespace {

constexpr int kFigureDpi = 300;

// Joins the titles with tabs and adds no line end. The result has to equal the first line of a
// written table exactly, or the guard will not recognise an earlier table as the command's own.
std::string titleLine(std::span<const std::string_view> titles) {
  std::string line;
  for (const std::string_view title : titles)
    line += (line.empty() ? "" : "\t") + std::string(title);
  return line;
}

}  // namespace

// The lambda owns its copy of the title line, so titles need not outlive this call. A figure name
// without a known format leaves figureGuard_ empty and writeFigure then does nothing, so such a
// name must be turned down earlier, as sharedOutputProblem does.
CommandOutputs::CommandOutputs(const SharedOptions& options,
                               std::span<const std::string_view> titles,
                               const std::vector<std::string>& inputs)
    : options_(options),
      tableGuard_("a table of this command", [line = titleLine(titles)](std::string_view head) {
        return files::firstLineOf(head) == line;
      }) {
  if (const auto format = figures::formatOfPath(options.figure))
    figureGuard_ = figures::figureGuard(*format);
  for (const std::string& input : inputs) {
    tableGuard_.addInput(input);
    if (figureGuard_) figureGuard_->addInput(input);
  }
}

std::optional<std::string> CommandOutputs::refusal() const {
  if (!options_.table.empty()) {
    if (const auto refused = tableGuard_.refusal(options_.table))
      return "cannot write " + options_.table + ": " + *refused;
  }
  if (figureGuard_) {
    if (const auto refused = figureGuard_->refusal(options_.figure))
      return "cannot write " + options_.figure + ": " + *refused;
  }
  return std::nullopt;
}

std::optional<std::string> CommandOutputs::writeTable(const ResultTable& table) const {
  if (options_.table.empty()) return std::nullopt;
  std::ostringstream text;
  writeResultTable(text, table, options_.mark);
  std::string problem;
  if (!tableGuard_.writeSafely(files::fileStore(), options_.table, text.str(), problem))
    return "cannot write " + options_.table + ": " + problem;
  return std::nullopt;
}

std::optional<std::string> CommandOutputs::writeTableOrPrint(std::ostream& out,
                                                             const ResultTable& table) const {
  if (!options_.table.empty()) return writeTable(table);
  writeResultTable(out, table, options_.mark);
  return std::nullopt;
}

std::optional<std::string> CommandOutputs::writeFigure(
    const std::function<figures::Figure()>& draw) const {
  if (!figureGuard_) return std::nullopt;
  std::string bytes;
  // The format can be dereferenced because figureGuard_ is set only when this same name gave one.
  // Rendering finishes in memory first, so a drawing that fails never touches the file.
  if (const auto problem =
          figures::renderFigure(draw(), *figures::formatOfPath(options_.figure), kFigureDpi, bytes))
    return "cannot draw the figure: " + *problem;
  std::string problem;
  if (!figureGuard_->writeSafely(files::fileStore(), options_.figure, bytes, problem))
    return "cannot write " + options_.figure + ": " + problem;
  return std::nullopt;
}

}  // namespace studies
