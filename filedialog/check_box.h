#pragma once

namespace filedialog {

// The 8 × 8 check box of the survey's column panel: white with a black mark when checked,
// light grey while disabled. All its drawing is sunken panels; the pointer is left hidden.
class CheckBox {
 public:
  // Draws the box cleared, then disabled, or checked, as the arguments say.
  CheckBox(int x, int y, bool checked, bool enabled);

  // The white box without its mark; no longer checked.
  void clear();
  // The mark in the white box.
  void check();
  // The grey box; the check is kept for when the box is enabled again.
  void disable();
  // The white box, with the mark when it is checked.
  void enable();

  int x = 0;
  int y = 0;
  int width = 8;
  int height = 8;
  bool checked = false;
  bool enabled = true;
};

}  // namespace filedialog
