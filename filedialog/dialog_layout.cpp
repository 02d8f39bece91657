/*
 * Works out, for one mode, where each part of the dialog goes and which caption, file list
 * identifier and masks it gets. Most places are offsets from an origin that table mode moves 20
 * pixels right.
 */
#include "filedialog/dialog_layout.h"

namespace filedialog {

DialogLayout dialogLayout(DialogMode mode) {
  DialogLayout layout;
  layout.mode = mode;
  const bool table = mode == DialogMode::table;
  const int ox = table ? 149 : 129;
  const int oy = 129;
  layout.origin = {ox, oy};
  switch (mode) {
    case DialogMode::load:
      layout.caption = "Curve Load";
      layout.fileListId = control::kLoadList;
      break;
    case DialogMode::save:
      layout.caption = "File Save";
      layout.fileListId = control::kSaveList;
      break;
    case DialogMode::table:
      layout.caption = "Choice of Directory";
      layout.fileListId = control::kTableList;
      break;
    case DialogMode::open:
      layout.caption = "File Open";
      layout.fileListId = control::kOpenList;
      break;
  }
  layout.fileList = {ox, oy + 65};
  layout.fileScrollUp = {ox + 109, oy + 65};
  layout.fileScrollDown = {ox + 109, oy + 167};
  layout.directoryList = {ox + 139, oy + 65};
  layout.directoryScrollUp = {ox + 248, oy + 65};
  layout.directoryScrollDown = {ox + 248, oy + 167};
  layout.driveBar = {ox, oy + 192};
  layout.maskBar = {ox + 189, oy + 42};
  // Written as screen positions, yet both keep the same distance from the origin: 461 - 149 and
  // 441 - 129 are 312.
  layout.cancel = {table ? 461 : 441, oy - 1};
  layout.nameField = {ox, oy + 42};
  // This place and the next are fixed on the screen, so a change of ox or oy does not move them.
  layout.actionButton = {417, 245};
  layout.startScanSubDir = {417, 265};
  layout.directoryLine = {ox, oy + 21};
  layout.nameLine = {ox, oy + 42};
  layout.masks = table ? ui::MenuDefinition{".*", ".ISO", ".DPS"}
                       : ui::MenuDefinition{".*", ".TXT", ".ISO", ".DPS"};
  return layout;
}

}  // namespace filedialog
