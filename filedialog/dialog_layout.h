#pragma once

#include <cstdint>
#include <string_view>

#include "filedialog/dialog_mode.h"
#include "ui/menu_definition.h"

namespace filedialog {

// The identifiers of the dialog's controls; the focused control's identifier chooses what
// Enter does.
namespace control {
constexpr std::uint8_t kCancel = 0;
constexpr std::uint8_t kOpenList = 1;
constexpr std::uint8_t kDirectoryList = 2;
constexpr std::uint8_t kDriveBar = 3;
constexpr std::uint8_t kMaskBar = 4;
constexpr std::uint8_t kLoadList = 5;
constexpr std::uint8_t kNameField = 6;
constexpr std::uint8_t kSaveList = 7;
constexpr std::uint8_t kSaveButton = 8;
constexpr std::uint8_t kStartScan = 9;
constexpr std::uint8_t kStartScanSubDir = 10;
constexpr std::uint8_t kTableList = 11;
}  // namespace control

struct Place {
  int x = 0;
  int y = 0;
  bool operator==(const Place&) const = default;
};

// Where everything of the dialog goes in one mode, on the 640 × 480 screen.
struct DialogLayout {
  DialogMode mode = DialogMode::open;
  std::string_view caption;
  Place origin;
  std::uint8_t fileListId = control::kOpenList;
  Place fileList;
  Place fileScrollUp;
  Place fileScrollDown;
  Place directoryList;
  Place directoryScrollUp;
  Place directoryScrollDown;
  Place driveBar;
  Place maskBar;
  Place cancel;
  Place nameField;
  // "Save" in the save mode, "Start scan" in the table mode.
  Place actionButton;
  Place startScanSubDir;
  // The directory line and the name line.
  Place directoryLine;
  Place nameLine;
  ui::MenuDefinition masks;
};

DialogLayout dialogLayout(DialogMode mode);

// The name field: a box of 13 characters behind a label area of 8 that the name line's date
// fills, so that its text starts 75 pixels right of the field.
inline constexpr int kNameLabelChars = 8;
inline constexpr int kNameValueChars = 13;

}  // namespace filedialog
