/*
 * Saves the whole screen as a PCX file and then a PNG, both named after the current curve's file.
 * The window is redrawn in print mode for the two writes and redrawn normally afterwards. The
 * outcomes are only noted while printing and reported after the normal redraw, so that no error
 * box gets into a picture.
 */
#include "export/picture_export.h"

#include <filesystem>
#include <optional>
#include <string>

#include "export/pcx_writer.h"
#include "export/picture_file_name.h"
#include "graph/curve_display.h"
#include "graph/graph_session.h"
#include "graph/print_mode.h"
#include "graph/window_redraw.h"
#include "platform/machine.h"
#include "platform/png_writer.h"
#include "ui/input.h"
#include "ui/message_box.h"

namespace picture {

namespace {

constexpr std::uint16_t kFailureHz = 500;
constexpr std::int32_t kFailureMs = 20;

bool askForGrid() {
  ui::MessageBoxRecord record;
  const bool grid = ui::askMessageBox("With grid?", ui::MessageKind::kOkCancel, record);
  ui::closeMessageBox(record);
  return grid;
}

void reportWriteError(const std::string& fileName) {
  // Cuts after the last backslash or colon: "C:\DATA\A.PCX" and "C:A.PCX" both give "A.PCX".
  const std::size_t nameStart = fileName.find_last_of("\\:");
  const std::string shortName =
      nameStart == std::string::npos ? fileName : fileName.substr(nameStart + 1);
  ui::beep(kFailureHz, kFailureMs);
  ui::MessageBoxRecord record;
  ui::askMessageBox("Write error of " + shortName, ui::MessageKind::kOk, record);
  ui::closeMessageBox(record);
}

// The same picture as a PNG, for the programs that no longer open PCX.
bool writePngTwin(const std::string& fileName) {
  const std::optional<std::filesystem::path> host = platform::machine().files.hostPath(fileName);
  if (!host) return false;
  const platform::Graphics& g = platform::machine().graphics;
  return platform::writePng(host->string(), g.page(g.activePage()));
}

}  // namespace

void exportPicture() {
  graph::GraphWindow* window = graph::currentWindow();
  curve::Curve* curve = graph::currentCurve();
  if (window == nullptr || curve == nullptr) return;

  // Asked before the print redraw, so that the question box is closed by the time the screen is
  // written.
  graph::session().printGrid = askForGrid();
  ui::hidePointer(ui::mouseState());
  const std::string fileName = pictureFileName(curve->fileName, ".PCX");
  const std::string twinName = pictureFileName(curve->fileName, ".PNG");
  bool written = false;
  bool twinWritten = false;
  {
    // Lasts to the end of this block; the redraw after the block must run once it is gone.
    const graph::PrintMode printing;
    graph::hideChildWindows(*curve);
    graph::redrawWindow(*window);
    const platform::Graphics& g = platform::machine().graphics;
    written = writePcx(fileName, 0, 0, g.getMaxX(), g.getMaxY()) == platform::DosError::none;
    // The PNG is tried only after a good PCX, so a failed export reports one file, not both.
    twinWritten = written && writePngTwin(twinName);
  }
  graph::redrawWindow(*window);
  if (!written) {
    reportWriteError(fileName);
  } else if (!twinWritten) {
    reportWriteError(twinName);
  }
}

}  // namespace picture
