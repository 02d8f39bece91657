#pragma once

#include <filesystem>
#include <string>

#include "tests/support/program_run.h"

namespace menu_script {

inline std::string pixel(int x, int y, int colour) {
  return "pixel " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(colour) +
         "\n";
}

// From the start: the pointer leaves the File pull-down's "Open", where it starts, and Enter
// opens the pull-down from the main bar.
inline const std::string kOpenFileMenu = "wait 300\nmove 300 100\nwait 100\nkey Enter\nwait 300\n";

// File → Open hands the pointer to the graph window at once; on the bottom row of the screen
// it gives it back to the File pull-down, which is still open and takes keys again once the
// menu chain is drawn back.
inline const std::string kLeaveGraph = "move 300 479\nwait 800\n";

// From the start: a click in the plot hands the graph window the pointer.
inline const std::string kEnterGraph = "wait 500\nmove 200 100\nwait 50\nclick left\nwait 300\n";

// A short right click at (x, 400) opens the curve menu upward from there; its items stand
// 21 rows apart from "Parameters", the first, at the bottom. The item of the number is chosen.
inline std::string chooseCurveMenuItem(int item, int x = 300) {
  return "move " + std::to_string(x) +
         " 400\nwait 50\npress right\nwait 50\nrelease right\nwait 500\nmove " +
         std::to_string(x + 6) + " " + std::to_string(405 - 21 * item) +
         "\nwait 100\nclick left\nwait 800\n";
}

// A right click ends the picks of an analysis.
inline const std::string kEndPicks = "click right\nwait 500\n";

// File → Save from the main bar, back in the graph window after it.
inline const std::string kSaveFromBar =
    "move 300 479\nwait 800\nkey Enter\nwait 300\nkey Up\nwait 100\nkey Enter\nwait 800\n"
    "key Esc\nwait 300\n";

// Up in the File pull-down, from "Open" to the item of the index, and Enter.
inline std::string runFileItem(int index) {
  std::string keys;
  for (int i = 0; i < index; ++i) keys += "key Up\nwait 100\n";
  return keys + "key Enter\nwait 800\n";
}

// The file dialog's blue title bar, or what lies there without it.
inline std::string dialogTitle(int colour = 1) {
  return pixel(430, 135, colour);
}

// A pixel of the grey frame of the notice box showing a text of so many characters.
inline std::string noticeUp(int characters) {
  return pixel(319 - (8 * characters + 12) / 2 + 2, 238, 7);
}

// Copies a sample record into the folder.
inline void copySample(const test_support::TempFolder& folder, const std::string& name,
                       const std::string& to) {
  std::filesystem::create_directories((folder / to).parent_path());
  std::filesystem::copy_file(std::filesystem::path(LBTROUGH_SAMPLES) / name, folder / to);
}

}  // namespace menu_script
