/*
 * Maps each host path to a path on the machine's drives, turns away with a notice those that
 * cannot be used, and opens the rest in the order given. openOne hands a file over through the
 * graph session, not as an argument. Redrawing waits until the whole list is done, so the window
 * current at the end is the one drawn here.
 */
#include "app/command_line_files.h"

#include <filesystem>

#include "curve/curve_kind.h"
#include "documents/open_curve.h"
#include "files/file_notices.h"
#include "graph/graph_session.h"
#include "graph/window_redraw.h"
#include "platform/machine.h"
#include "ui/input.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// Paths inside the program hold at most 79 characters; a cut path would name another file.
constexpr std::size_t kMaxPath = 79;
// Long host names are cut so that the notice still fits its one line.
constexpr std::size_t kMaxShownName = 40;

void tellCannotOpen(const fs::path& host, const std::string& why) {
  std::string name = host.filename().string();
  if (name.size() > kMaxShownName) name.resize(kMaxShownName);
  files::fileNotices().showMessage("Can't open file \"" + name + "\": " + why);
}

std::string fileDateOf(const std::string& path) {
  const auto stamp = platform::machine().files.fileTime(path);
  return stamp.ok() ? platform::dashedDate(stamp.value) : std::string();
}

void openOne(const std::string& argument) {
  std::error_code error;
  // The error_code overload reports a failure without throwing. Normalising works on the text
  // alone: "data/../s1.iso" started from /home/u becomes /home/u/s1.iso.
  const fs::path host = fs::absolute(argument, error).lexically_normal();
  const std::optional<std::string> path = platform::machine().files.dosPath(host);
  if (!path) {
    // An empty result alone does not tell why, so the host is asked whether the file exists to
    // pick the reason.
    tellCannotOpen(host, fs::exists(host, error) ? "not on any drive" : "file not found");
    return;
  }
  if (path->size() > kMaxPath) {
    tellCannotOpen(host, "path too long");
    return;
  }
  const std::optional<curve::CurveKind> kind = curve::kindOfPath(*path);
  if (!kind) {
    ui::beep(650, 20);
    ui::delayMs(110);
    tellCannotOpen(host, "not a curve file");
    return;
  }

  // Both fields must be set before the call below, which takes no arguments.
  graph::session().currentPath = *path;
  graph::session().chosenFileDate = fileDateOf(*path);
  documents::openIntoNewWindow();
}

}  // namespace

void openCommandLineFiles(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) openOne(path);
  graph::GraphWindow* window = graph::currentWindow();
  if (window == nullptr) return;
  ui::hidePointer(ui::mouseState());
  graph::redrawWindow(*window);
}

}  // namespace app
