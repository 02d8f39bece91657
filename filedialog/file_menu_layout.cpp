/*
 * Holds the two menu definitions and works out where a menu opens from its size in pixels.
 */
#include "filedialog/file_menu_layout.h"

#include <algorithm>

namespace filedialog {

namespace {

constexpr int kCharWidth = 8;
constexpr int kSideMargin = 12;
constexpr int kItemPitch = 25;

}  // namespace

const ui::MenuDefinition& fileMenuDefinition(bool forDirectory) {
  using enum FileMenuCommand;
  // Static, so the returned reference stays valid after the call.
  static const ui::MenuDefinition files{{"Delete", deleteFile}, {"Rename", renameFile}};
  static const ui::MenuDefinition directories{
      {"Make", makeDirectory}, {"Rename", renameDirectory}, {"Delete", removeDirectory}};
  return forDirectory ? directories : files;
}

Place fileMenuAnchor(const ui::MenuDefinition& definition, int px, int py, int maxX) {
  std::size_t longest = 0;
  for (const std::string& caption : definition.inUse()) longest = std::max(longest, caption.size());
  const int width = static_cast<int>(longest) * kCharWidth + kSideMargin;
  const int height = kItemPitch * static_cast<int>(definition.inUse().size());
  // Three items of at most 6 characters are 60 wide and 75 high: at (600, 40) with maxX 639 the
  // anchor becomes (579, 75).
  return {px + width > maxX ? maxX - width : px, std::max(py, height)};
}

}  // namespace filedialog
