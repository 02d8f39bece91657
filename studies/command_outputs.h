#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "figures/figure.h"
#include "files/output_guard.h"
#include "studies/command_words.h"
#include "studies/result_table.h"

namespace studies {

// Where an analysis command writes its table (-o) and its figure (--figure), through the shared
// output guard: never under a record's name, onto one of the command's inputs or over a file
// the command did not write itself (a table is known by its title line, a figure by its
// format's signature), and always through a new file that replaces an old one only once
// complete.
class CommandOutputs {
 public:
  // titles are the table's columns: a file whose first line holds them is this command's table.
  CommandOutputs(const SharedOptions& options, std::span<const std::string_view> titles,
                 const std::vector<std::string>& inputs);

  // Why the table or the figure asked for may not be written; none when both may.
  std::optional<std::string> refusal() const;
  // Writes the table when -o asked for one; the problem when it could not be written.
  std::optional<std::string> writeTable(const ResultTable& table) const;
  // Writes the table to -o, or to out when no -o was given; the problem when it could not be
  // written.
  std::optional<std::string> writeTableOrPrint(std::ostream& out, const ResultTable& table) const;
  // Draws and writes the figure when --figure asked for one (draw is called only then).
  std::optional<std::string> writeFigure(const std::function<figures::Figure()>& draw) const;

 private:
  SharedOptions options_;
  files::OutputGuard tableGuard_;
  std::optional<files::OutputGuard> figureGuard_;
};

}  // namespace studies
