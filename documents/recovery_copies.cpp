/*
 * Keeps copies of changed curves in a recovery folder and names them to the user at a later start.
 * writeRecoveryCopies writes one copy for each changed curve it can; announceRecoveryCopies finds
 * the new ones through takeUnannouncedCopies, which remembers the names in a list file inside the
 * same folder. Both sides locate the folder from the environment, so a start finds the copies only
 * if XDG_STATE_HOME and HOME lead to the same place as before.
 */
#include "documents/recovery_copies.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>

#include "curve/curve_kind.h"
#include "curve/path_split.h"
#include "documents/curve_changes.h"
#include "files/curve_writer.h"
#include "files/file_notices.h"
#include "files/file_store.h"

namespace documents {

namespace {

namespace fs = std::filesystem;

// The list of copies already named at a start, one name a line.
constexpr const char* kAnnouncedList = ".announced";

// An environment variable that is set but empty counts as not set.
bool set(const char* value) {
  return value != nullptr && *value != '\0';
}

// The stem of the curve's file as the user knows it: the host name when the curve was read
// from a host file, its DOS name otherwise (a text import, named after its text file).
std::string stemOf(const curve::Curve& curve) {
  if (curve.hostFile) return fs::path(curve.hostFile->path).stem().string();
  return std::string(curve::splitPath(curve.fileName).name);
}

std::tm localNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// Sets written before the write is tried, so the path means a finished copy only when this returns
// true.
bool writeCopy(curve::Curve& curve, const fs::path& folder, const std::tm& when,
               fs::path& written) {
  const std::optional<curve::CurveKind> kind = curve::kindOfPath(curve.fileName);
  if (!kind || *kind == curve::CurveKind::TXT) return false;
  const std::string extension(curve::splitPath(curve.fileName).extension);
  const std::string name = recoveryName(stemOf(curve), extension, when, [&](const std::string& n) {
    std::error_code error;
    return fs::exists(folder / n, error) || error;
  });
  written = folder / name;
  files::HostFileStore store;
  std::string problem;
  const bool ok = store.writeSafely(
      written.string(),
      [&](files::ByteSink& sink) { return files::writeCurveBytes(curve, *kind, sink); }, problem);
  if (!ok) std::cerr << "lbtrough: cannot keep " << written.string() << ": " << problem << '\n';
  return ok;
}

}  // namespace

std::optional<fs::path> recoveryFolder(const char* xdgStateHome, const char* home) {
  if (set(xdgStateHome) && fs::path(xdgStateHome).is_absolute())
    return fs::path(xdgStateHome) / "lbtrough" / "recovery";
  if (set(home)) return fs::path(home) / ".local" / "state" / "lbtrough" / "recovery";
  return std::nullopt;
}

std::optional<fs::path> recoveryFolder() {
  return recoveryFolder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}

std::vector<fs::path> writeRecoveryCopies() {
  std::vector<fs::path> copies;
  const std::vector<curve::Curve*> changed = changedCurves();
  // Checked before the folder is looked up, so a run without changed curves creates no
  // directories.
  if (changed.empty()) return copies;
  const std::optional<fs::path> folder = recoveryFolder();
  std::error_code error;
  // The error code decides, not the return value: create_directories also returns false when the
  // folder is already there.
  if (!folder || (fs::create_directories(*folder, error), error)) {
    std::cerr << "lbtrough: no folder for recovery copies"
              << (folder ? ": " + folder->string() : std::string()) << '\n';
    return copies;
  }
  // One time serves all copies of this call. Two changed curves with the stem RUN1 and the same
  // extension get the same stamp, and the second finds the first one's file and takes the suffix
  // -2.
  const std::tm when = localNow();
  for (curve::Curve* curve : changed) {
    fs::path written;
    // writeCopy has already reported any failed write; the remaining curves still get their
    // copies.
    if (!writeCopy(*curve, *folder, when, written)) continue;
    std::cerr << "lbtrough: unsaved work of " << curve::quotedFileName(curve->fileName)
              << " kept in " << written.string() << '\n';
    copies.push_back(written);
  }
  return copies;
}

std::vector<std::string> takeUnannouncedCopies(const fs::path& folder) {
  std::set<std::string> announced;
  {
    // The inner block closes the list before it is rewritten below. A list that does not exist
    // reads as empty, so every copy counts as new.
    std::ifstream list(folder / kAnnouncedList);
    for (std::string line; std::getline(list, line);) announced.insert(line);
  }
  std::vector<std::string> fresh;
  std::set<std::string> present;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    // Skipping names with a leading dot keeps the list file itself from being announced as a copy.
    if (name.starts_with('.') || !entry.is_regular_file(error)) continue;
    present.insert(name);
    if (!announced.contains(name)) fresh.push_back(name);
  }
  std::sort(fresh.begin(), fresh.end());
  // With nothing new the list stays as it is, and no write takes place.
  if (fresh.empty()) return fresh;
  // Copies the user has taken away are forgotten.
  std::string text;
  // The new list is what the folder holds now. With A and B listed and B and C present, C is
  // returned and the list becomes B and C.
  for (const std::string& name : present) text += name + '\n';
  files::HostFileStore store;
  std::string problem;
  store.writeSafely(
      (folder / kAnnouncedList).string(),
      [&](files::ByteSink& sink) {
        return sink.write({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
      },
      problem);
  return fresh;
}

void announceRecoveryCopies(bool onScreen) {
  const std::optional<fs::path> folder = recoveryFolder();
  std::error_code error;
  if (!folder || !fs::is_directory(*folder, error)) return;
  const std::vector<std::string> copies = takeUnannouncedCopies(*folder);
  for (const std::string& copy : copies) {
    std::cerr << "lbtrough: unsaved work of an earlier run kept in " << (*folder / copy).string()
              << '\n';
  }
  if (copies.empty() || !onScreen) return;
  files::FileNotices& notices = files::fileNotices();
  for (const std::string& copy : copies) notices.showMessage("Unsaved work kept in " + copy);
  std::string place = folder->string();
  const char* home = std::getenv("HOME");
  // The added slash makes the match end at a whole folder name: with HOME /home/u, /home/u/x
  // becomes ~/x, while /home/u2/x stays as it is.
  if (set(home) && place.starts_with(std::string(home) + "/")) {
    place = "~" + place.substr(std::string(home).size());
  }
  constexpr std::size_t kRoom = 60;
  // Keeps the end of the path, the part that tells folders apart: 70 characters become three dots
  // and the last 60.
  if (place.size() > kRoom) place = "..." + place.substr(place.size() - kRoom);
  notices.showMessage("Recovery copies are in " + place);
}

}  // namespace documents
