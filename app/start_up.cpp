/*
 * Prepares the drive list, splash and configuration at start, and writes the configuration back at
 * the end. readConfiguration() settles the file's path, fills the data directory and extension in
 * the shell state and then makes that directory current. writeConfiguration() uses the same stored
 * path, so it depends on readConfiguration() having run. Problems while reading are shown as
 * notices and start-up goes on; a failed write is told on standard error.
 */
#include "app/start_up.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "app/configuration.h"
#include "app/shell_state.h"
#include "graph/graph_session.h"
#include "platform/dos_error.h"
#include "platform/dos_text_file.h"
#include "platform/machine.h"
#include "ui/drawing.h"
#include "ui/info_box.h"
#include "ui/input.h"
#include "ui/machine_access.h"
#include "ui/toolkit_state.h"

namespace app {

namespace {

constexpr const char* kConfigName = "mofrel.cfg";

using ui::gfx;
platform::DosFileSystem& files() {
  return platform::machine().files;
}

void showNoticeUntilKey(const std::string& text) {
  gfx().clearViewPort();
  ui::showInfoBox(text, ui::toolkit().infoBox);
  ui::waitForKey();
  ui::closeInfoBox(ui::toolkit().infoBox);
}

// The current directory ending in a backslash, ready to have a file name put after it.
std::string currentDirectoryPath() {
  std::string directory = files().currentDirectory();
  if (!directory.ends_with('\\')) directory += '\\';
  return directory;
}

bool holdsConfiguration(const std::string& path) {
  return files().findFirst(path, platform::attribute::kArchive).status() ==
         platform::DosError::none;
}

// The DOS path of the configuration file: in the start directory, unless that neither holds
// one nor can take one; then in the user's configuration folder, made when it is missing.
std::string configurationPath(const std::string& startDirectory) {
  const std::string inStart = startDirectory + kConfigName;
  const std::optional<std::filesystem::path> startHost = files().hostPath(startDirectory);
  if (!startHost) return inStart;
  ConfigurationFolderChoice choice;
  choice.startFolder = *startHost;
  choice.startHoldsFile = holdsConfiguration(inStart);
  choice.startWritable = access(startHost->c_str(), W_OK) == 0;
  choice.xdgConfigHome = std::getenv("XDG_CONFIG_HOME");
  choice.home = std::getenv("HOME");
  const std::filesystem::path folder = configurationFolder(choice);
  if (folder == choice.startFolder) return inStart;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const std::optional<std::string> dosFolder = files().dosPath(folder);
  if (error || !dosFolder) return inStart;
  return *dosFolder + (dosFolder->ends_with('\\') ? "" : "\\") + kConfigName;
}

// The first line of the configuration file, or nothing when it cannot be read.
std::optional<std::string> readConfigurationLine(const std::string& path) {
  auto [error, file] = files().openRead(path);
  if (error != platform::DosError::none) return std::nullopt;
  platform::TextReader reader(file);
  const std::string line = reader.readLine().value_or(std::string());
  // value_or() hides the difference between an empty file and a failed read, so the file's own
  // error decides: an empty file gives an empty line, not nothing.
  if (file.error() != platform::DosError::none) return std::nullopt;
  return line;
}

// Makes the data directory current; false when a change of directory it needed failed.
bool makeDataDirectoryCurrent() {
  ShellState& state = shell();
  const DirectoryChanges changes = directoryChangesFor(state.dataDirectory);
  // The change is attempted even with an empty drive, whose failure is then excused.
  bool usable =
      files().changeDirectory(changes.drive) == platform::DosError::none || changes.drive.empty();
  // belowRoot is entered from the root, whatever directory was current before.
  files().changeDirectory("\\");
  state.startDirectoryText = changes.drive;
  if (!changes.belowRoot.empty()) {
    // changeDirectory() stands left of && so that it runs even after a failed drive change; a
    // failure in either step makes the result false.
    usable = files().changeDirectory(changes.belowRoot) == platform::DosError::none && usable;
    state.startDirectoryText = changes.belowRoot.substr(0, 255);
  }
  return usable;
}

}  // namespace

void buildDriveList() {
  ShellState& state = shell();
  std::size_t used = 0;
  const auto add = [&](char letter) {
    // One slot is left unused: with 16 slots the fifteenth caption enters at used == 14, and from
    // 15 on further drives are dropped.
    if (used + 1 >= ui::MenuDefinition::kSlots) return;
    state.driveList.captions[used++] = std::string(1, letter) + ":\\";
  };
  // The machine has a floppy drive wherever A: or B: is mapped.
  for (const char floppy : {'a', 'b'}) {
    // Only invalidDrive rules a floppy out; a drive that reports another error is still listed.
    if (files().driveStatus(static_cast<char>(std::toupper(floppy))) !=
        platform::DosError::invalidDrive) {
      add(floppy);
    }
  }
  for (char letter = 'c'; letter <= 'z'; ++letter) {
    const std::string pattern = std::string(1, letter) + ":\\*.*";
    const auto status = files().findFirst(pattern, platform::attribute::kDirectory).status();
    // noMoreFiles means the drive answered without a match, so an empty drive is listed too.
    if (status == platform::DosError::none || status == platform::DosError::noMoreFiles)
      add(letter);
  }
}

void showSplash() {
  // Reckons 8 pixels a character plus a margin of 10: 20 characters and a getMaxX() of 639 put x
  // at 639 - 10 - 160 = 469.
  const int x = gfx().getMaxX() - 10 - 8 * static_cast<int>(std::strlen(kMakerAddress));
  const int y = gfx().getMaxY() - 10;
  gfx().clearViewPort();
  gfx().setColor(platform::kLightGreen);
  gfx().outTextXY(x, y, kMakerAddress);
  ui::delayMs(50);
  gfx().setColor(platform::kGreen);
  gfx().outTextXY(x, y, kMakerAddress);
}

bool readConfiguration() {
  ShellState& state = shell();
  ui::mouseState().pointerShown = false;
  showSplash();
  ui::toolkit().lastKey = 0;

  // Read before makeDataDirectoryCurrent() moves away, since the configuration path is built on
  // it.
  const std::string startDirectory = currentDirectoryPath();
  // Not cut to 79 characters: a cut path would name some other file.
  state.configPath = configurationPath(startDirectory);

  if (!holdsConfiguration(state.configPath)) {
    showNoticeUntilKey("Not Found \"mofrel.cfg\". Press any key");
  } else if (const auto line = readConfigurationLine(state.configPath)) {
    const ConfigurationLine parts = splitConfigurationLine(configurationText(*line));
    graph::session().currentPath = parts.currentPath;
    state.dataDirectory = parts.dataDirectory;
    state.dataExtension = parts.dataExtension;
    state.configured = parts;
  } else {
    showNoticeUntilKey("Read error of \"mofrel.cfg\". Press any key");
  }

  gfx().putPixel(0, 0, platform::kLightBlue);
  // The brush is copied from the screen, so the pixel has to be drawn first.
  ui::xorBrush() = gfx().getImage(0, 0, 1, 1);
  ui::setPointer(ui::mouseState(), 20, gfx().getMaxY() - 40);
  if (!makeDataDirectoryCurrent()) {
    // Taken after the attempted changes, so this is the directory they ended in, which may differ
    // from startDirectory.
    state.fallbackDirectory = currentDirectoryPath();
    showNoticeUntilKey("Can't use folder \"" + state.dataDirectory + "\". Press any key");
  }
  return true;
}

void writeConfiguration() {
  const ShellState& state = shell();
  const std::optional<std::string> line = lineToWriteBack(state.configured, state.fallbackDirectory,
                                                          state.dataDirectory, state.dataExtension);
  if (!line) {
    ui::flushKeyboard();
    return;
  }
  auto [error, replacement] = files().replace(state.configPath);
  bool written = error == platform::DosError::none;
  if (written) {
    platform::TextWriter writer(replacement.file());
    writer.writeLine(*line);
    written = replacement.commit() == platform::DosError::none;
  }
  if (!written) {
    std::cerr << "Write error of \"mofrel.cfg\". Press any key\n";
    // Waits only at a terminal, so a run with redirected input does not stop here.
    if (isatty(STDIN_FILENO)) std::cin.get();
    return;
  }
  ui::flushKeyboard();
}

void showMemoryInfo() {
  const std::string text = "freeM= " + std::to_string(files().freeHeap()) +
                           "  isx= " + std::to_string(shell().memoryBaseline);
  ui::showInfoBox(text, ui::toolkit().infoBox);
  auto& mouse = ui::mouseState();
  for (;;) {
    const int buttons = ui::buttonState(mouse);
    // A button value other than 1 or 2, such as 3, keeps the notice open until a key is waiting.
    if (buttons == 1 || buttons == 2 || ui::keyPressed()) break;
    ui::waitForInput();
  }
  ui::toolkit().lastKey = 0;
  ui::closeInfoBox(ui::toolkit().infoBox);
}

}  // namespace app
