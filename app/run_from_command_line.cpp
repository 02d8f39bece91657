/*
 * Decides from the arguments whether to run a tool command, print usage or version, or start the
 * interactive program. A first argument that names a tool bypasses the command-line parser.
 * Otherwise a window or script backend is made and handed to a Program, and the drives are mapped
 * on its machine before the shell runs. Bad arguments, scripts and drive mappings give status 2; a
 * window that cannot open gives 1.
 */
#include "app/run_from_command_line.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/command_line.h"
#include "app/program.h"
#include "app/shell.h"
#include "app/tool_commands.h"
#include "platform/machine.h"
#include "platform/script_backend.h"
#include "platform/sdl_backend.h"
#include "platform/termination_signals.h"

namespace app {

namespace {

std::unique_ptr<platform::Backend> makeBackend(const CommandLine& line, int& status) {
  if (!line.headless) {
    std::string error;
    auto backend = platform::openSdlBackend(error);
    if (!backend) {
      std::cerr << "lbtrough: cannot open a window: " << error << '\n';
      status = 1;
    }
    return backend;
  }
  // A folder opens like a file here and reads as nothing, so it is refused by its kind.
  std::error_code error;
  std::ifstream in;
  // The error-code overload makes a missing path yield false instead of throwing, so the stream
  // just stays closed.
  if (std::filesystem::is_regular_file(line.script, error)) in.open(line.script, std::ios::binary);
  std::ostringstream text;
  // An empty script passes as empty text: reaching the end sets no bad bit, and skipping the
  // insertion avoids the failbit an empty buffer would set on text.
  if (in.is_open() && in.peek() != std::ifstream::traits_type::eof()) text << in.rdbuf();
  if (!in.is_open() || in.bad()) {
    std::cerr << "lbtrough: cannot read the script " << line.script << '\n';
    status = 2;
    return nullptr;
  }
  try {
    auto backend =
        std::make_unique<platform::ScriptBackend>(platform::parseScript(text.str(), line.script),
                                                  static_cast<std::uint64_t>(line.clockStart));
    backend->setShotAtEnd(line.shotAtEnd);
    backend->setToneLog(&std::cerr);
    return backend;
  } catch (const platform::ScriptEnded& bad) {
    std::cerr << "lbtrough: " << bad.message << '\n';
    status = 2;
    return nullptr;
  }
}

}  // namespace

int runFromCommandLine(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  if (!arguments.empty()) {
    if (const ToolCommand* tool = findToolCommand(arguments.front())) {
      arguments.erase(arguments.begin());
      return runToolCommand(*tool, arguments, std::cout, std::cerr);
    }
  }
  const CommandLine line = parseCommandLine(arguments);
  if (!line.error.empty()) {
    std::cerr << "lbtrough: " << line.error << "\n\n" << usageText();
    return 2;
  }
  if (line.help) {
    std::cout << usageText();
    return 0;
  }
  if (line.version) {
    std::cout << "lbtrough " << LBTROUGH_VERSION << '\n';
    return 0;
  }
  platform::installTerminationSignals();
  int status = 0;
  auto backend = makeBackend(line, status);
  if (!backend) return status;
  // The machine is installed from here on, which the drive mapping below needs.
  Program program(std::move(backend));
  for (const auto& [letter, folder] : line.drives) {
    if (!platform::machine().files.mapDrive(letter, folder)) {
      std::cerr << "lbtrough: cannot map drive " << letter << ": onto " << folder << '\n';
      return 2;
    }
  }
  try {
    // ScriptEnded carries the exit status; an empty message ends the run silently.
    return runShell(line);
  } catch (const platform::ScriptEnded& end) {
    if (!end.message.empty()) std::cerr << "lbtrough: " << end.message << '\n';
    return end.status;
  }
}

}  // namespace app
