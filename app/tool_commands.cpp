/*
 * Looks a tool up by name in a fixed table and runs it with the remaining arguments. The caller
 * checks the pointer from findToolCommand() for null before passing the tool to runToolCommand(),
 * whose result serves as the exit status.
 */
#include "app/tool_commands.h"

#include <algorithm>
#include <array>
#include <ostream>

#include "figures/modulus_command.h"
#include "figures/plot_command.h"
#include "files/convert_command.h"
#include "files/info_command.h"
#include "studies/average_command.h"
#include "studies/fit_command.h"
#include "studies/hysteresis_command.h"
#include "studies/mixing_command.h"
#include "studies/relax_command.h"
#include "survey/survey_command.h"

namespace app {

namespace {

// The size is written out, so adding an entry needs it raised to compile.
constexpr std::array<ToolCommand, 10> kToolCommands = {{
    {"info", files::runInfoCommand, files::infoUsage},
    {"convert", files::runConvertCommand, files::convertUsage},
    {"survey", survey::runSurveyCommand, survey::surveyUsage},
    {"plot",
     [](const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
       // runPlotCommand() takes no output stream; the lambda drops it to fit the table's
       // signature.
       return figures::runPlotCommand(args, err);
     },
     figures::plotUsage},
    {"modulus", figures::runModulusCommand, figures::modulusUsage},
    {"fit", studies::runFitCommand, studies::fitUsage},
    {"relax", studies::runRelaxCommand, studies::relaxUsage},
    {"average", studies::runAverageCommand, studies::averageUsage},
    {"mixing", studies::runMixingCommand, studies::mixingUsage},
    {"hysteresis", studies::runHysteresisCommand, studies::hysteresisUsage},
}};

}  // namespace

// The name must match exactly, case included; the pointer stays valid because the table is static.
const ToolCommand* findToolCommand(std::string_view name) {
  for (const ToolCommand& tool : kToolCommands)
    if (tool.name == name) return &tool;
  return nullptr;
}

int runToolCommand(const ToolCommand& tool, const std::vector<std::string>& args, std::ostream& out,
                   std::ostream& err) {
  // A help flag anywhere among the arguments wins, so the tool itself does not run.
  if (std::ranges::any_of(args, [](const std::string& a) { return a == "--help" || a == "-h"; })) {
    out << tool.usage();
    return 0;
  }
  return tool.run(args, out, err);
}

}  // namespace app
